// Writes the fuzzer's seed corpus (fuzz/corpus/save_decoder): a few valid save files, small
// ones with a numeric "map" that the fuzzer replaces with a made map. Run from the project
// folder after a change of the save format: build-fuzz/make_save_seeds fuzz/corpus/save_decoder

#include "save/save_encoder.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "sample_games.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// Encodes a game, then edits the JSON before writing it. With a map_seed the whole map gives way
// to that number; with nullopt the encoded map stays. False means the game did not encode, or the
// file could not be opened or written.
bool write_seed(const QString& dir, const QString& name, const Game& game, const QString& logs,
                std::optional<int> map_seed)
{
    const SaveEncoding e = encode_save(SaveState::of(game, logs));
    if (!e.ok()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(e.error));
        return false;
    }
    QJsonObject root = QJsonDocument::fromJson(e.bytes).object();
    // The log as a hand-made file might carry it, not as the game saves it (made safe).
    root[u"logs"_s] = logs;
    if (map_seed)
        root[u"map"_s] = *map_seed;
    QFile f(QDir(dir).filePath(name));
    return f.open(QIODevice::WriteOnly) &&
           f.write(QJsonDocument(root).toJson(QJsonDocument::Compact)) > 0;
}

// A holding is kept on both sides, in the target's owned_shares and the holder's portfolio, and
// the two counts have to agree. No cash changes hands.
void hold(Company& holder, Company& target, int count)
{
    target.owned_shares.set(&holder, count);
    holder.portfolio.set(&target, count);
}

// Keeps the first `n` companies; holdings with the rest are dropped on both sides.
void keep_companies(Game& game, size_t n)
{
    // n must not exceed the current count, so that resize only drops entries. Pointers to dropped
    // companies are then recognised by a company_index below zero.
    game.companies.resize(n);
    for (auto& c : game.companies) {
        // Walks a copy of the entries, because remove changes the list being read.
        for (const auto& [other, count] : std::vector(c->portfolio.entries())) {
            if (game.company_index(other) < 0)
                c->portfolio.remove(other);
        }
        for (const auto& [other, count] : std::vector(c->owned_shares.entries())) {
            if (game.company_index(other) < 0)
                c->owned_shares.remove(other);
        }
        if (c->parent_company && game.company_index(c->parent_company) < 0)
            c->parent_company = nullptr;
    }
    for (Cell& cell : game.cells()) {
        if (cell.owner && game.company_index(cell.owner) < 0)
            cell.owner = nullptr;
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus directory>\n", argv[0]);
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    // Combining with &= still runs write_seed after an earlier failure, so one bad seed does not
    // stop the others, and the exit code is 1 if any failed.
    bool ok = true;

    auto fresh = make_new_game(1);
    ok &= write_seed(dir, u"new_game.json"_s, *fresh, {}, std::nullopt);

    auto rich = make_rich_game();
    // The smaller of the two sizes is used, so a history is cut but never padded: five entries
    // become two, one stays one.
    for (auto& c : rich->companies)
        c->history.resize(std::min<size_t>(c->history.size(), 2));
    ok &= write_seed(dir, u"rich_game_made_map.json"_s, *rich, sample_log_html(), 7);

    auto few = make_rich_game();
    keep_companies(*few, 10);
    for (auto& c : few->companies)
        c->history.resize(std::min<size_t>(c->history.size(), 1));
    ok &= write_seed(dir, u"ten_companies_made_map.json"_s, *few, u"<b>[2025年4月]</b> x"_s, 3);

    auto edge = make_rich_game();
    keep_companies(*edge, 2);
    edge->economy_factor = 0.8;
    edge->month = 12;
    for (auto& c : edge->companies) {
        c->history.clear();
        // Cash, profit, prices and sales sit exactly at their limits, so sums over them are tried
        // with the largest amounts.
        c->cash = SaveLimits::MAX_AMOUNT;
        c->monthly_profit = -SaveLimits::MAX_AMOUNT;
        c->stock_price = SaveLimits::MAX_STOCK_PRICE;
        c->last_month_stock_price = SaveLimits::MAX_STOCK_PRICE;
        c->current_year_sales_by_type.fill(SaveLimits::MAX_AMOUNT);
    }
    hold(*edge->companies[0], *edge->companies[1], 1000);
    ok &= write_seed(dir, u"edge_amounts_made_map.json"_s, *edge, {}, 11);

    auto lone = make_new_game(2);
    keep_companies(*lone, 1);
    // Mixes foreign tags, file references, a comment, a script, escaped text and an entity without
    // its semicolon; write_seed stores it unsanitised.
    const QString hostile =
        u"<html><head><link rel=stylesheet href=/etc/passwd><style>p{}</style></head><body>"
        u"<p><img src=/dev/zero><a href=file:///x>x</a><span style=\"color:red\">&lt;b&gt;</span>"
        u"<!-- c --><script>s</script>&#0;&#x41;&amp</p></body></html>"_s;
    ok &= write_seed(dir, u"hostile_log_made_map.json"_s, *lone, hostile, 5);

    return ok ? 0 : 1;
}
