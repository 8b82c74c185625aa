/*
 * Builds game states and a log text by hand, without playing any months. The rich game starts as a
 * new one and is then overwritten step by step: names, founded subsidiaries, ledgers, holdings,
 * the bankruptcy, buildings and last the valuations. Its ledger figures come from a second
 * generator seeded from the same number, so adding, dropping or reordering a draw changes the
 * figures drawn after it.
 */
#include "sample_games.h"

#include "model/random.h"

using namespace Qt::StringLiterals;

namespace {

// The shares side of a holding, as a purchase or founding leaves it.
void hold(Company& holder, Company& target, int count)
{
    // Both sides must name the same count, since target and holder each keep their own record of
    // the stake.
    target.owned_shares.set(&holder, count);
    holder.portfolio.set(&target, count);
}

// A sale: the target keeps the holder at 0, the holder forgets the target.
void sell(Company& holder, Company& target)
{
    target.owned_shares.set(&holder, 0);
    holder.portfolio.remove(&target);
}

ByType random_by_type(Random& random, Money lo, Money hi)
{
    ByType values{};
    for (Money& v : values)
        v = random.integer(lo, hi);
    return values;
}

void fill_ledger(Company& c, Random& random, int year)
{
    for (ResourceRecord& r : c.res_stats) {
        r.prod = random.integer(0, 500);
        r.cons = random.integer(0, 500);
        r.net = r.prod - r.cons;
        r.trade_pl = random.integer(-1'000'000, 1'000'000);
    }
    // Each pass sets the current-year figures before archive_year runs, and they are redrawn after
    // the loop; with year 2037 the passes cover 2027 to 2036.
    for (int y = year - 10; y < year; ++y) {
        c.current_year_profit_by_type = random_by_type(random, -2'000'000, 9'000'000);
        c.current_year_sales_by_type = random_by_type(random, 0, 9'000'000);
        c.total_assets = random.integer(1'000'000, 900'000'000);
        c.current_year_sales = random.integer(0, 90'000'000);
        c.archive_year(y);
    }
    c.building_assets = random.integer(0, 50'000'000);
    c.monthly_sales = random.integer(0, 3'000'000);
    c.monthly_cost = random.integer(0, 3'000'000);
    c.monthly_profit = c.monthly_sales - c.monthly_cost;
    c.current_year_sales = random.integer(0, 30'000'000);
    c.current_year_profit = random.integer(-5'000'000, 20'000'000);
    c.last_year_profit = random.integer(-5'000'000, 20'000'000);
    c.current_year_profit_by_type = random_by_type(random, -2'000'000, 9'000'000);
    c.current_year_sales_by_type = random_by_type(random, 0, 9'000'000);
}

} // namespace

std::unique_ptr<Game> make_new_game(quint64 seed)
{
    return std::make_unique<Game>(u"プレイヤー商事"_s, 10'000'000, std::make_unique<Random>(seed));
}

std::unique_ptr<Game> make_rich_game(quint64 seed)
{
    auto game = std::make_unique<Game>(u"株式会社 <b>\"Velk\"</b> & 'co'"_s, 10'000'000,
                                       std::make_unique<Random>(seed));
    Random random(seed + 1000);
    game->year = 2037;
    game->month = 11;
    // Comes to about 1.03333, a double with no short decimal form, so a save that rounds the
    // factor shows up.
    game->economy_factor = 1.0 + 0.1 / 3.0;

    auto& list = game->companies;
    Company& player = *game->player_company;
    list[2]->name = QString();
    list[4]->name = u"全角\u3000空白と  二つの空白、e\u0301"_s;
    list[6]->name = u"🚀 ロケット「宇宙」"_s;
    // Already contains an escaped ampersand, so unescaping once too often would change the name.
    list[8]->name = u"<img src=\"/etc/passwd\"> &amp; \"引用\""_s;

    // The list holds twenty companies here, so these land at 20 and 21, as RICH_FIRST_SUBSIDIARY
    // expects. Their cash differs by 1, which tells them apart.
    for (int i = 0; i < 2; ++i) {
        auto sub = std::make_unique<Company>(i == 0 ? u"子会社A"_s : u"<script>B</script>"_s,
                                             i == 0 ? u"#a0c0e0"_s : u"#fedcba"_s, random, false,
                                             i == 0 ? std::optional(FacilityKey::solar) : std::nullopt);
        sub->cash = 3'000'000 + i;
        sub->parent_company = &player;
        game->add_company(std::move(sub));
    }

    for (auto& c : list)
        fill_ledger(*c, random, game->year);
    player.cash = 987'654'321;
    list[5]->cash = -1'234'567;
    list[5]->bankruptcy_count = 2;

    // The player's holdings: order 5, founded A, 9 (bankrupt), founded B, then 3 bought
    // again after a sale; 7 sold for good.
    hold(player, *list[3], 300);
    hold(player, *list[5], 200);
    hold(player, *list[RICH_FIRST_SUBSIDIARY], 1000);
    hold(player, *list[7], 500);
    hold(player, *list[RICH_BANKRUPT], 300);
    hold(player, *list[RICH_FIRST_SUBSIDIARY + 1], 1000);
    // Removing the entry is what lets the later hold put company 3 at the end, with 600 in place
    // of 300.
    sell(player, *list[3]);
    sell(player, *list[7]);
    hold(player, *list[3], 600);
    list[3]->parent_company = &player;
    // The ledger lets anyone hold: a rival with a stake in another.
    hold(*list[1], *list[2], 100);

    Company& bankrupt = *list[RICH_BANKRUPT];
    bankrupt.is_bankrupt = true;
    bankrupt.name += u"(倒産)"_s;
    bankrupt.color = u"#999"_s;
    bankrupt.cash = -4'321'000;
    bankrupt.bankruptcy_count = 3;

    // Buildings: several owners at every level, and ownerless ones left by the bankrupt.
    const std::vector<Company*> owners = {&player, list[1].get(), list[3].get(), list[12].get(),
                                          list[RICH_FIRST_SUBSIDIARY].get(),
                                          list[RICH_FIRST_SUBSIDIARY + 1].get(), nullptr};
    int placed = 0;
    for (Cell& cell : game->cells()) {
        // Takes every fifth cell of a row, shifted from row to row: (0,0) gives 0 and (1,1) gives
        // 10, both kept, while (1,0) gives 7 and is skipped.
        if ((cell.x * 7 + cell.y * 3) % 5 != 0)
            continue;
        for (FacilityKey key : FACILITY_KEYS) {
            if (facility_allowed_on(key, cell.terrain) && (cell.x + cell.y + index_of(key)) % 3 == 0) {
                // Seven owners and three levels share no factor, so 21 placings go through every
                // pairing: number 0 is the player at level 1, number 7 the player at level 2.
                cell.set_facility(key, owners[size_t(placed) % owners.size()], 1 + placed % 3);
                ++placed;
                break;
            }
        }
    }

    for (auto& c : list)
        c->update_assets_and_stock();
    // Has to follow the valuation loop, since it reads stock_price. The 17 keeps last month's
    // price different from the current one.
    for (auto& c : list)
        c->last_month_stock_price = c->is_bankrupt ? 0 : c->stock_price + 17;
    return game;
}

QString sample_log_html()
{
    // The name in the first entry is the rich game's player name, escaped. A raw literal ends at
    // its first closing parenthesis followed by a quote, so the text must not contain that pair.
    return uR"(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.0//EN" "http://www.w3.org/TR/REC-html40/strict.dtd">
<html><head><meta name="qrichtext" content="1" /><meta charset="utf-8" /><style type="text/css">
p, li { white-space: pre-wrap; }
hr { height: 1px; border-width: 0; }
</style></head><body style=" font-family:'Meiryo UI'; font-size:9pt; font-weight:400; font-style:normal;">
<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"><span style=" font-weight:700;">[2025年4月]</span> <span style=" color:#0000ff;">ゲーム開始: 株式会社 &lt;b&gt;&quot;Velk&quot;&lt;/b&gt; &amp; 'co'</span></p>
<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"><span style=" font-weight:700;">[2026年6月]</span> <span style=" color:#008000;">配当金を受け取りました: $1,234</span></p>
<p style=" margin-top:0px; margin-bottom:0px; margin-left:0px; margin-right:0px; -qt-block-indent:0; text-indent:0px;"><span style=" font-weight:700;">[2036年12月]</span> <span style=" color:#ff0000;">税金  $-5,000 (二つの空白)</span></p></body></html>)"_s;
}
