/*
 * Maps each visible child's rectangle into the page's coordinates and reports those the page's own
 * rectangle does not fully contain. The per-tab form repeats this check with each tab in front.
 */
#include "page_fit.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTabWidget>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
bool scrolls(const QWidget* widget, const QWidget* page)
{
    // Starts at the parent, so a scroll area is not exempt itself, and stops at the page, so one
    // around the page does not count.
    for (const QWidget* w = widget->parentWidget(); w && w != page; w = w->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(w))
            return true;
    }
    return false;
}
} // namespace

QStringList widgets_cut_off(QWidget& page)
{
    QStringList out;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow() || scrolls(w, &page))
            continue;
        const QRect place(w->mapTo(&page, QPoint()), w->size());
        if (!page.rect().contains(place))
            out << u"%1 %2 at %3,%4 %5x%6"_s.arg(QString::fromLatin1(w->metaObject()->className()),
                                                 w->objectName())
                       .arg(place.x()).arg(place.y()).arg(place.width()).arg(place.height());
    }
    return out;
}

QStringList cut_off_on_any_tab(QWidget& page, QTabWidget& tabs)
{
    QStringList out;
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        // Lets the newly shown tab lay itself out before it is measured.
        QApplication::processEvents();
        for (const QString& cut : widgets_cut_off(page))
            out << tabs.tabText(i) + u": "_s + cut;
    }
    return out;
}
