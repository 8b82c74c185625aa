#pragma once

#include "model/money.h"
#include "ui/pages/credit_item.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the roll tells about the finished game, copied when the credits page is built so
// that the page never reaches back into a game page that may be gone.
struct CreditsFacts {
    QString title;
    QString message;
    QString player_name;
    Money total_assets = 0;
    int building_count = 0;
    QStringList subsidiary_names;
};

// The roll in order: the ending's title and message, the rivals, the final results, the
// subsidiaries (only when there are any), the makers and their logos, the closing line.
// Logos come without pictures; the page loads them.
std::vector<CreditItem> build_credits_data(const CreditsFacts& facts);
