#pragma once

#include "model/money.h"

#include <QList>
#include <QString>
#include <QStringList>

class Company;
class Game;

// The three victory conditions, shared by the progress strip and the monthly check.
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

struct Progress {
    QString assets_text;
    Tone assets_tone = Tone::plain;
    QString monopoly_text;
    Tone monopoly_tone = Tone::plain;
    QString industry_text;
    Tone industry_tone = Tone::pending;
};

Progress progress(const Game& game);

struct Announcement {
    bool any = false; // something new was achieved this month
    QString title;
    QString message;
};

// Sets the flags of newly achieved conditions and words the announcement; a later
// condition's title replaces an earlier one's, and the third flag gives the perfect clear.
// A bankrupt player is announced nothing: the game is already over.
Announcement check(Game& game);

// The text of the announcement box: the message and the closing question.
QString announcement_text(const Announcement& announcement);

} // namespace victory
