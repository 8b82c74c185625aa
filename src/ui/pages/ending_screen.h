#pragma once

#include "ui/widgets/cover_background.h"
#include "ui/pages/credit_item.h"
#include "ui/pages/credits_data.h"
#include "ui/pages/credits_layout.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>
#include <QWidget>
#include <vector>

class Company;
class QPushButton;

// The credits roll: the ending's texts, the final results and the makers scroll upward at
// 60 pixels a second over a darkened background, then a button leads back to the title.
class EndingScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int TICK_MS = 16;
    static constexpr double PIXELS_PER_MS = 0.06;
    static constexpr int STOP_MARGIN = 50;  // the roll stops this far below the middle
    static constexpr int BUTTON_RISE = 150; // the button's top above the bottom edge
    // Esc or a click skips to the end only after this long, so a key or click meant for
    // the page before does not skip the roll unseen.
    static constexpr qint64 SKIP_AFTER_MS = 2000;

    // Only the values are kept: the game page behind the companies may be gone later.
    EndingScreen(const QString& title, const QString& message, const Company* player_company,
                 int building_count, const QList<Company*>& subsidiaries,
                 QWidget* parent = nullptr);
    explicit EndingScreen(const CreditsFacts& facts, QWidget* parent = nullptr);

    const std::vector<CreditItem>& credits_data() const { return credits_data_; }
    double scroll_y() const { return scroll_y_; }
    int initial_y() const { return initial_y_; }
    int content_height() const { return content_height_; }
    bool initialized() const { return initialized_; }
    bool rolling() const { return timer_.isActive(); }
    bool has_background() const { return background_.has_picture(); }
    QPushButton* btn_close() const { return btn_close_; }

    // The roll's geometry on this page at its current position.
    CreditsLayout current_layout();

signals:
    void title_requested();

public slots:
    void update_scroll();
    // Jumps to the end of the roll, where the return button shows.
    void skip_to_end();

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Milliseconds since the first paint; tests replace the clock.
    virtual qint64 elapsed_ms() const;

private:
    void load_logos();

    QPushButton* btn_close_ = nullptr;
    CoverBackground background_;
    std::vector<CreditItem> credits_data_;
    CreditsLayouter layouter_;
    double scroll_y_ = 0;
    int initial_y_ = 0;
    int content_height_ = 0;
    bool initialized_ = false;
    double skipped_ms_ = 0; // added to the clock by a skip
    QElapsedTimer elapsed_timer_;
    QTimer timer_;
};
