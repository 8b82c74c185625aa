#include "ui/widgets/group_title_style.h"

#include <QFontMetrics>
#include <QStyleOptionGroupBox>
#include <QWidget>

QRect GroupTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl sub_control, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, sub_control, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || sub_control != SC_GroupBoxLabel || !box || !widget ||
        box->text.isEmpty())
        return rect;
    // Titles are drawn bold; the advance counts every glyph at its real width.
    QFont font = widget->font();
    font.setBold(true);
    const int needed = QFontMetrics(font).horizontalAdvance(box->text + u' ');
    if (rect.width() < needed)
        rect.setWidth(needed);
    return rect;
}
