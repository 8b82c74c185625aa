/*
 * Decides for each tab whether it shows its whole title or its badge, and answers the size hints
 * and the painted text from that one decision, shows_badge, so they agree. Widths of whole titles
 * come from the base class's tabSizeHint; calling the override there would recurse without end.
 */
#include "ui/widgets/compact_tab_bar.h"

#include <QEvent>
#include <QStyleOptionTab>

CompactTabBar::CompactTabBar(QWidget* parent) : QTabBar(parent) {}

QString CompactTabBar::badge(const QString& title)
{
    const qsizetype space = title.indexOf(u' ');
    // A title without a space, or starting with one, is returned whole.
    return space > 0 ? title.left(space) : title;
}

int CompactTabBar::room() const
{
    // The bar's own width follows from the hints computed here, so the parent's is preferred.
    return parentWidget() ? parentWidget()->width() : width();
}

bool CompactTabBar::compact() const
{
    int full = 0;
    for (int i = 0; i < count(); ++i)
        full += QTabBar::tabSizeHint(i).width();
    return full > room();
}

int CompactTabBar::badge_width(int index) const
{
    const QString title = tabText(index);
    // Whatever the base hint adds to the text is padding: a hint of 120 with 80 of text leaves 40,
    // and a badge of 20 makes a tab of 60.
    const int padding = QTabBar::tabSizeHint(index).width() - text_advance(title);
    return padding + text_advance(badge(title));
}

int CompactTabBar::text_advance(const QString& text) const
{
    auto found = advances_.constFind(text);
    if (found == advances_.constEnd())
        found = advances_.insert(text, fontMetrics().horizontalAdvance(text));
    return *found;
}

bool CompactTabBar::shows_badge(int index) const
{
    if (index == currentIndex() || !compact())
        return false;
    // The tab on show is whole and the others start as emoji; whole titles are then given
    // back left to right while the room lasts.
    int spare = room();
    // With room for 300, three tabs of 120, badges of 50 and the first tab current, 80 is spare.
    // The second tab needs 70 more and stays whole; the third finds only 10 left and shrinks. A
    // title that does not fit is passed over, so a shorter one after it may still fit.
    for (int i = 0; i < count(); ++i)
        spare -= i == currentIndex() ? QTabBar::tabSizeHint(i).width() : badge_width(i);
    for (int i = 0; i < count(); ++i) {
        if (i == currentIndex())
            continue;
        const int more = QTabBar::tabSizeHint(i).width() - badge_width(i);
        const bool whole = more <= spare;
        if (whole)
            spare -= more;
        if (i == index)
            return !whole;
    }
    return true;
}

QSize CompactTabBar::tabSizeHint(int index) const
{
    const QSize full = QTabBar::tabSizeHint(index);
    return shows_badge(index) ? QSize(badge_width(index), full.height()) : full;
}

QSize CompactTabBar::minimumTabSizeHint(int index) const
{
    return shows_badge(index) ? tabSizeHint(index) : QTabBar::minimumTabSizeHint(index);
}

void CompactTabBar::initStyleOption(QStyleOptionTab* option, int index) const
{
    QTabBar::initStyleOption(option, index);
    // The base call fills in the whole title, so the badge must replace it afterwards.
    if (shows_badge(index))
        option->text = badge(tabText(index));
}

void CompactTabBar::changeEvent(QEvent* event)
{
    // The stored widths hold for one font only, and are dropped before the base class reacts and
    // may measure again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        advances_.clear();
    QTabBar::changeEvent(event);
}

void CompactTabBar::resizeEvent(QResizeEvent* event)
{
    QTabBar::resizeEvent(event);
    // The hints depend on the room available, so the layout is told to ask for them again.
    updateGeometry();
}
