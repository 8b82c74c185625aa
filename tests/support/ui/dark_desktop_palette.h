#pragma once

#include <QPalette>

// A dark desktop theme of the kind that once made the game unreadable: pale texts on dark
// grounds, as a desktop installs it on the application.
QPalette dark_desktop_palette();
