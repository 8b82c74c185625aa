#pragma once

#include <functional>

class MainController;

// The game once its command line is read and a display is there: the media back end, the
// application and its names, fonts, palette, Qt's Japanese texts and icon, the music, the
// window with its title page, and the event loop. `on_window` runs once the window stands,
// before the loop starts (the start-up bench watches the first paint from there).
int run_game(int argc, char* argv[],
             const std::function<void(MainController&)>& on_window = nullptr);
