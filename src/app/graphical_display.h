#pragma once

#include <QString>

// Why the game cannot open a window here: an empty text when a display is named (DISPLAY,
// WAYLAND_DISPLAY) or a platform is chosen with QT_QPA_PLATFORM, otherwise one line.
QString missing_display_reason();

// Held while the application object is made: when Qt cannot open the display named, the
// program ends with one line and exit code 1 instead of Qt's abort; the lines Qt prints
// meanwhile are held back and printed once the application stands.
class DisplayOpeningGuard {
public:
    DisplayOpeningGuard();
    ~DisplayOpeningGuard();
    DisplayOpeningGuard(const DisplayOpeningGuard&) = delete;
    DisplayOpeningGuard& operator=(const DisplayOpeningGuard&) = delete;
};
