#include "ui/pages/game_screen.h"

#include "session/clock_speed.h"
#include "session/game_session.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <vector>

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
    std::vector<std::pair<QKeySequence, std::function<void()>>> keys = {
        {QKeySequence(Qt::Key_Space), [this] { toggle_pause(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_S), [this] { save_game(); }},
        {QKeySequence(Qt::CTRL | Qt::Key_O), [this] { load_game(); }},
    };
    for (const ClockSpeed& speed : CLOCK_SPEEDS) {
        const double factor = speed.factor;
        keys.emplace_back(QKeySequence(speed.key), [this, factor] { set_speed(factor); });
    }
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
}

bool GameScreen::keys_blocked() const
{
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget())
        return true;
    return is_text_field(QApplication::focusWidget());
}

void GameScreen::toggle_pause()
{
    if (session_->running())
        stop_game();
    else
        set_speed(session_->resume_speed());
}
