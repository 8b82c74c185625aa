#pragma once

#include "save/save_record.h"

#include <QByteArray>
#include <QString>
#include <optional>

// A save file decoded and checked as a whole, or the reason it was refused.
struct SaveDecoding {
    std::optional<SaveRecord> record;
    QString error;

    bool ok() const { return record.has_value(); }
};

// Reads a save record (see encode_save) of this version of the format or an earlier one and
// checks all of it: every key of the field tables with its kind (a key the table gives a
// default may be missing and takes it; a later version is refused), the
// 40 x 40 map, known facilities and terrains, company references inside the list, exactly one
// player company at "player_idx", holdings agreeing on both sides, amounts in range.
// Builds nothing but the record's own types; a cell owner outside the list becomes no owner,
// and a bankrupt company comes back as a bankruptcy leaves it (no tiles, assets and price 0).
// The log comes back made safe to show as rich text.
SaveDecoding decode_save(const QByteArray& bytes);
