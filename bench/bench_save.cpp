/*
 * Times saving and loading of a large game built by hand, together with a log of 4,000 lines. The
 * game and the log are made once, outside the timing; the save samples write them to one path, and
 * the load samples then read that file back. Saving must therefore come first. The random seeds
 * are fixed, so repeated runs of the bench work on the same data.
 */
#include "bench.h"

#include "model/game.h"
#include "model/random.h"
#include "save/save_file.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// A game after about a hundred years, built by hand: every cell built where its terrain
// allows, forty companies (twenty of them founded subsidiaries) with ten-year histories,
// the player's holdings in many of them, and a log of a few thousand lines.
std::unique_ptr<Game> hundred_year_game()
{
    auto game = std::make_unique<Game>(u"プレイヤー商事"_s, 10'000'000, std::make_unique<Random>(100));
    Random random(101);
    Company* player = game->player_company;
    for (int i = 0; i < 20; ++i) {
        auto sub = std::make_unique<Company>(u"子会社%1"_s.arg(i), game->fresh_color(150, 255),
                                             random, false, FACILITY_KEYS[size_t(i % FACILITY_COUNT)]);
        sub->parent_company = player;
        Company* added = game->add_company(std::move(sub));
        // The holding goes into both companies' books with the same number, here and in the loop
        // below; one side alone would leave them in disagreement.
        added->owned_shares.set(player, 1000);
        player->portfolio.set(added, 1000);
    }
    // The odd indexes from 1 to 19 get 200, 400, 600, 800 and 1000 shares, then the same five
    // again. The list must hold at least twenty companies by now.
    for (size_t i = 1; i < 20; i += 2) {
        Company* rival = game->companies[i].get();
        rival->owned_shares.set(player, int(100 * (i % 10 + 1)));
        player->portfolio.set(rival, int(100 * (i % 10 + 1)));
    }
    for (auto& c : game->companies) {
        // Ten years, 2115 to 2124, the last one just before the year the game is set to below.
        // archive_year is passed only the year, so the figures have to be in the company before
        // the call.
        for (int y = 2025 + 90; y < 2025 + 100; ++y) {
            for (Money& v : c->current_year_profit_by_type)
                v = random.integer(-5'000'000, 90'000'000);
            for (Money& v : c->current_year_sales_by_type)
                v = random.integer(0, 90'000'000);
            c->total_assets = random.integer(1'000'000, 90'000'000'000);
            c->current_year_sales = random.integer(0, 900'000'000);
            c->archive_year(y);
        }
        // Values in braces are evaluated from left to right, so the draws keep their order and the
        // seed gives the same records each time.
        for (ResourceRecord& r : c->res_stats)
            r = {random.integer(0, 5000), random.integer(0, 5000), 0, random.integer(-9'000'000, 9'000'000)};
        c->cash = random.integer(-1'000'000, 9'000'000'000);
    }
    game->year = 2125;
    game->month = 7;
    game->economy_factor = random.real(0.8, 1.2);

    size_t turn = 0;
    for (Cell& cell : game->cells()) {
        for (size_t k = 0; k < FACILITY_KEYS.size(); ++k) {
            // Each cell starts its search at a different key, which spreads the facility types
            // over the map, and takes the first one that fits. A cell where none fits stays as it
            // was.
            const FacilityKey key = FACILITY_KEYS[(k + turn) % FACILITY_KEYS.size()];
            if (!facility_allowed_on(key, cell.terrain))
                continue;
            if (key == FacilityKey::waterworks && !game->check_adjacency(cell.x, cell.y, TerrainType::WATER))
                continue;
            // Every seventeenth cell is built but has no owner, so the save holds that case too.
            // Cell 34, for example, has no owner and level 1 + 34 % 3 = 2.
            Company* owner = turn % 17 == 0 ? nullptr : game->companies[turn % game->companies.size()].get();
            cell.set_facility(key, owner, int(1 + turn % 3));
            break;
        }
        ++turn;
    }
    // Left until cash, holdings and map are all set, so that it works from the finished state.
    for (auto& c : game->companies)
        c->update_assets_and_stock();
    return game;
}

// The log as the message box exports it: a header, then one paragraph per line.
QString hundred_year_log(int lines)
{
    QString html = uR"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">
<html><head><meta name="qrichtext" content="1" /><meta charset="utf-8" /><style type="text/css">
p, li { white-space: pre-wrap; }
</style></head><body style=" font-family:'Meiryo UI'; font-size:9pt; font-weight:400; font-style:normal;">
)"_s;
    const QString colors[] = {u"#0000ff"_s, u"#008000"_s, u"#ffa500"_s, u"#ff0000"_s};
    for (int i = 0; i < lines; ++i) {
        // Forty lines share a year while the month runs on with the line number. The last of 4,000
        // lines, i = 3999, reads year 2124, month 4, in the fourth colour, with the amount
        // 49,367,655.
        html += u"<p style=\" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; "
                u"-qt-block-indent:0; text-indent:0px;\"><span style=\" font-weight:700;\">[%1年%2月]</span> "
                u"<span style=\" color:%3;\">配当金を受け取りました: $%4</span></p>\n"_s
                    .arg(2025 + i / 40)
                    .arg(1 + i % 12)
                    .arg(colors[i % 4])
                    .arg(format_thousands(Money(i) * 12345));
    }
    return html + u"</body></html>"_s;
}

const BenchRegistration registration("save", [] {
    auto game = hundred_year_game();
    const QString log = hundred_year_log(4000);
    // In memory where the system offers it: the figure is the game's own work (encoding,
    // writing, checking, decoding); how long a disk takes to flush the file is the machine's.
    const QString base = QFileInfo(u"/dev/shm"_s).isWritable() ? u"/dev/shm"_s : QDir::tempPath();
    // The folder and the save file in it are removed when this function returns.
    QTemporaryDir dir(base + u"/corvane-bench-XXXXXX"_s);
    const QString path = save_file_path(dir.path());

    std::vector<BenchFigure> figures;
    // Each sample writes to the same path, so after the first one a file is already there.
    const double save_ms = median_time(21, [&] { save_game_file(path, *game, log); }, u"ms"_s);
    figures.push_back({u"save_100_years"_s, save_ms, u"ms"_s, 20});

    // One small game serves all the loads, which keeps its construction out of the timing.
    auto running = std::make_unique<Game>(u"p"_s, 1, std::make_unique<Random>(1));
    const double load_ms = median_time(21, [&] { load_game_file(path, *running); }, u"ms"_s);
    figures.push_back({u"load_100_years"_s, load_ms, u"ms"_s, 50});
    return figures;
});

} // namespace
