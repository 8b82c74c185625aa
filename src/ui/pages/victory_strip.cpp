#include "ui/pages/victory_strip.h"

#include "actions/victory.h"
#include "ui/widgets/emoji_label.h"
#include "ui/widgets/restyle.h"

#include <QHBoxLayout>
#include <QStyle>
#include <QStyleOptionGroupBox>

using namespace Qt::StringLiterals;

namespace {

QString tone_sheet(victory::Tone tone)
{
    switch (tone) {
    case victory::Tone::reached:
        return u"color: green; font-weight: bold;"_s;
    case victory::Tone::pending:
        // A grey that still reads 4.5 : 1 on the page's light ground.
        return u"color: #666666;"_s;
    case victory::Tone::plain:
        break;
    }
    return u"color: black;"_s;
}

// The strip is refreshed at every update_ui, so only what changed is set.
void show_indicator(QLabel* label, const QString& text, victory::Tone tone)
{
    if (label->text() != text)
        label->setText(text);
    restyle(label, tone_sheet(tone));
}

} // namespace

VictoryStrip::VictoryStrip(QStyle* title_style, QWidget* parent)
    : QGroupBox(u"🏆 勝利条件の進捗状況"_s, parent)
{
    setStyle(title_style);
    setFixedHeight(60);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(10, 5, 10, 5);
    // One label per victory condition, in the table's order.
    for (size_t i = 0; i < victory::conditions().size(); ++i) {
        // The figures change monthly; the emoji before them are drawn from a kept image.
        auto* label = new EmojiLabel(this);
        row->addWidget(label);
        labels_.append(label);
    }
}

void VictoryStrip::show_progress(const Game& game)
{
    const std::vector<victory::Indicator> strip = victory::progress(game);
    for (size_t i = 0; i < strip.size() && i < size_t(labels_.size()); ++i)
        show_indicator(labels_[qsizetype(i)], strip[i].text, strip[i].tone);
}

QSize VictoryStrip::minimumSizeHint() const
{
    // As QGroupBox measures it, for a box without a check box.
    const QString key = u"%1|%2|%3"_s.arg(title(), font().key())
                            .arg(quintptr(style()));
    if (key != title_hint_key_) {
        QStyleOptionGroupBox option;
        initStyleOption(&option);
        const QFontMetrics metrics = fontMetrics();
        const QSize text(metrics.horizontalAdvance(title()) + metrics.horizontalAdvance(u' '),
                         metrics.height());
        title_hint_ = style()->sizeFromContents(QStyle::CT_GroupBox, &option, text, this);
        title_hint_key_ = key;
    }
    return title_hint_.expandedTo(QWidget::minimumSizeHint());
}
