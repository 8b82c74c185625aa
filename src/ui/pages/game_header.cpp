#include "ui/pages/game_header.h"

#include "session/clock_speed.h"
#include "ui/widgets/emoji_label.h"
#include "ui/widgets/restyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The width `label` needs for the longest of `texts` in the look `style` gives it.
int widest_text(QLabel* label, const QString& style, const QStringList& texts)
{
    QLabel probe;
    probe.setFont(label->font());
    probe.setStyleSheet(style);
    int widest = 0;
    for (const QString& text : texts) {
        probe.setText(text);
        widest = std::max(widest, probe.sizeHint().width());
    }
    return widest + 4;
}
}

GameHeader::GameHeader(int year, int month, QWidget* parent) : QGroupBox(parent)
{
    // Three short rows, so that the header fits the right third of a 1366 px screen:
    // date and economy, files and the way out, the clock's speeds.
    auto* rows = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    rows->addLayout(row);

    // The date changes monthly; its emoji is drawn from a kept image.
    lbl_date_ = new EmojiLabel(this);
    lbl_date_->setText(u"📅 %1年%2月"_s.arg(year).arg(month));
    lbl_date_->setStyleSheet(u"font-size: 16px; font-weight: bold;"_s);
    row->addWidget(lbl_date_);
    lbl_economy_ = new QLabel(u"景気: 普通"_s, this);
    row->addWidget(lbl_economy_);
    row->addStretch();
    // Widths that fit the longest texts, so nothing moves as the month or the words change.
    lbl_date_->setFixedWidth(widest_text(lbl_date_, u"font-size: 16px; font-weight: bold;"_s,
                                        {u"📅 8888年12月 (停止)"_s, u"📅 8888年12月 (再生)"_s,
                                         u"📅 8888年12月 (x10)"_s}));
    lbl_economy_->setFixedWidth(widest_text(lbl_economy_, u"font-weight: bold;"_s,
                                           {u"景気: 好景気"_s, u"景気: 普通"_s, u"景気: 不況"_s}));

    auto button = [&](const QString& text, auto on_click) {
        auto* b = new QPushButton(text, this);
        connect(b, &QPushButton::clicked, this, on_click);
        row->addWidget(b);
        return b;
    };
    row = new QHBoxLayout;
    rows->addLayout(row);
    btn_save_ = button(u"💾 保存"_s, [this] { emit save_clicked(); });
    btn_load_ = button(u"📂 読込"_s, [this] { emit load_clicked(); });
    row->addStretch();
    btn_title_ = button(u"⏏ タイトルへ"_s, [this] { emit title_clicked(); });
    row = new QHBoxLayout;
    rows->addLayout(row);
    // The pause after normal speed, as the player has always seen the row.
    for (const ClockSpeed& speed : CLOCK_SPEEDS) {
        const double factor = speed.factor;
        QPushButton* b = button(QString::fromUtf16(speed.button),
                                [this, factor] { emit speed_clicked(factor); });
        b->setToolTip(QString::fromUtf16(speed.tooltip));
        speed_buttons_.append(b);
        if (speed_buttons_.size() == 1)
            btn_pause_ = button(u"⏸ 停止"_s, [this] { emit pause_clicked(); });
    }
    row->addStretch();

    // The button of the clock's speed stays pressed in, so the speed shows at a glance.
    const QString checked = u"QPushButton:checked { background-color: #b3e5fc; "
                            u"border: 2px solid blue; border-radius: 3px; font-weight: bold; }"_s;
    for (QPushButton* b : QList<QPushButton*>{btn_pause_} + speed_buttons_) {
        // A styled state loses the native padding; the button keeps its size all the same.
        b->setMinimumSize(b->sizeHint());
        b->setCheckable(true);
        b->setStyleSheet(checked);
    }
    speed_buttons_.last()->setStyleSheet(
        u"QPushButton { background-color: #ffccbc; font-weight: bold; } "_s + checked);
    btn_pause_->setChecked(true);

    btn_save_->setToolTip(u"ゲームを保存します (Ctrl+S)"_s);
    btn_load_->setToolTip(u"保存したゲームを読み込みます (Ctrl+O)"_s);
    btn_pause_->setToolTip(u"一時停止します (Space: 停止と直前の速さでの再開を切り替え)"_s);
}

void GameHeader::show_clock(int year, int month, const QString& speed_word, double economy_factor)
{
    const double factor = economy_factor;
    const QString word = factor > 1.05 ? u"好景気"_s : factor < 0.95 ? u"不況"_s : u"普通"_s;
    lbl_date_->setText(u"📅 %1年%2月 (%3)"_s.arg(year).arg(month).arg(speed_word));
    lbl_economy_->setText(u"景気: "_s + word);
    const QString color = factor > 1.0 ? u"green"_s : factor < 1.0 ? u"red"_s : u"black"_s;
    restyle(lbl_economy_, u"color: %1; font-weight: bold;"_s.arg(color));
}

void GameHeader::show_active_speed(double factor)
{
    btn_pause_->setChecked(factor == 0.0);
    for (size_t i = 0; i < CLOCK_SPEEDS.size(); ++i)
        speed_buttons_[qsizetype(i)]->setChecked(CLOCK_SPEEDS[i].factor == factor);
}
