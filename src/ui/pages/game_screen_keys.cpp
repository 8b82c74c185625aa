#include "ui/pages/game_screen.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>

using namespace Qt::StringLiterals;

// Keys for the clock and the save file. They act as the header buttons do, with the same
// questions and boxes.

namespace {

// A field the player types into would take these keys as text.
bool is_text_field(const QWidget* widget)
{
    if (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget))
        return true;
    if (const auto* edit = qobject_cast<const QTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* edit = qobject_cast<const QPlainTextEdit*>(widget))
        return !edit->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    return false;
}

} // namespace

void GameScreen::install_shortcuts()
{
    const std::pair<QKeySequence, std::function<void()>> keys[] = {
        {QKeySequence(Qt::Key_Space), [this] { toggle_pause(); }},
        {QKeySequence(Qt::Key_1), [this] { set_speed(1.0); }},
        {QKeySequence(Qt::Key_2), [this] { set_speed(2.0); }},
        {QKeySequence(Qt::Key_3), [this] { set_speed(4.0); }},
        {QKeySequence(Qt::Key_4), [this] { set_speed(10.0); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save_game(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { load_game(); }},
    };
    for (const auto& [sequence, action] : keys) {
        // Within the page only: a box or dialog is a window of its own and keeps its keys.
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        shortcut->setAutoRepeat(false); // a held Space must not flicker the clock
        connect(shortcut, &QShortcut::activated, this, [this, action] {
            if (!keys_blocked())
                action();
        });
    }

    btn_save->setToolTip(u"ゲームを保存します (Ctrl+S)"_s);
    btn_load->setToolTip(u"保存したゲームを読み込みます (Ctrl+O)"_s);
    btn_play->setToolTip(u"通常の速さで進めます (1)"_s);
    btn_pause->setToolTip(u"一時停止します (Space: 停止と直前の速さでの再開を切り替え)"_s);
    btn_x2->setToolTip(u"2倍の速さで進めます (2)"_s);
    btn_x4->setToolTip(u"4倍の速さで進めます (3)"_s);
    btn_x10->setToolTip(u"10倍の速さで進めます (4)"_s);
}

bool GameScreen::keys_blocked() const
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    return is_text_field(QApplication::focusWidget());
}

void GameScreen::toggle_pause()
{
    if (timer->isActive())
        stop_game();
    else
        set_speed(resume_speed_);
}
