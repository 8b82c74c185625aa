#pragma once

#include "model/money.h"
#include "ui/widgets/cover_background.h"

#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

class Music;
class QComboBox;
class QLineEdit;
class QSlider;

// The first page and the page every game returns to: company name, difficulty, start and
// quit buttons, and the music volume box in the bottom-right corner.
class TitleScreen : public QWidget {
    Q_OBJECT
public:
    // Difficulty text and starting cash, in the order the drop-down lists them.
    using Difficulty = std::pair<QString, Money>;
    static const std::vector<Difficulty>& diff_data();
    static constexpr int DEFAULT_DIFFICULTY = 1;
    static constexpr int CORNER_GAP = 20;

    explicit TitleScreen(Music& music, QWidget* parent = nullptr);

    QLineEdit* input_name() const { return input_name_; }
    QComboBox* combo_diff() const { return combo_diff_; }
    QWidget* vol_container() const { return vol_container_; }
    QSlider* slider_vol() const { return slider_vol_; }

    bool has_background() const { return background_.has_picture(); }

signals:
    void start_requested(const QString& name, Money cash);
    void quit_requested();

public slots:
    void on_start();
    void on_volume_changed(int val);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* build_form();
    QWidget* build_volume_box();

    Music& music_;
    QLineEdit* input_name_ = nullptr;
    QComboBox* combo_diff_ = nullptr;
    QWidget* vol_container_ = nullptr;
    QSlider* slider_vol_ = nullptr;
    CoverBackground background_;
};
