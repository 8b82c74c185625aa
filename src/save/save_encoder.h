#pragma once

#include <QByteArray>
#include <QString>

struct SaveState;

// A save record as JSON text, or why the state cannot be saved (then no bytes).
struct SaveEncoding {
    QByteArray bytes;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// One JSON object with "version" (SaveFormat::VERSION), "year", "month", "economy",
// "player_idx", "companies", "map" and "logs", every record keyed as its field table in
// save_fields.h says. Maps whose order matters are lists of pairs, companies are referred to by
// their place in the list, amounts are whole JSON numbers (kept below 2^53, so exact).
// The log is stored made safe (see sanitise_log_html), as loading would show it.
// A state the loader would refuse is not written.
SaveEncoding encode_save(const SaveState& state);
