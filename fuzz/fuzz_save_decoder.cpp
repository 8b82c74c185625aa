// libFuzzer target over the save-file decoder and checker.
//
// For every input: decoding either refuses with a reason or yields a record that
//  - passes the state check,
//  - saves again, and decodes from that save to the very same state (log included, so
//    making the log safe twice changes nothing),
//  - carries a log with no markup but the sanitiser's own,
//  - can be put into a game and valued without any 64-bit overflow (UBSan aborts on one).
//
// Full save files are large (the 40 x 40 map), which makes mutation slow; so an input whose
// "map" is a number N gets a map made from N by the harness, after the input itself has gone
// through the decoder as it is. The small seeds use that; the full seeds fuzz the map itself.

#include "model/game.h"
#include "model/random.h"
#include "save/save_apply.h"
#include "save/save_decoder.h"
#include "save/save_encoder.h"
#include "save/save_state.h"
#include "save/save_state_check.h"
#include "state_comparison.h"
#include "foreign_markup.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

[[noreturn]] void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "save fuzzer: %s %s\n", what, qPrintable(detail));
    std::abort();
}

QJsonArray made_map(qint64 seed, qsizetype companies)
{
    Random random{quint64(seed)};
    QJsonArray rows;
    for (int r = 0; r < Game::ROWS; ++r) {
        QJsonArray row;
        for (int c = 0; c < Game::COLS; ++c) {
            const bool built = random.integer(0, 3) == 0;
            const qint64 key = random.integer(0, FACILITY_COUNT - 1);
            row.append(QJsonObject{
                {u"terrain"_s, terrain_key(TerrainType(random.integer(0, TERRAIN_COUNT - 1)))},
                {u"facility"_s, built ? QJsonValue(FACILITY_DATA[size_t(key)].key) : QJsonValue()},
                {u"level"_s, built ? random.integer(1, 3) : 1},
                {u"owner_idx"_s, random.integer(-2, qint64(companies) + 1)}});
        }
        rows.append(row);
    }
    return rows;
}

Game& running_game()
{
    static Game game(u"fuzz"_s, 1'000'000, std::make_unique<Random>(1));
    return game;
}

void check(const QByteArray& bytes)
{
    SaveDecoding decoded = decode_save(bytes);
    if (!decoded.ok()) {
        if (decoded.error.isEmpty())
            fail("refused without a reason");
        return;
    }
    SaveRecord& record = *decoded.record;
    if (QString p = save_state_problem(SaveState::of(record)); !p.isEmpty())
        fail("decoded a record the check refuses:", p);
    if (QString f = foreign_markup(record.logs); !f.isEmpty())
        fail("foreign markup in the log:", f);

    const SaveEncoding again = encode_save(SaveState::of(record));
    if (!again.ok())
        fail("a loaded record does not save:", again.error);
    SaveDecoding redecoded = decode_save(again.bytes);
    if (!redecoded.ok())
        fail("a saved record does not load:", redecoded.error);
    if (QString d = state_difference(SaveState::of(record), SaveState::of(*redecoded.record));
        !d.isEmpty())
        fail("a save and load changed the record:", d);

    Game& game = running_game();
    apply_save_record(game, std::move(record));
    for (auto& company : game.companies) {
        (void)company->calculate_stock_assets();
        (void)company->get_growth_rate();
        company->update_assets_and_stock();
        company->archive_year(game.year);
    }
    for (auto& company : game.companies)
        company->update_assets_and_stock();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(bytes);

    // Small inputs with a numeric "map" get a made map and go through once more.
    if (size > 200'000)
        return 0;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);
    const QJsonObject root = doc.object();
    const QJsonValue map = root.value(u"map"_s);
    if (!map.isDouble())
        return 0;
    QJsonObject with_map = root;
    with_map[u"map"_s] = made_map(map.toInteger(), root.value(u"companies"_s).toArray().size());
    check(QJsonDocument(with_map).toJson(QJsonDocument::Compact));
    return 0;
}
