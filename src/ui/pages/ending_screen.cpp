/*
 * Plays a credits roll whose position is worked out from elapsed time, not added up tick by tick.
 * The constructor copies the facts into a list of items and starts a repeating timer. The first
 * paint fixes the starting height and starts the clock, and each paint records the roll's measured
 * height. Timer ticks need both to move the roll and to see its end, so the early ones only ask
 * for a repaint. A skip adds time to the clock and goes through the same end check, which stops
 * the timer and shows the button.
 */
#include "ui/pages/ending_screen.h"

#include "model/company.h"
#include "model/resource_path.h"
#include "ui/widgets/floor_div.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
const QColor PLAIN_BACKGROUND(u"#263238"_s);
const QColor OVERLAY(0, 0, 0, 180);
const QColor PLACEHOLDER_COLOR(u"#80deea"_s);

// Without a player the name and assets keep their defaults. A null subsidiary still adds an empty
// name, so the list keeps one entry per company passed in.
CreditsFacts facts_of(const QString& title, const QString& message, const Company* player,
                      int building_count, const QList<Company*>& subsidiaries)
{
    CreditsFacts facts;
    facts.title = title;
    facts.message = message;
    if (player) {
        facts.player_name = player->name;
        facts.total_assets = player->total_assets;
    }
    facts.building_count = building_count;
    for (const Company* company : subsidiaries)
        facts.subsidiary_names.append(company ? company->name : QString());
    return facts;
}
}

EndingScreen::EndingScreen(const QString& title, const QString& message,
                           const Company* player_company, int building_count,
                           const QList<Company*>& subsidiaries, QWidget* parent)
    : EndingScreen(facts_of(title, message, player_company, building_count, subsidiaries), parent)
{
}

EndingScreen::EndingScreen(const CreditsFacts& facts, QWidget* parent)
    : QWidget(parent), background_(resource_path(u"credits_bg.png"_s), OVERLAY)
{
    resize(1600, 900);
    setFocusPolicy(Qt::StrongFocus); // for Esc
    credits_data_ = build_credits_data(facts);
    load_logos();

    connect(&timer_, &QTimer::timeout, this, &EndingScreen::update_scroll);
    timer_.start(TICK_MS);

    btn_close_ = new QPushButton(u"タイトルへ戻る"_s, this);
    btn_close_->setFixedSize(300, 70);
    btn_close_->setStyleSheet(u"QPushButton { background-color: #ef5350; color: white; "
                             "font-weight: bold; font-size: 22px; border-radius: 35px; "
                             "border: 2px solid white; } "
                             "QPushButton:hover { background-color: #e57373; }"_s);
    connect(btn_close_, &QPushButton::clicked, this, &EndingScreen::title_requested);
    btn_close_->hide();
}

void EndingScreen::load_logos()
{
    for (CreditItem& item : credits_data_) {
        if (item.type != CreditItem::Type::Logo)
            continue;
        const QString path = resource_path(item.image);
        QPixmap picture;
        // An undecodable file leaves a null picture: the placeholder box is drawn instead.
        if (QFileInfo::exists(path) && picture.load(path))
            item.pixmap_obj = picture.scaledToHeight(item.height, Qt::SmoothTransformation);
    }
}

// Meaningful only once the first paint has started the timer, so callers check initialized_ first.
qint64 EndingScreen::elapsed_ms() const
{
    return elapsed_timer_.elapsed();
}

void EndingScreen::update_scroll()
{
    if (initialized_) {
        // The position follows the clock, so a stalled event loop makes the roll jump.
        scroll_y_ = initial_y_ - (double(elapsed_ms()) + skipped_ms_) * PIXELS_PER_MS;
        // The height is 0 until a paint has measured it, which would otherwise end the roll early.
        // In a 900 px high window the stop line is 450 + 50 = 500, so a 2000 px roll ends once
        // scroll_y_ falls below -1500.
        if (content_height_ > 0
            && scroll_y_ + content_height_ < height() / 2.0 + STOP_MARGIN) {
            timer_.stop();
            btn_close_->move(floor_div(width() - btn_close_->width(), 2), height() - BUTTON_RISE);
            btn_close_->show();
        }
    }
    update();
}

void EndingScreen::skip_to_end()
{
    // The end is known once the first paint has measured the roll.
    if (!initialized_ || content_height_ <= 0 || !timer_.isActive() ||
        elapsed_ms() < SKIP_AFTER_MS)
        return;
    // The time at which the roll's bottom passes the stop line, and a millisecond more.
    const double stop_line = height() / 2.0 + STOP_MARGIN;
    // With a start at 900, a height of 2000 and a stop line of 500, the way is 2400 px, or 40000
    // ms; the extra millisecond satisfies the strict comparison in update_scroll.
    const double end_ms = (initial_y_ + content_height_ - stop_line) / PIXELS_PER_MS + 1;
    // At 5000 ms this adds 35001. The maximum keeps a skip from ever turning the roll back.
    skipped_ms_ = std::max(skipped_ms_, end_ms - double(elapsed_ms()));
    update_scroll();
}

void EndingScreen::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        skip_to_end();
    else
        QWidget::keyPressEvent(event);
}

void EndingScreen::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        skip_to_end();
    // A left click is passed on even after it skips, whereas Esc ends here.
    QWidget::mousePressEvent(event);
}

CreditsLayout EndingScreen::current_layout()
{
    return layouter_.layout(credits_data_, size(), scroll_y_, this);
}

void EndingScreen::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    background_.paint(painter, size(), PLAIN_BACKGROUND);

    if (!initialized_) {
        // The roll's top starts at the bottom edge. Starting the clock here keeps the time before
        // the page was first painted from counting.
        scroll_y_ = initial_y_ = height();
        elapsed_timer_.start();
        initialized_ = true;
    }

    const CreditsLayout placed = current_layout();
    for (const PlacedCredit& entry : placed.items) {
        if (!entry.drawn)
            continue;
        const CreditItem& item = credits_data_[entry.index];
        if (item.type == CreditItem::Type::Logo) {
            if (!entry.placeholder) {
                painter.drawPixmap(entry.rect.topLeft(), item.pixmap_obj);
                continue;
            }
            painter.setPen(QPen(PLACEHOLDER_COLOR, 2, Qt::DashLine));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(entry.rect);
            painter.setFont(CreditsLayouter::font_for(item));
            painter.drawText(entry.rect, Qt::AlignCenter, item.text);
            continue;
        }
        painter.setFont(CreditsLayouter::font_for(item));
        painter.setPen(QColor(item.color));
        painter.drawText(entry.rect, Qt::AlignCenter | Qt::TextWordWrap, item.text);
    }
    // Kept for the next tick's end check, and renewed at each paint because a new page width can
    // wrap the texts differently.
    content_height_ = placed.content_height;
}
