/*
 * Draws two rows by hand on a QLabel whose own text holds the full line. show_figures and
 * show_notice store their strings and ask for a repaint; paintEvent then works out the eliding and
 * the narrowing from the contentsRect of that moment, so a resize leaves no stale layout behind.
 * The timer ends a notice by emptying it, and the empty string is what the other methods take as
 * no notice.
 */
#include "ui/widgets/money_strip.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTimer>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// Between the name and a notice beside it.
constexpr int NOTICE_GAP = 12;
} // namespace

MoneyStrip::MoneyStrip(QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText); // the name is the player's own
    setStyleSheet(u"background-color: #fff; color: #000; padding: 3px 6px; border-radius: 5px;"
                  u" font-weight: bold;"_s);
    // The ignored width lets a layout make the strip narrower than its text; the fixed height
    // comes from sizeHint.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    notice_timer_ = new QTimer(this);
    notice_timer_->setSingleShot(true);
    connect(notice_timer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        update();
    });
}

void MoneyStrip::show_figures(const QString& name, Money cash, Money total_assets, Money income)
{
    const QString amounts = u"資金: %1 | 総資産: %2 | 今月収益: %3"_s.arg(
        format_money(cash), format_money(total_assets), format_money(income));
    // The same figures again cost neither a setText nor a repaint.
    if (name == name_ && amounts == amounts_)
        return;
    name_ = name;
    amounts_ = amounts;
    setText(u"【%1】 %2"_s.arg(name, amounts));
    update();
}

void MoneyStrip::show_notice(const QString& text, const QColor& color)
{
    notice_ = text;
    notice_color_ = color;
    // Starting a running timer restarts it, so a second notice gets its full time, not the rest of
    // the first one's.
    notice_timer_->start(NOTICE_MS);
    update();
}

int MoneyStrip::notice_width() const
{
    if (notice_.isEmpty())
        return 0;
    // The notice takes up to two thirds of the row; the name keeps the rest.
    const int room = contentsRect().width();
    // In a row of 300 a notice 260 wide gets 200, which leaves the name 300 - 200 - 12 = 88.
    return std::min(fontMetrics().horizontalAdvance(notice_), room * 2 / 3);
}

QString MoneyStrip::shown_name() const
{
    const int gap = notice_.isEmpty() ? 0 : NOTICE_GAP;
    const int room = contentsRect().width() - notice_width() - gap;
    return fontMetrics().elidedText(u"【%1】"_s.arg(name_), Qt::ElideMiddle, std::max(room, 0));
}

QString MoneyStrip::shown_notice() const
{
    return fontMetrics().elidedText(notice_, Qt::ElideRight, notice_width());
}

QFont MoneyStrip::amounts_font() const
{
    // The name is bold; the figures in regular weight take a quarter less width.
    QFont f = font();
    f.setBold(false);
    return f;
}

qreal MoneyStrip::amounts_scale() const
{
    const int room = contentsRect().width();
    const int wide = QFontMetrics(amounts_font()).horizontalAdvance(amounts_);
    // Figures 400 wide in a room of 300 give 0.75. Without room the scale stays 1, since
    // paintEvent divides by it.
    return wide <= room || room <= 0 ? 1.0 : qreal(room) / wide;
}

QSize MoneyStrip::sizeHint() const
{
    const QMargins m = contentsMargins();
    return {fontMetrics().horizontalAdvance(text()) + m.left() + m.right(),
            2 * fontMetrics().height() + m.top() + m.bottom()};
}

QSize MoneyStrip::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void MoneyStrip::paintEvent(QPaintEvent* event)
{
    // QFrame's handler, not QLabel's, which would also draw text() under the two rows.
    QFrame::paintEvent(event); // background and border of the style
    const QString name = shown_name();
    const bool notice_cut = shown_notice() != notice_;
    const bool cut = name != u"【%1】"_s.arg(name_) || notice_cut;
    const QString tip = !cut ? QString() : notice_cut ? name_ + u'\n' + notice_ : name_;
    if (toolTip() != tip)
        setToolTip(tip);

    QPainter painter(this);
    const QRect area = contentsRect();
    const int line = fontMetrics().height();
    const QRect top(area.left(), area.top(), area.width(), line);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(top, Qt::AlignLeft | Qt::AlignVCenter, name);
    if (!notice_.isEmpty()) {
        painter.setPen(notice_color_);
        painter.drawText(top, Qt::AlignRight | Qt::AlignVCenter, shown_notice());
    }
    painter.setPen(palette().color(foregroundRole()));
    // Narrowed, never cut: the figures keep their height and every digit.
    const qreal scale = amounts_scale();
    painter.setFont(amounts_font());
    painter.translate(area.left(), area.top() + line);
    painter.scale(scale, 1.0);
    // The rectangle is in scaled units: at 0.75 a width of 300 is given as 400 and lands on 300
    // again.
    painter.drawText(QRectF(0, 0, area.width() / scale, area.height() - line),
                     Qt::AlignLeft | Qt::AlignVCenter, amounts_);
}
