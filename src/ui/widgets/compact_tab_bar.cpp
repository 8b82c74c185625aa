#include "ui/widgets/compact_tab_bar.h"

#include <QStyleOptionTab>

CompactTabBar::CompactTabBar(QWidget* parent) : QTabBar(parent) {}

QString CompactTabBar::badge(const QString& title)
{
    const qsizetype space = title.indexOf(u' ');
    return space > 0 ? title.left(space) : title;
}

int CompactTabBar::room() const
{
    return parentWidget() ? parentWidget()->width() : width();
}

bool CompactTabBar::compact() const
{
    int full = 0;
    for (int i = 0; i < count(); ++i)
        full += QTabBar::tabSizeHint(i).width();
    return full > room();
}

bool CompactTabBar::shows_badge(int index) const
{
    return index != currentIndex() && compact();
}

QSize CompactTabBar::tabSizeHint(int index) const
{
    const QSize full = QTabBar::tabSizeHint(index);
    if (!shows_badge(index))
        return full;
    const QString title = tabText(index);
    const int padding = full.width() - fontMetrics().horizontalAdvance(title);
    return {padding + fontMetrics().horizontalAdvance(badge(title)), full.height()};
}

QSize CompactTabBar::minimumTabSizeHint(int index) const
{
    return shows_badge(index) ? tabSizeHint(index) : QTabBar::minimumTabSizeHint(index);
}

void CompactTabBar::initStyleOption(QStyleOptionTab* option, int index) const
{
    QTabBar::initStyleOption(option, index);
    if (shows_badge(index))
        option->text = badge(tabText(index));
}

void CompactTabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    updateGeometry();
}
