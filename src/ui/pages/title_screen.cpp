#include "ui/pages/title_screen.h"

#include "model/company.h"
#include "model/resource_path.h"
#include "ui/pages/music.h"
#include "ui/widgets/name_field.h"
#include "ui/widgets/outlined_label.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QHideEvent>
#include <QPainter>
#include <QPushButton>
#include <QSlider>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
const QColor PLAIN_BACKGROUND(u"#f0f2f5"_s);

QLabel* form_label(const QString& text)
{
    auto* label = new OutlinedLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(u"font-size: 24px; font-weight: bold; color: white; border: none; "
                         "background: transparent;"_s);
    return label;
}

const QString INPUT_STYLE = u"font-size: 20px; padding: 8px; "
                            "background-color: rgba(255, 255, 255, 220); "
                            "border: 2px solid #ccc; border-radius: 5px;"_s;
}

const std::vector<TitleScreen::Difficulty>& TitleScreen::diff_data()
{
    static const std::vector<Difficulty> table = {
        {u"簡単 (資金: $10M)"_s, 10'000'000},
        {u"普通 (資金: $2M)"_s, 2'000'000},
        {u"難しい (資金: $1M)"_s, 1'000'000},
        {u"修羅場 (資金: $200k)"_s, 200'000},
    };
    return table;
}

TitleScreen::TitleScreen(Music& music, QWidget* parent)
    : QWidget(parent), music_(music), background_(resource_path(u"title_bg.png"_s))
{
    auto* page_layout = new QVBoxLayout(this);
    page_layout->setAlignment(Qt::AlignCenter);
    page_layout->addWidget(build_form());
    vol_container_ = build_volume_box();
    // The form is centred in what the volume box leaves free, so that on a short screen
    // the box never covers the quit button.
    page_layout->setContentsMargins(0, 0, 0, vol_container_->height() + CORNER_GAP);
}

QWidget* TitleScreen::build_form()
{
    auto* container = new QWidget(this);
    container->setFixedWidth(900);
    // No selector: the padding and transparency reach every child that does not set its own.
    container->setStyleSheet(u"background: transparent; padding: 30px;"_s);
    auto* layout = new QVBoxLayout(container);
    layout->setSpacing(30);

    auto* title = new QLabel(u"Corvane RTS"_s);
    title->setAlignment(Qt::AlignCenter);
    // The weight is Arial Black's own, so a stand-in face is drawn in its heaviest style too.
    // No padding above and below, and a small gap under it: the form and the quit button
    // must fit a 720-line screen (1920×1080 at 150 %).
    title->setStyleSheet(u"font-family: 'Arial Black'; font-weight: 900; font-size: 80px; "
                         "color: #1565c0; margin-bottom: 12px; border: none; "
                         "padding: 0px 30px; background: transparent;"_s);
    layout->addWidget(title);

    auto* grid = new QGridLayout;
    grid->setVerticalSpacing(20);
    grid->setHorizontalSpacing(15);
    input_name_ = new QLineEdit(u"株式会社Velk"_s);
    bound_to_company_name(input_name_);
    input_name_->setStyleSheet(INPUT_STYLE);
    combo_diff_ = new QComboBox;
    combo_diff_->setStyleSheet(INPUT_STYLE);
    for (const auto& [text, cash] : diff_data())
        combo_diff_->addItem(text);
    // The list's own colours for the highlighted entry: the white of the field would
    // otherwise leave it white on white.
    combo_diff_->setItemDelegate(new QStyledItemDelegate(combo_diff_));
    combo_diff_->view()->setStyleSheet(
        u"selection-background-color: #1565c0; selection-color: white;"_s);
    combo_diff_->setCurrentIndex(DEFAULT_DIFFICULTY);
    grid->addWidget(form_label(u"会社名:"_s), 0, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(input_name_, 0, 1, Qt::AlignVCenter);
    grid->addWidget(form_label(u"難易度:"_s), 1, 0, Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(combo_diff_, 1, 1, Qt::AlignVCenter);
    layout->addLayout(grid);

    layout->addSpacing(30);

    auto* start = new QPushButton(u"ゲーム開始"_s);
    start->setMinimumHeight(80);
    // Greens and reds dark enough for white words to read 4.5 : 1.
    start->setStyleSheet(u"QPushButton { background-color: #2e7d32; color: white; "
                         "font-weight: bold; font-size: 32px; border-radius: 8px; "
                         "border: 2px solid #1b5e20; padding: 10px; } "
                         "QPushButton:hover { background-color: #1b5e20; }"_s);
    connect(start, &QPushButton::clicked, this, &TitleScreen::on_start);
    layout->addWidget(start);

    auto* quit = new QPushButton(u"アプリを終了"_s);
    quit->setMinimumHeight(60);
    quit->setStyleSheet(u"QPushButton { background-color: #c62828; color: white; "
                        "font-weight: bold; font-size: 24px; border-radius: 8px; "
                        "margin-top: 20px; border: 2px solid #8e0000; padding: 10px; } "
                        "QPushButton:hover { background-color: #b71c1c; }"_s);
    // Never shorter than its text with the padding and margin around it: on a short screen
    // the layout would otherwise squeeze the words out of the button.
    quit->ensurePolished();
    quit->setMinimumHeight(std::max(quit->minimumHeight(), quit->sizeHint().height()));
    connect(quit, &QPushButton::clicked, this, &TitleScreen::quit_requested);
    layout->addWidget(quit);
    return container;
}

QWidget* TitleScreen::build_volume_box()
{
    auto* box = new QWidget(this);
    box->setObjectName(u"vol_container"_s);
    box->setFixedSize(300, 60);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(u"#vol_container { background-color: rgba(0, 0, 0, 180); "
                       "border-radius: 10px; } "
                       "QLabel { color: white; font-weight: bold; font-size: 16px; "
                       "border: none; background: transparent; }"_s);
    auto* layout = new QHBoxLayout(box);
    layout->addWidget(new QLabel(u"🔊 音量"_s));

    slider_vol_ = new QSlider(Qt::Horizontal);
    slider_vol_->setRange(0, 100);
    slider_vol_->setFixedWidth(180);
    slider_vol_->setStyleSheet(
        u"QSlider::groove:horizontal { border: 1px solid #bbb; background: white; "
        "height: 10px; border-radius: 4px; } "
        "QSlider::sub-page:horizontal { background: #4caf50; border: 1px solid #777; "
        "height: 10px; border-radius: 4px; } "
        "QSlider::add-page:horizontal { background: #fff; border: 1px solid #777; "
        "height: 10px; border-radius: 4px; } "
        "QSlider::handle:horizontal { background: #fbc02d; border: 1px solid #5c5c5c; "
        "width: 18px; margin-top: -5px; margin-bottom: -5px; border-radius: 9px; }"_s);
    // Set before connecting, so that building the page leaves the volume as it is.
    slider_vol_->setValue(int(std::lround(music_.current_volume() * 100)));
    connect(slider_vol_, &QSlider::valueChanged, this, &TitleScreen::on_volume_changed);
    layout->addWidget(slider_vol_);
    return box;
}

void TitleScreen::on_start()
{
    const QString choice = combo_diff_->currentText();
    Money cash = 0;
    for (const auto& [text, amount] : diff_data()) {
        if (text == choice)
            cash = amount;
    }
    emit start_requested(input_name_->text(), cash);
}

void TitleScreen::on_volume_changed(int val)
{
    music_.set_volume(val / 100.0);
}

void TitleScreen::resizeEvent(QResizeEvent* event)
{
    vol_container_->move(width() - vol_container_->width() - CORNER_GAP,
                        height() - vol_container_->height() - CORNER_GAP);
    QWidget::resizeEvent(event);
}

void TitleScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    background_.paint(painter, size(), PLAIN_BACKGROUND);
}

void TitleScreen::hideEvent(QHideEvent* event)
{
    // While a game runs the title page waits under it in the stack; its picture need not.
    if (!event->spontaneous())
        background_.release();
    QWidget::hideEvent(event);
}
