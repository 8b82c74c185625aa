/*
 * Steps in at two points of the base style: it widens a group box's label rectangle to fit the
 * bold title, and it draws texts holding emoji run by run. Rectangles are looked up by a key made
 * from the box's option and font, and measured only when the key is new. Other controls, and texts
 * without emoji, go to the base style unchanged.
 */
#include "ui/widgets/group_title_style.h"

#include "ui/widgets/emoji_text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionGroupBox>
#include <QWidget>

using namespace Qt::StringLiterals;

QRect GroupTitleStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                      SubControl sub_control, const QWidget* widget) const
{
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || !box || !widget)
        return QProxyStyle::subControlRect(control, option, sub_control, widget);
    // Everything a group box's places depend on; a box keeps a handful of sizes.
    const QString key = u"%1|%2,%3,%4,%5|%6|%7|%8|%9"_s.arg(sub_control)
                            .arg(box->rect.x())
                            .arg(box->rect.y())
                            .arg(box->rect.width())
                            .arg(box->rect.height())
                            .arg(box->text, widget->font().key())
                            .arg(int(box->features) | int(box->subControls) << 8 |
                                 int(box->textAlignment) << 16)
                            .arg(int(box->direction) | box->lineWidth << 2 |
                                 box->midLineWidth << 10);
    auto found = group_rects_.constFind(key);
    if (found != group_rects_.constEnd())
        return *found;
    if (group_rects_.size() > 1000)
        group_rects_.clear();
    return *group_rects_.insert(key, measured_rect(control, option, sub_control, widget));
}

QRect GroupTitleStyle::measured_rect(ComplexControl control, const QStyleOptionComplex* option,
                                     SubControl sub_control, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subControlRect(control, option, sub_control, widget);
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // box is used unchecked, as subControlRect() has already tested the option and the widget.
    if (sub_control != SC_GroupBoxLabel || box->text.isEmpty())
        return rect;
    // Titles are drawn bold; the advance counts every glyph at its real width.
    QFont font = widget->font();
    font.setBold(true);
    // The added space leaves a little slack. The rectangle only ever grows, to the right: 95 wide
    // with 120 needed becomes 120, while 130 stays.
    const int needed = QFontMetrics(font).horizontalAdvance(box->text + u' ');
    if (rect.width() < needed)
        rect.setWidth(needed);
    return rect;
}

void GroupTitleStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                                   const QPalette& palette, bool enabled, const QString& text,
                                   QPalette::ColorRole text_role) const
{
    // A mnemonic or a wrap is left to the base style; the titles have neither.
    if (text.contains(u'&') || text.contains(u'\n') || (flags & Qt::TextWordWrap) ||
        !has_emoji(text)) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, text_role);
        return;
    }
    const QPen saved = painter->pen();
    // draw_emoji_line() takes its colour from the painter's pen, so the role's colour has to be
    // set there first.
    if (text_role != QPalette::NoRole)
        painter->setPen(QPen(palette.brush(text_role), saved.widthF()));
    const QFont font = painter->font();
    // flags also carries text options, so only the alignment bits are passed on.
    const int alignment = flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask);
    draw_emoji_line(*painter, rect, Qt::Alignment(alignment), text, font);
    // Drawing text runs sets the painter's font, and the pen was changed above; both go back for
    // whatever is painted next.
    painter->setFont(font);
    painter->setPen(saved);
}
