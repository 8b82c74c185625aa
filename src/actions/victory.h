#pragma once

#include "model/money.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class Company;
class Game;
struct VictoryFlags;

// The victory conditions as one table, read by the progress strip, the monthly check and
// the order of the announcements.
namespace victory {

// Industries the player leads this year, in catalogue order of first appearance.
// An industry where the player sold nothing is never led; ties go to the player.
QStringList led_industries(const Game& game);

// Companies that are neither the player's, nor bankrupt, nor the player's subsidiary.
int independent_count(const Game& game);

// Tiles with a facility owned by the player's company.
int building_count(const Game& game);

// Companies whose parent is the player's company, in list order, bankrupt ones included.
QList<Company*> subsidiaries(const Game& game);

enum class Tone { plain, reached, pending }; // black, bold green, gray

// One condition's place on the progress strip.
struct Indicator {
    QString text;
    Tone tone = Tone::plain;
};

// One victory condition: the flag that remembers it was announced, the announcement's
// title, the monthly test (the message when met, nothing otherwise) and the indicator.
struct Condition {
    bool VictoryFlags::*flag;
    QString title;
    std::optional<QString> (*met)(const Game& game);
    Indicator (*indicator)(const Game& game);
};

// Every condition, in the strip's and the announcements' order.
const std::vector<Condition>& conditions();

// The strip as things stand, one indicator per condition in table order.
std::vector<Indicator> progress(const Game& game);

struct Announcement {
    bool any = false; // something new was achieved this month
    QString title;
    QString message;
};

// Sets the flags of newly achieved conditions and words the announcement; a later
// condition's title replaces an earlier one's, and the month raising the last flag gives the
// perfect clear.
// A bankrupt player is announced nothing: the game is already over.
Announcement check(Game& game);

// The text of the announcement box: the message and the closing question.
QString announcement_text(const Announcement& announcement);

} // namespace victory
