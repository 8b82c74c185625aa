#pragma once

#include <QString>
#include <QStringView>

// Company names are counted and cut by whole characters (grapheme clusters), so an emoji or
// a letter with its accents is one character and is never split. A character built of very
// many code points (a pile of combining marks) is still bounded by MAX_UNITS.
namespace CompanyName {
// The longest name a player can give (title page, renaming, founding): room for "株式会社"
// and a long name, yet short enough for a card, a chart title or a log line.
inline constexpr int MAX_LENGTH = 40;
// UTF-16 units a name may take in all: four per character fits every flag and most emoji.
inline constexpr int MAX_UNITS = 4 * MAX_LENGTH;

// Characters in `name`, each grapheme cluster counted once. It looks at every unit: check a
// name's size against MAX_UNITS first.
int length(QStringView name);

// The first `max_length` characters of `name`, no more than `max_units` UTF-16 units, cut
// only between characters.
QString cut(QStringView name, int max_length = MAX_LENGTH, int max_units = MAX_UNITS);

// Whether `name` holds a control character (escape, NUL, line break) or half of a
// surrogate pair: neither can be shown, and both would end up in the save file.
bool has_unprintable(QStringView name);

// What a typed name becomes: unprintable characters dropped, then cut to the bounds.
QString fitted(QStringView name);
}
