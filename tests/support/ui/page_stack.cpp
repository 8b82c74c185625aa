/*
 * Finds the title page at the bottom of the stack and starts a game from it, giving null when the
 * expected page is missing.
 */
#include "page_stack.h"

#include "ui/pages/game_screen.h"
#include "ui/pages/title_screen.h"

#include <QLineEdit>

TitleScreen* title_of(MainController& window)
{
    return qobject_cast<TitleScreen*>(window.stack->widget(0));
}

GameScreen* start_from_title(MainController& window, const QString& name)
{
    TitleScreen* title = title_of(window);
    if (!title)
        return nullptr;
    title->input_name()->setText(name);
    title->on_start();
    return shown<GameScreen>(window);
}
