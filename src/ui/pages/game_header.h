#pragma once

#include <QGroupBox>
#include <QList>

class QLabel;
class QPushButton;

// The head of the game page's panel: the date with the clock's speed, the economy, the
// file buttons, the way back to the title and the clock's speed buttons. It only shows and
// asks; the page decides.
class GameHeader : public QGroupBox {
    Q_OBJECT
public:
    // The date of a new game shows without the clock until the clock first changes.
    GameHeader(int year, int month, QWidget* parent = nullptr);

    // Date, the clock's word and the economy word with its colour.
    void show_clock(int year, int month, const QString& speed_word, double economy_factor);
    // Presses in the button of the speed the clock runs at (the pause when 0).
    void show_active_speed(double factor);

signals:
    void save_clicked();
    void load_clicked();
    void title_clicked();
    void pause_clicked();
    void speed_clicked(double factor);

private:
    friend class GameScreenProbe;

    QLabel* lbl_date_ = nullptr;
    QLabel* lbl_economy_ = nullptr;
    QPushButton* btn_save_ = nullptr;
    QPushButton* btn_load_ = nullptr;
    QPushButton* btn_title_ = nullptr;
    QPushButton* btn_pause_ = nullptr;
    // One per clock speed, in the speed table's order.
    QList<QPushButton*> speed_buttons_;
};
