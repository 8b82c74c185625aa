/*
 * Checks what a click on a map tile leads to and how building, upgrading and taking over behave,
 * in both the allowed and the refused cases. A test sets up a small game with plain_game, puts a
 * building on a tile and drives an action object: query quotes a price without applying it,
 * execute applies it. Between the two, happen can alter the tile or the player, as game time does
 * while a question is open. Picture values taken before and after a call show that a refused
 * action left the cash and the tile alone.
 */
#include "model/game.h"
#include "actions/build_action.h"
#include "actions/takeover_action.h"
#include "actions/tile_click.h"
#include "actions/upgrade_action.h"
#include "scripted_random.h"

#include <QPoint>
#include <QTest>

using namespace Qt::StringLiterals;

// Qt Test keeps the cells of its data tables as QVariant values, and these declarations make the
// enums known to the meta-type system that addColumn and QFETCH work through.
Q_DECLARE_METATYPE(ActionStatus)
Q_DECLARE_METATYPE(FacilityKey)
Q_DECLARE_METATYPE(TerrainType)
Q_DECLARE_METATYPE(TileClick)

namespace {
// A game on an all-plain map, so each case places exactly the terrain it needs.
std::unique_ptr<Game> plain_game(Money player_cash)
{
    auto game = std::make_unique<Game>(u"プレイヤー社"_s, player_cash,
                                       std::make_unique<Random>(7));
    for (Cell& cell : game->cells())
        cell.terrain = TerrainType::PLAIN;
    return game;
}

// Who stands on the tile before the click.
enum class Occupant { empty, player, rival, ownerless, subsidiary };

// Puts a building on the cell and returns its owner. Null comes back both for an empty tile and
// for an ownerless building, so a caller has to look at who to tell them apart. For
// Occupant::empty the key and level are ignored and the cell is left as it was.
Company* occupy(Game& game, Cell& cell, Occupant who, FacilityKey key, int level)
{
    Company* owner = nullptr;
    switch (who) {
    case Occupant::empty:
        return nullptr;
    case Occupant::player:
        owner = game.player_company;
        break;
    case Occupant::rival:
        // The index matters outside this function: the last takeover test reads this company's
        // cash from slot 1 of a Picture, and the takeover table expects its name to be
        // COMPANY_NAMES[0].
        owner = game.companies[1].get();
        break;
    // The owner stays null but the function goes on to set_facility, so a building stands here
    // that belongs to nobody. The empty case returns before that point.
    case Occupant::ownerless:
        break;
    case Occupant::subsidiary:
        // A different company from the rival's, so the parent link set below does not touch the
        // rival. Only that link is made; no shares are entered in either company's books.
        owner = game.companies[2].get();
        owner->parent_company = game.player_company;
        break;
    }
    cell.set_facility(key, owner, level);
    return owner;
}

// Every company's cash and the cell as they stand: "nothing changed" compares two of these.
struct Picture {
    // Filled in the order of game.companies, so an index here means the same company as there.
    std::vector<Money> cash;
    TileSnapshot tile;
    // Compares both members. Vectors of different length are unequal, so a company added or
    // removed would also count as a change.
    bool operator==(const Picture&) const = default;
};

// Looks at one tile and at the cash of the whole company list. A change on some other tile is not
// noticed.
Picture picture(const Game& game, int x, int y)
{
    Picture p;
    for (const auto& c : game.companies)
        p.cash.push_back(c->cash);
    p.tile = TileSnapshot::of(game.cell(x, y));
    return p;
}
}
// The macro specialises a Qt template and must stand at global scope, so it comes after the
// unnamed namespace that holds the enum.
Q_DECLARE_METATYPE(Occupant)

class TestMapActions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the private slots as tests, except that a slot whose name ends in _data fills
    // the table for the slot of the same name without that ending. Renaming one of a pair means
    // renaming both.
    void a_click_leads_to_build_upgrade_takeover_or_nothing_data();
    void a_click_leads_to_build_upgrade_takeover_or_nothing();

    void building_checks_occupant_then_cash_then_terrain_then_water_data();
    void building_checks_occupant_then_cash_then_terrain_then_water();
    void a_build_needs_no_question_and_leaves_cash_zero_at_the_exact_price();

    void an_upgrade_costs_the_next_level_times_the_cost_data();
    void an_upgrade_costs_the_next_level_times_the_cost();
    void a_level_three_building_cannot_be_upgraded();
    void an_upgrade_tests_cash_only_after_the_answer();
    void an_upgrade_goes_ahead_only_on_the_building_the_question_showed_data();
    void an_upgrade_goes_ahead_only_on_the_building_the_question_showed();

    void a_takeover_pays_five_times_the_price_to_the_owner_data();
    void a_takeover_pays_five_times_the_price_to_the_owner();
    void a_taken_over_level_three_building_cannot_be_upgraded();
    void a_takeover_is_offered_only_for_someone_elses_building();
    void a_takeover_with_too_little_cash_changes_nothing();
    void a_takeover_goes_ahead_only_on_the_building_the_question_showed_data();
    void a_takeover_goes_ahead_only_on_the_building_the_question_showed();
};

void TestMapActions::a_click_leads_to_build_upgrade_takeover_or_nothing_data()
{
    QTest::addColumn<Occupant>("occupant");
    QTest::addColumn<bool>("build_mode");
    QTest::addColumn<TileClick>("expected");
    // With the palette closed and nothing on the tile there is nothing to act on; the same tile in
    // build mode gives build, as the last row shows.
    QTest::newRow("empty tile, no palette") << Occupant::empty << false << TileClick::nothing;
    QTest::newRow("own building") << Occupant::player << false << TileClick::upgrade;
    QTest::newRow("rival building") << Occupant::rival << false << TileClick::takeover;
    QTest::newRow("ownerless building") << Occupant::ownerless << false << TileClick::takeover;
    // Controlling the parent is not owning the building. The cell's owner is the subsidiary, so
    // the click offers a takeover and not an upgrade.
    QTest::newRow("subsidiary building") << Occupant::subsidiary << false << TileClick::takeover;
    // In build mode the click goes to build whatever stands on the tile in these rows. BuildAction
    // then sorts out the player's own building by answering upgrade_instead.
    QTest::newRow("build mode, own building") << Occupant::player << true << TileClick::build;
    QTest::newRow("build mode, empty tile") << Occupant::empty << true << TileClick::build;
}

void TestMapActions::a_click_leads_to_build_upgrade_takeover_or_nothing()
{
    QFETCH(Occupant, occupant);
    QFETCH(bool, build_mode);
    auto game = plain_game(1'000'000);
    occupy(*game, game->cell(3, 4), occupant, FacilityKey::farm, 1);
    // QTEST fetches the named column itself, which is why expected has no QFETCH above.
    QTEST(classify_tile_click(*game, 3, 4, build_mode), "expected");
}

// Where two refusals could apply, the expected one tells which check comes first. A rival's tile
// with cash 0 puts occupancy before cash, forestry on plain with 199'999 puts cash before terrain,
// and waterworks without water at 499'999 puts cash before the search for water.
void TestMapActions::building_checks_occupant_then_cash_then_terrain_then_water_data()
{
    QTest::addColumn<FacilityKey>("key");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<TerrainType>("terrain");
    // Points use the same x and y as Game::cell. Going by the row names, x runs down the map and y
    // across it: for the tile 5, 5 the cell {6, 5} lies below and {5, 4} to the left.
    QTest::addColumn<QList<QPoint>>("water");
    QTest::addColumn<Occupant>("occupant");
    // Qt Test checks the type of a streamed value against its column, so the amounts below carry
    // LL; a plain int would not match qint64.
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<ActionStatus>("expected");

    const QList<QPoint> none;
    const auto P = TerrainType::PLAIN;
    // Together with the row that is one short, this pins the price of housing: 100'000 builds it
    // and 99'999 does not, so the cash test has to let equality through.
    QTest::newRow("housing on plain") << FacilityKey::housing << 5 << 5 << P << none
                                      << Occupant::empty << 100'000LL << ActionStatus::done;
    // The tile holds housing and the palette a factory, so the answer cannot depend on the two
    // being the same type.
    QTest::newRow("own building: its upgrade instead, whatever the palette holds")
        << FacilityKey::factory << 5 << 5 << P << none << Occupant::player << 10'000'000LL
        << ActionStatus::upgrade_instead;
    QTest::newRow("rival building") << FacilityKey::housing << 5 << 5 << P << none
                                    << Occupant::rival << 10'000'000LL << ActionStatus::occupied;
    QTest::newRow("ownerless building") << FacilityKey::housing << 5 << 5 << P << none
                                        << Occupant::ownerless << 10'000'000LL
                                        << ActionStatus::occupied;
    QTest::newRow("subsidiary building") << FacilityKey::housing << 5 << 5 << P << none
                                         << Occupant::subsidiary << 10'000'000LL
                                         << ActionStatus::occupied;
    QTest::newRow("occupied even with too little cash")
        << FacilityKey::factory << 5 << 5 << P << none << Occupant::rival << 0LL
        << ActionStatus::occupied;
    QTest::newRow("cash one short") << FacilityKey::housing << 5 << 5 << P << none
                                    << Occupant::empty << 99'999LL
                                    << ActionStatus::too_little_money;
    QTest::newRow("too little cash is told before the terrain is looked at")
        << FacilityKey::forestry << 5 << 5 << P << none << Occupant::empty << 199'999LL
        << ActionStatus::too_little_money;
    // The cash is far above the 200'000 that forestry costs, so the refusal can come only from the
    // terrain. The next row changes the terrain and drops the cash to the exact price.
    QTest::newRow("forestry on plain is silently refused")
        << FacilityKey::forestry << 5 << 5 << P << none << Occupant::empty << 10'000'000LL
        << ActionStatus::not_allowed;
    QTest::newRow("forestry on mountain") << FacilityKey::forestry << 5 << 5
                                          << TerrainType::MOUNTAIN << none << Occupant::empty
                                          << 200'000LL << ActionStatus::done;
    QTest::newRow("aquaculture on water") << FacilityKey::aquaculture << 5 << 5
                                          << TerrainType::WATER << none << Occupant::empty
                                          << 250'000LL << ActionStatus::done;
    QTest::newRow("factory on lowland") << FacilityKey::factory << 5 << 5
                                        << TerrainType::LOWLAND << none << Occupant::empty
                                        << 10'000'000LL << ActionStatus::not_allowed;
    // One water cell that shares an edge with the tile is enough, and 500'000 is exactly the
    // price.
    QTest::newRow("waterworks with water below")
        << FacilityKey::waterworks << 5 << 5 << P << QList<QPoint>{{6, 5}} << Occupant::empty
        << 500'000LL << ActionStatus::done;
    QTest::newRow("waterworks with water to the left")
        << FacilityKey::waterworks << 5 << 5 << P << QList<QPoint>{{5, 4}} << Occupant::empty
        << 500'000LL << ActionStatus::done;
    // The four diagonal cells are water and the four edge neighbours are plain. A search over the
    // whole 3 by 3 block would let this build through.
    QTest::newRow("waterworks with water only diagonally")
        << FacilityKey::waterworks << 5 << 5 << P
        << QList<QPoint>{{4, 4}, {4, 6}, {6, 4}, {6, 6}} << Occupant::empty << 10'000'000LL
        << ActionStatus::not_allowed;
    // At 0, 0 two neighbours would have the index -1. If such an index wrapped round to 39, it
    // would land on {39, 0} or {0, 39} and find water there; {1, 1} covers the diagonal as well.
    QTest::newRow("waterworks in the corner: the far edges are no neighbours")
        << FacilityKey::waterworks << 0 << 0 << P << QList<QPoint>{{39, 0}, {0, 39}, {1, 1}}
        << Occupant::empty << 10'000'000LL << ActionStatus::not_allowed;
    // The neighbours that fall off the map must not stop the search from finding the one below.
    QTest::newRow("waterworks in the corner with water below")
        << FacilityKey::waterworks << 0 << 0 << P << QList<QPoint>{{1, 0}} << Occupant::empty
        << 500'000LL << ActionStatus::done;
    QTest::newRow("waterworks with too little cash and no water")
        << FacilityKey::waterworks << 5 << 5 << P << none << Occupant::empty << 499'999LL
        << ActionStatus::too_little_money;
}

void TestMapActions::building_checks_occupant_then_cash_then_terrain_then_water()
{
    QFETCH(FacilityKey, key);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(TerrainType, terrain);
    QFETCH(QList<QPoint>, water);
    QFETCH(Occupant, occupant);
    QFETCH(qint64, cash);
    QFETCH(ActionStatus, expected);

    auto game = plain_game(cash);
    // The tile's own terrain and the water go in after plain_game, which sets the whole map to
    // plain and would wipe them out.
    game->cell(x, y).terrain = terrain;
    for (const QPoint& w : water)
        game->cell(w.x(), w.y()).terrain = TerrainType::WATER;
    occupy(*game, game->cell(x, y), occupant, FacilityKey::housing, 2);
    const Picture before = picture(*game, x, y);

    BuildAction build(*game, x, y, key);
    // query has to foretell what execute will answer and still leave the cash and the tile alone,
    // so the picture is compared right after it, before execute can change anything.
    QCOMPARE(build.query().status, expected);
    QCOMPARE(picture(*game, x, y), before);

    const ActionResult result = build.execute();
    QCOMPARE(result.status, expected);
    // Refused rows end here; the checks further down describe a finished build.
    if (expected != ActionStatus::done) {
        QCOMPARE(picture(*game, x, y), before);
        return;
    }
    const Cell& cell = game->cell(x, y);
    // facility_key is an optional, because a tile can be without a building. Wrapping key gives
    // both sides of the comparison the same type.
    QCOMPARE(cell.facility_key, std::optional(key));
    QVERIFY(cell.owner == game->player_company);
    QCOMPARE(cell.level, 1);
    // The price comes from the facility table and not from the row. For forestry on a mountain
    // that is 200'000 - 200'000, which leaves 0.
    QCOMPARE(game->player_company->cash, cash - facility(key).cost);
    QCOMPARE(result.price, facility(key).cost);
}

void TestMapActions::a_build_needs_no_question_and_leaves_cash_zero_at_the_exact_price()
{
    // Exactly the price of one commercial building, so the first build ends at 0 and the second,
    // on another plain and empty tile, can fail only for lack of cash.
    auto game = plain_game(300'000);
    const Money assets = game->player_company->total_assets;
    const Money price = game->player_company->stock_price;

    // Without a query first, execute checks and applies on its own.
    QVERIFY(BuildAction(*game, 2, 2, FacilityKey::commercial).execute().ok());
    QCOMPARE(game->player_company->cash, 0);
    // Assets and share price wait for the next monthly valuation.
    QCOMPARE(game->player_company->total_assets, assets);
    QCOMPARE(game->player_company->stock_price, price);
    // The palette choice serves any number of builds; the next one is short of cash.
    QCOMPARE(BuildAction(*game, 2, 3, FacilityKey::commercial).execute().status,
             ActionStatus::too_little_money);
}

// Worked through: housing costs 100'000, so level 2 is 2 * 100'000 and level 3 is 3 * 100'000. The
// factory's 1'600'000 for level 2 rests on a cost of 800'000, and the 1'800'000 for wind at level
// 3 on 600'000.
void TestMapActions::an_upgrade_costs_the_next_level_times_the_cost_data()
{
    QTest::addColumn<FacilityKey>("key");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("price");
    QTest::newRow("housing 1 to 2") << FacilityKey::housing << 1 << 200'000LL;
    QTest::newRow("housing 2 to 3") << FacilityKey::housing << 2 << 300'000LL;
    QTest::newRow("factory 1 to 2") << FacilityKey::factory << 1 << 1'600'000LL;
    QTest::newRow("wind 2 to 3") << FacilityKey::wind << 2 << 1'800'000LL;
}

void TestMapActions::an_upgrade_costs_the_next_level_times_the_cost()
{
    QFETCH(FacilityKey, key);
    QFETCH(int, level);
    QFETCH(qint64, price);

    // Cash exactly the price: the upgrade goes through and leaves nothing.
    auto game = plain_game(price);
    game->cell(8, 9).set_facility(key, game->player_company, level);

    UpgradeAction upgrade(*game, 8, 9);
    const ActionResult quote = upgrade.query();
    QCOMPARE(quote.status, ActionStatus::done);
    QCOMPARE(quote.price, price);
    // The quote names the level the building will reach, while the cell still has the old one
    // until execute runs.
    QCOMPARE(quote.level, level + 1);
    QCOMPARE(quote.facility_name, facility(key).name);
    QCOMPARE(game->cell(8, 9).level, level);

    const ActionResult done = upgrade.execute();
    QCOMPARE(done.status, ActionStatus::done);
    QCOMPARE(done.level, level + 1);
    QCOMPARE(game->player_company->cash, 0);
    QCOMPARE(game->cell(8, 9).level, level + 1);
    QCOMPARE(game->cell(8, 9).facility_key, std::optional(key));
}

void TestMapActions::a_level_three_building_cannot_be_upgraded()
{
    // Far more than any level of housing costs, so max_level cannot be mistaken for a shortage of
    // money. query reports it already, and execute refuses as well.
    auto game = plain_game(100'000'000);
    game->cell(1, 1).set_facility(FacilityKey::housing, game->player_company, 3);
    UpgradeAction upgrade(*game, 1, 1);
    QCOMPARE(upgrade.query().status, ActionStatus::max_level);
    QCOMPARE(upgrade.execute().status, ActionStatus::max_level);
    QCOMPARE(game->cell(1, 1).level, 3);
    QCOMPARE(game->player_company->cash, 100'000'000);
}

void TestMapActions::an_upgrade_tests_cash_only_after_the_answer()
{
    // One short of the 200'000 that housing costs from level 1 to level 2.
    auto game = plain_game(199'999);
    game->cell(1, 1).set_facility(FacilityKey::housing, game->player_company, 1);
    UpgradeAction upgrade(*game, 1, 1);
    // The question is asked even though the cash falls short...
    QCOMPARE(upgrade.query().status, ActionStatus::done);
    // ...and the answer meets the shortfall.
    QCOMPARE(upgrade.execute().status, ActionStatus::too_little_money);
    QCOMPARE(game->cell(1, 1).level, 1);
    QCOMPARE(game->player_company->cash, 199'999);

    // Money that arrived while the question was open counts.
    UpgradeAction again(*game, 1, 1);
    // The return value is not needed. The call matters because it ties the object to the building
    // as it stands now, which execute later checks against.
    again.query();
    game->player_company->cash = 200'000;
    QCOMPARE(again.execute().status, ActionStatus::done);
    QCOMPARE(game->player_company->cash, 0);
}

// What a month that passed while the question was open did to the tile or the player.
enum class Meanwhile { nothing, sold_by_force, upgraded, lost_owner, rebuilt_by_rival,
                       player_bankrupt, cash_spent };
Q_DECLARE_METATYPE(Meanwhile)

namespace {
// Changes the model directly and does not run a real month, so each case differs from the quoted
// state in one known way. It has to be called between query and execute to have any meaning.
void happen(Game& game, Cell& cell, Meanwhile what)
{
    switch (what) {
    case Meanwhile::nothing:
        break;
    case Meanwhile::sold_by_force:
        // Type and owner both go, leaving a bare tile. In lost_owner the building stays and just
        // the owner is cleared.
        cell.set_facility(std::nullopt, nullptr);
        break;
    case Meanwhile::upgraded:
        // The owner and type stay the same and nobody pays, so the level alone has to make the
        // quote stale.
        cell.level += 1;
        break;
    case Meanwhile::lost_owner:
        cell.owner = nullptr;
        break;
    case Meanwhile::rebuilt_by_rival:
        // Type and level are put back as they were under a new owner. Company 5 is neither the
        // rival nor the subsidiary that occupy uses, so the owner is what differs.
        cell.set_facility(cell.facility_key, game.companies[5].get(), cell.level);
        break;
    case Meanwhile::player_bankrupt:
        // Just the flag is set. The cash would still cover the price and the tile still matches
        // the quote, so the refusal has to come from the flag.
        game.player_company->is_bankrupt = true;
        break;
    case Meanwhile::cash_spent:
        // Less than the price in either test that uses this, while the tile still fits the quote.
        // The answer is therefore too_little_money and not gone.
        game.player_company->cash = 1;
        break;
    }
}
}

// The status gone stands for a tile that no longer matches what query saw: cleared, at another
// level or without its owner. A bankrupt player or missing cash has a status of its own, since the
// building itself still fits.
void TestMapActions::an_upgrade_goes_ahead_only_on_the_building_the_question_showed_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<ActionStatus>("expected");
    QTest::newRow("nothing happened") << Meanwhile::nothing << ActionStatus::done;
    QTest::newRow("sold by force and cleared") << Meanwhile::sold_by_force << ActionStatus::gone;
    QTest::newRow("level changed") << Meanwhile::upgraded << ActionStatus::gone;
    QTest::newRow("left without owner") << Meanwhile::lost_owner << ActionStatus::gone;
    QTest::newRow("the player went bankrupt") << Meanwhile::player_bankrupt
                                              << ActionStatus::player_bankrupt;
    QTest::newRow("cash spent") << Meanwhile::cash_spent << ActionStatus::too_little_money;
}

void TestMapActions::an_upgrade_goes_ahead_only_on_the_building_the_question_showed()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(ActionStatus, expected);
    auto game = plain_game(5'000'000);
    Cell& cell = game->cell(4, 4);
    cell.set_facility(FacilityKey::farm, game->player_company, 1);

    UpgradeAction upgrade(*game, 4, 4);
    QCOMPARE(upgrade.query().status, ActionStatus::done);
    happen(*game, cell, meanwhile);
    // Taken after happen, so the month's own change belongs to the reference and any difference
    // must come from execute.
    const Picture before = picture(*game, 4, 4);

    QCOMPARE(upgrade.execute().status, expected);
    if (expected != ActionStatus::done)
        QCOMPARE(picture(*game, 4, 4), before);
    else
        QCOMPARE(cell.level, 2);
}

// The price is five times the cost times the level. The factory gives 5 * 800'000 * 2 = 8'000'000
// and the housing 5 * 100'000 * 1 = 500'000; the farm's 1'200'000 at level 3 rests on a cost of
// 80'000.
void TestMapActions::a_takeover_pays_five_times_the_price_to_the_owner_data()
{
    QTest::addColumn<Occupant>("occupant");
    QTest::addColumn<FacilityKey>("key");
    QTest::addColumn<int>("level");
    QTest::addColumn<qint64>("price");
    QTest::addColumn<QString>("owner_name");
    // The name list is offset by one from the company list: companies[1], the rival, bears
    // COMPANY_NAMES[0], and companies[2], the subsidiary, bears COMPANY_NAMES[1].
    QTest::newRow("rival's level-2 factory") << Occupant::rival << FacilityKey::factory << 2
                                             << 8'000'000LL << COMPANY_NAMES[0];
    QTest::newRow("subsidiary's housing") << Occupant::subsidiary << FacilityKey::housing << 1
                                          << 500'000LL << COMPANY_NAMES[1];
    // With no owner to name, the quote still carries a word to show in the company's place.
    QTest::newRow("ownerless level-3 farm") << Occupant::ownerless << FacilityKey::farm << 3
                                            << 1'200'000LL << u"不明"_s;
}

void TestMapActions::a_takeover_pays_five_times_the_price_to_the_owner()
{
    QFETCH(Occupant, occupant);
    QFETCH(FacilityKey, key);
    QFETCH(int, level);
    QFETCH(qint64, price);

    // Cash exactly the price: the takeover goes through and leaves nothing.
    auto game = plain_game(price);
    Company* owner = occupy(*game, game->cell(6, 7), occupant, key, level);
    // An ownerless building gives a null owner here, so the 0 is a filler that the branch without
    // an owner does not read.
    const Money owner_cash = owner ? owner->cash : 0;
    // Sums the whole list, buyer and seller included, so money made or lost in the transfer would
    // show.
    Money everyone = 0;
    for (const auto& c : game->companies)
        everyone += c->cash;

    TakeoverAction takeover(*game, 6, 7);
    const ActionResult quote = takeover.query();
    QCOMPARE(quote.status, ActionStatus::done);
    QCOMPARE(quote.price, price);
    QTEST(quote.owner_name, "owner_name");

    QCOMPARE(takeover.execute().status, ActionStatus::done);
    QCOMPARE(game->player_company->cash, 0);
    QVERIFY(game->cell(6, 7).owner == game->player_company);
    // The building passes over as it is. It must not fall back to level 1, where a fresh build
    // starts, since the price was reckoned on its level.
    QCOMPARE(game->cell(6, 7).level, level);
    QCOMPARE(game->cell(6, 7).facility_key, std::optional(key));
    Money everyone_after = 0;
    for (const auto& c : game->companies)
        everyone_after += c->cash;
    if (owner) {
        // The money only changes hands.
        QCOMPARE(owner->cash, owner_cash + price);
        QCOMPARE(everyone_after, everyone);
    } else {
        // Nobody receives the price of an ownerless building.
        QCOMPARE(everyone_after, everyone - price);
    }
}

void TestMapActions::a_taken_over_level_three_building_cannot_be_upgraded()
{
    auto game = plain_game(100'000'000);
    occupy(*game, game->cell(2, 2), Occupant::rival, FacilityKey::commercial, 3);
    QVERIFY(TakeoverAction(*game, 2, 2).execute().ok());
    // Ownership decides what the click leads to, and the level is judged later by UpgradeAction.
    // The click therefore still says upgrade for a building that cannot go higher.
    QCOMPARE(classify_tile_click(*game, 2, 2, false), TileClick::upgrade);
    QCOMPARE(UpgradeAction(*game, 2, 2).query().status, ActionStatus::max_level);
}

void TestMapActions::a_takeover_is_offered_only_for_someone_elses_building()
{
    auto game = plain_game(100'000'000);
    // Nothing stands here yet, which gives not_allowed. Once the player's own farm is there the
    // answer turns into upgrade_instead, the same status BuildAction gives for an own building.
    QCOMPARE(TakeoverAction(*game, 2, 2).query().status, ActionStatus::not_allowed);
    game->cell(2, 2).set_facility(FacilityKey::farm, game->player_company);
    QCOMPARE(TakeoverAction(*game, 2, 2).execute().status, ActionStatus::upgrade_instead);
    QCOMPARE(game->player_company->cash, 100'000'000);
}

void TestMapActions::a_takeover_with_too_little_cash_changes_nothing()
{
    // One short of 5 * 800'000 * 2 = 8'000'000, the price of a level-2 factory.
    auto game = plain_game(7'999'999);
    occupy(*game, game->cell(3, 3), Occupant::rival, FacilityKey::factory, 2);
    const Picture before = picture(*game, 3, 3);
    TakeoverAction takeover(*game, 3, 3);
    QCOMPARE(takeover.query().status, ActionStatus::done); // cash is tested after the answer
    QCOMPARE(takeover.execute().status, ActionStatus::too_little_money);
    QCOMPARE(picture(*game, 3, 3), before);
}

// Goes beyond the upgrade table with a building that now belongs to another company. Type and
// level still match there, but the money would go to a company the question did not name.
void TestMapActions::a_takeover_goes_ahead_only_on_the_building_the_question_showed_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<ActionStatus>("expected");
    QTest::newRow("nothing happened") << Meanwhile::nothing << ActionStatus::done;
    QTest::newRow("sold by force and cleared") << Meanwhile::sold_by_force << ActionStatus::gone;
    QTest::newRow("upgraded by its owner") << Meanwhile::upgraded << ActionStatus::gone;
    QTest::newRow("owner went bankrupt") << Meanwhile::lost_owner << ActionStatus::gone;
    QTest::newRow("another company's now") << Meanwhile::rebuilt_by_rival << ActionStatus::gone;
    QTest::newRow("the player went bankrupt") << Meanwhile::player_bankrupt
                                              << ActionStatus::player_bankrupt;
    QTest::newRow("cash spent") << Meanwhile::cash_spent << ActionStatus::too_little_money;
}

void TestMapActions::a_takeover_goes_ahead_only_on_the_building_the_question_showed()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(ActionStatus, expected);
    auto game = plain_game(50'000'000);
    Cell& cell = game->cell(9, 9);
    Company* owner = occupy(*game, cell, Occupant::rival, FacilityKey::solar, 1);

    TakeoverAction takeover(*game, 9, 9);
    QCOMPARE(takeover.query().status, ActionStatus::done);
    happen(*game, cell, meanwhile);
    const Picture before = picture(*game, 9, 9);

    QCOMPARE(takeover.execute().status, expected);
    if (expected != ActionStatus::done) {
        QCOMPARE(picture(*game, 9, 9), before);
    } else {
        QVERIFY(cell.owner == game->player_company);
        // Slot 1 is the rival that occupy chose. A level-1 solar plant changes hands for
        // 2'000'000, five times a cost of 400'000.
        QCOMPARE(owner->cash, before.cash[1] + 2'000'000);
    }
}

// The class is declared in a .cpp file, so the moc output has to be included by name after it;
// without that the Q_OBJECT members would have no definitions.
QTEST_GUILESS_MAIN(TestMapActions)
#include "test_map_actions.moc"
