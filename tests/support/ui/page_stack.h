#pragma once

#include "app/main_controller.h"

#include <QStackedWidget>
#include <QString>

class GameScreen;
class TitleScreen;

// Reading and driving the window's page stack as a player would.
TitleScreen* title_of(MainController& window);

template <typename Page> Page* shown(MainController& window)
{
    return qobject_cast<Page*>(window.stack->currentWidget());
}

// Types a name on the title page and starts; the game page then shown.
GameScreen* start_from_title(MainController& window, const QString& name = QStringLiteral("Velk"));
