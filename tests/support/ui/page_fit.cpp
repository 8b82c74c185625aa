#include "page_fit.h"

#include <QAbstractScrollArea>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace {
bool scrolls(const QWidget* widget, const QWidget* page)
{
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
