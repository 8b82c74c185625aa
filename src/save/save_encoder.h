#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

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

// Takes a save record piece by piece, in order; false stops the record there.
using SaveSink = std::function<bool(const QByteArray& piece)>;
// Pieces are handed over at about this size.
inline constexpr qsizetype SAVE_PIECE_BYTES = 64 * 1024;

// The same record handed to `sink` as it is made, so that it never sits whole in memory.
// Returns why the state cannot be saved (then nothing is handed over) or why the record
// came out too long (then it stops past the bound: the sink must throw away what it has);
// a refusal by the sink is the sink's to tell, and gives an empty text here.
QString encode_save(const SaveState& state, const SaveSink& sink);
