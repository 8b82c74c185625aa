/*
 * Takes text, tooltip and look from the facility's record once, at construction. Painting then
 * runs in two passes: the style draws the background and border, and draw_emoji_text lays the
 * label over them.
 */
#include "ui/map/palette_button.h"

#include "ui/widgets/emoji_text.h"
#include "ui/map/facility_tooltip.h"

#include <QStyleOptionButton>
#include <QStylePainter>

using namespace Qt::StringLiterals;

PaletteButton::PaletteButton(FacilityKey key, QWidget* parent) : QPushButton(parent), key_(key)
{
    const FacilityRecord& record = facility(key);
    setText(u"%1 %2\n%3"_s.arg(record.icon, record.name, format_money(record.cost)));
    setToolTip(facility_tooltip(key));
    setCheckable(true);
    setFixedSize(90, 60);
    setStyleSheet(u"QPushButton { background-color: #fff; border-radius: 5px; }"
                  u"QPushButton:checked { background-color: #b3e5fc; border: 2px solid blue; }"_s);
}

void PaletteButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Copied out before the option's text is cleared; the widget's own text() is not touched.
    const QString label = option.text;
    // The style draws the button without its label; the label follows, font run by font run.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    // Asked of the style after the frame is drawn, so the label keeps to the area that the style
    // sheet's border leaves free.
    const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    draw_emoji_text(painter, area, label, font());
}
