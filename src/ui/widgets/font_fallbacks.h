#pragma once

#include <QString>
#include <QStringList>

// The faces the pages name come from the desktop the game was first drawn on. Where one is
// missing, the closest installed face of the same style stands in, rather than whatever
// plain sans the system picks.
void install_font_fallbacks();

// The installed stand-ins for a named face, best first; empty when the face itself is
// installed or nothing close is.
QStringList font_fallbacks_for(const QString& family);
