#pragma once

#include "model/money.h"

#include <QColor>
#include <QLabel>

class QTimer;

// The player's status line in two rows: the company name (with, for a while, the latest
// notice beside it) over cash, total assets and this month's income. The amounts always
// show whole; the name is what gives way, whole in the tooltip. text() keeps the whole line.
class MoneyStrip : public QLabel {
    Q_OBJECT
public:
    // How long a notice stays beside the name.
    static constexpr int NOTICE_MS = 8000;

    explicit MoneyStrip(QWidget* parent = nullptr);

    void show_figures(const QString& name, Money cash, Money total_assets, Money income);
    // A short reason for what just happened to the player's money or a refused click.
    void show_notice(const QString& text, const QColor& color);
    QString notice() const { return notice_; }
    QColor notice_color() const { return notice_color_; }

    // What the strip draws at its present width.
    QString shown_name() const;
    QString shown_notice() const;
    QString amounts() const { return amounts_; }
    // How far the amounts are narrowed to fit the strip's width (1 = not at all).
    qreal amounts_scale() const;
    QFont amounts_font() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString name_;
    QString amounts_;
    QString notice_;
    QColor notice_color_;
    QTimer* notice_timer_ = nullptr;

    int notice_width() const;
};
