/*
 * Drives Game through what happens to a company that runs out of money: shares are sold, then the
 * player's buildings, then months in the red are counted until bankruptcy. Some tests call one
 * step directly (auto_sell_stocks, emergency_liquidation, bankrupt_company), others run
 * process_month to see the steps in sequence. GameFixture supplies the game, the companies and the
 * scripted random draws. Signal spies record only what is emitted after they are created, so they
 * are set up before the call under test.
 */
#include "game_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Joins the two arguments of each recorded line, text and colour, so that a whole log can be
// compared with one list.
QStringList texts(const QSignalSpy& spy)
{
    QStringList out;
    for (const QList<QVariant>& args : spy)
        out << args.at(0).toString() + u" | "_s + args.at(1).toString();
    return out;
}

// A holding is recorded on both sides, and the forced sales update both, so a test that filled in
// only one would start from a state that does not add up.
void hold(Company& holder, Company& target, int count)
{
    holder.portfolio.set(&target, count);
    target.owned_shares.set(&holder, count);
}

// Both constants carry the colour suffix that texts() adds, so they match only lists made by it.
const QString OPENING = u"【緊急事態】資金不足！資産の緊急売却を開始します... | red"_s;
const QString CLOSING = u"資産売却を行いましたが、負債を解消できませんでした... | red"_s;
}

class TestDistress : public QObject {
    Q_OBJECT
private slots:
    void cash_of_exactly_zero_is_no_distress();
    void a_forced_share_sale_stops_once_cash_is_no_longer_negative_data();
    void a_forced_share_sale_stops_once_cash_is_no_longer_negative();
    void a_holding_in_a_bankrupt_company_sells_for_nothing_and_is_removed();
    void a_subsidiary_sold_by_force_becomes_independent_with_a_fresh_colour();
    void a_rivals_forced_share_sale_writes_no_line_and_no_signal();
    void forced_share_sales_take_prices_as_they_stand_mid_settlement();
    void the_forced_building_sale_goes_in_map_order_data();
    void the_forced_building_sale_goes_in_map_order();
    void a_player_without_buildings_gets_only_the_two_red_lines();
    void a_month_in_the_red_sells_holdings_before_buildings();
    void months_in_the_red_count_toward_bankruptcy_data();
    void months_in_the_red_count_toward_bankruptcy();
    void three_red_months_in_a_row_bankrupt_a_rival();
    void bankruptcy_frees_the_tiles_and_keeps_the_buildings();
    void a_company_without_tiles_goes_bankrupt_without_a_map_change();
    void the_players_bankruptcy_is_signalled_and_the_month_goes_on();
};

void TestDistress::cash_of_exactly_zero_is_no_distress()
{
    // The starting cash equals the month's loss, so the player ends on exactly 0.
    GameFixture f(1'500);
    Company& player = f.player();
    Company& rival = f.add_rival(100'000);
    hold(player, rival, 100);
    f.build(0, 0, FacilityKey::housing, &player); // loses 1,500 a month
    // With two red months already counted, taking 0 as red would bankrupt the player here. Instead
    // the count goes back to 0.
    player.bankruptcy_count = 2;
    // The month's random draws have to be queued before process_month asks for them.
    f.script_calm_economy();
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy holdings(&f.game(), &Game::player_holdings_sold);

    f.game().process_month();

    QCOMPARE(player.cash, 0);
    QCOMPARE(player.bankruptcy_count, 0);
    QVERIFY(!player.is_bankrupt);
    QCOMPARE(player.portfolio.value(&rival), 100);
    QVERIFY(f.game().cell(0, 0).has_facility());
    QCOMPARE(lines.count(), 0);
    QCOMPARE(holdings.count(), 0);
}

void TestDistress::a_forced_share_sale_stops_once_cash_is_no_longer_negative_data()
{
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<int>("sold");
    QTest::addColumn<qint64>("cash_after");

    // The holdings bring in 1,000 and then 5,000. After the first, -500 becomes 500 and the sale
    // stops.
    QTest::newRow("the first holding covers the debt") << -500LL << 1 << 500LL;
    QTest::newRow("the first holding brings cash to exactly 0") << -1'000LL << 1 << 0LL;
    // -1,500 + 1,000 is still -500, so the second holding goes too and cash ends at 4,500.
    // Holdings are sold whole, which is why it can end well above 0.
    QTest::newRow("both holdings are needed") << -1'500LL << 2 << 4'500LL;
    QTest::newRow("everything sold and still short") << -9'000LL << 2 << -3'000LL;
    QTest::newRow("no debt, nothing sold") << 0LL << 0 << 0LL;
}

void TestDistress::a_forced_share_sale_stops_once_cash_is_no_longer_negative()
{
    QFETCH(qint64, cash);
    QFETCH(int, sold);
    QFETCH(qint64, cash_after);

    GameFixture f(cash);
    Company& player = f.player();
    // Worth 10,000 over 1,000 shares gives a price of 10, so 100 shares bring 1,000. The order of
    // the two hold calls below decides which is sold first.
    Company& a = f.add_rival(10'000, u"アルファ"_s);
    Company& b = f.add_rival(50'000, u"ベータ"_s);
    hold(player, a, 100); // worth 1,000
    hold(player, b, 100); // worth 5,000
    // Nothing is scripted, so the empty call list at the end shows that no random value was asked
    // for.
    f.random().set_strict(true);
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy holdings(&f.game(), &Game::player_holdings_sold);

    f.game().auto_sell_stocks(player);

    QCOMPARE(player.cash, cash_after);
    QCOMPARE(player.portfolio.size(), qsizetype(2 - sold));
    QStringList expected;
    if (sold >= 1)
        expected << u"警告: 資金不足により アルファ 株を自動売却 (+$1,000) | red"_s;
    if (sold >= 2)
        expected << u"警告: 資金不足により ベータ 株を自動売却 (+$5,000) | red"_s;
    QCOMPARE(texts(lines), expected);
    // The signal comes once for the whole sale, not once for each holding, and not at all when
    // nothing was sold.
    QCOMPARE(holdings.count(), sold > 0 ? 1 : 0);
    // A sold holding keeps its place on the target's side, at 0.
    QCOMPARE(a.owned_shares.contains(&player), true);
    QCOMPARE(a.owned_shares.value(&player), sold >= 1 ? 0 : 100);
    QCOMPARE(b.owned_shares.value(&player), sold >= 2 ? 0 : 100);
    QCOMPARE(player.portfolio.contains(&b), sold < 2);
    // Neither was a subsidiary: no colour is drawn.
    QCOMPARE(f.random().calls(), QStringList());
    QCOMPARE(a.color, RIVAL_COLORS[1]);
}

void TestDistress::a_holding_in_a_bankrupt_company_sells_for_nothing_and_is_removed()
{
    GameFixture f(-100);
    Company& player = f.player();
    Company& dead = f.add_rival(3'000'000, u"ガンマ"_s);
    Company& alive = f.add_rival(1'000'000, u"デルタ"_s);
    hold(player, dead, 400);
    hold(player, alive, 100);
    dead.is_bankrupt = true;
    // The bankrupt state is set up by hand with the same name suffix that bankrupt_company adds.
    // The update after it is what brings the share price to 0.
    dead.name += u"(倒産)"_s;
    dead.update_assets_and_stock();
    QSignalSpy lines(&f.game(), &Game::log_message);

    f.game().auto_sell_stocks(player);

    // The 400 shares bring nothing, so cash is still -100 and the sale goes on to the next
    // holding: 100 shares at 1,000.
    QCOMPARE(player.cash, -100 + 100'000);
    QVERIFY(!player.portfolio.contains(&dead));
    QVERIFY(!player.portfolio.contains(&alive));
    QCOMPARE(dead.owned_shares.value(&player), 0);
    QCOMPARE(texts(lines),
             (QStringList{u"警告: 資金不足により ガンマ(倒産) 株を自動売却 (+$0) | red"_s,
                          u"警告: 資金不足により デルタ 株を自動売却 (+$100,000) | red"_s}));
}

void TestDistress::a_subsidiary_sold_by_force_becomes_independent_with_a_fresh_colour()
{
    GameFixture f(-1);
    Company& player = f.player();
    Company& child = f.add_rival(20'000);
    Company& plain = f.add_rival(20'000);
    hold(player, child, 600);
    hold(player, plain, 100);
    child.parent_company = &player;
    child.color = u"#4caf50"_s;
    // The 600 shares at 20 bring 12,000 and leave -3,000, so the other holding is sold as well and
    // cash ends at -1,000.
    f.player().cash = -15'000; // both must go
    // The three draws are the red, green and blue parts of the new colour: 100, 150 and 200 are
    // 64, 96 and c8 in hex, giving #6496c8.
    f.random().then_integer(100, 200, 100).then_integer(100, 200, 150).then_integer(100, 200, 200);
    f.random().set_strict(true);

    f.game().auto_sell_stocks(player);

    QCOMPARE(f.random().errors(), QStringList());
    // Only one colour was scripted and all of it was used, so the company that had no parent drew
    // none and kept its own.
    QCOMPARE(f.random().remaining(), 0);
    QVERIFY(child.parent_company == nullptr);
    QCOMPARE(child.color, u"#6496c8"_s);
    QCOMPARE(plain.color, RIVAL_COLORS[2]);
    QCOMPARE(player.cash, -15'000 + 12'000 + 2'000);
}

void TestDistress::a_rivals_forced_share_sale_writes_no_line_and_no_signal()
{
    GameFixture f;
    Company& holder = f.add_rival(-500);
    Company& target = f.add_rival(10'000);
    hold(holder, target, 100);
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy holdings(&f.game(), &Game::player_holdings_sold);

    // The sale itself works as it does for the player: 100 shares at 10 turn -500 into 500. Only
    // the messages are missing.
    f.game().auto_sell_stocks(holder);

    QCOMPARE(holder.cash, 500);
    QVERIFY(holder.portfolio.empty());
    QCOMPARE(lines.count(), 0);
    QCOMPARE(holdings.count(), 0);
}

void TestDistress::forced_share_sales_take_prices_as_they_stand_mid_settlement()
{
    GameFixture f(-1);
    Company& player = f.player();
    Company& target = f.add_rival(150'000, u"ターゲット"_s);
    // The order of the add_rival calls matters: this company must come after the target, so that
    // it settles once the target has its new price.
    Company& later = f.add_rival(-1);
    // The update in the target's own turn replaces this value: 150,000 / 1,000 = 150.
    target.stock_price = 10; // last month's valuation; this month's will be 150
    hold(player, target, 100);
    hold(later, target, 10);
    f.script_calm_economy();
    f.random().set_strict(true);
    QSignalSpy lines(&f.game(), &Game::log_message);

    f.game().process_month();

    // The two results below differ only through the order of settlement: -1 + 100 × 10 = 999 and
    // -1 + 10 × 150 = 1,499.
    QCOMPARE(f.random().errors(), QStringList());
    // The player settles first and sells at last month's price ...
    QCOMPARE(player.cash, 999);
    // ... a company listed after the target sells at this month's.
    QCOMPARE(later.cash, 1'499);
    QCOMPARE(target.stock_price, 150);
    QCOMPARE(texts(lines),
             QStringList{u"警告: 資金不足により ターゲット 株を自動売却 (+$1,000) | red"_s});
    // The sale lifts cash above 0 before the month is judged, so it does not count as a red one.
    QCOMPARE(player.bankruptcy_count, 0);
}

void TestDistress::the_forced_building_sale_goes_in_map_order_data()
{
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<int>("sold");
    QTest::addColumn<qint64>("cash_after");
    QTest::addColumn<QStringList>("log");

    // -1,230,000 + 1,200,000 leaves -30,000, so the farm's 40,000 is needed too and cash ends at
    // 10,000. The housing stays.
    QTest::newRow("stops after the sale that covers the debt")
        << -1'230'000LL << 2 << 10'000LL
        << QStringList{OPENING, u"資産売却: 2件の建物を売却し、$1,240,000 を確保しました。 | orange"_s};
    QTest::newRow("the first sale reaches exactly 0")
        << -1'200'000LL << 1 << 0LL
        << QStringList{OPENING, u"資産売却: 1件の建物を売却し、$1,200,000 を確保しました。 | orange"_s};
    // All three refunds together make 1,290,000. The closing line appears only because cash is
    // still negative after that.
    QTest::newRow("everything sold and still in debt")
        << -5'000'000LL << 3 << -3'710'000LL
        << QStringList{OPENING, u"資産売却: 3件の建物を売却し、$1,290,000 を確保しました。 | orange"_s,
                       CLOSING};
    QTest::newRow("no debt, nothing happens") << 0LL << 0 << 0LL << QStringList();
}

void TestDistress::the_forced_building_sale_goes_in_map_order()
{
    QFETCH(qint64, cash);
    QFETCH(int, sold);
    QFETCH(qint64, cash_after);
    QFETCH(QStringList, log);

    GameFixture f(cash);
    Company& player = f.player();
    Company& rival = f.add_rival(0);
    // Map order, not value: row 0 before row 1, a rival's building is never touched.
    f.build(0, 2, FacilityKey::commercial, &rival, 3);
    // The refund is half the catalogue cost times the level: 800,000 × 3 / 2 = 1,200,000. The two
    // lines below follow the same rule at level 1.
    f.build(0, 5, FacilityKey::factory, &player, 3); // refunds 1,200,000
    f.build(1, 0, FacilityKey::farm, &player, 1);    // refunds 40,000
    f.build(2, 0, FacilityKey::housing, &player, 1); // refunds 50,000
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy changed(&f.game(), &Game::cell_changed);
    QSignalSpy buildings(&f.game(), &Game::player_buildings_sold);

    f.game().emergency_liquidation(player);

    QCOMPARE(player.cash, cash_after);
    QCOMPARE(texts(lines), log);
    // One signal covers the whole sale, whereas cell_changed comes once for each building sold.
    QCOMPARE(buildings.count(), sold > 0 ? 1 : 0);
    // Row and column of the player's buildings in the order they should be sold, in the form
    // cell_changed reports them.
    const QList<QList<QVariant>> order = {{0, 5}, {1, 0}, {2, 0}};
    QCOMPARE(changed.count(), sold);
    for (int i = 0; i < 3; ++i) {
        const QList<QVariant>& at = order[i];
        const Cell& cell = f.game().cell(at[0].toInt(), at[1].toInt());
        if (i < sold) {
            QCOMPARE(changed.at(i), at);
            QVERIFY(!cell.has_facility());
            QVERIFY(cell.owner == nullptr);
            // A sold tile goes back to level 1, whatever level its building had.
            QCOMPARE(cell.level, 1);
        } else {
            QCOMPARE(cell.owner, &player);
        }
    }
    QCOMPARE(f.game().cell(0, 2).owner, &rival);
    QCOMPARE(f.game().cell(0, 2).level, 3);
}

void TestDistress::a_player_without_buildings_gets_only_the_two_red_lines()
{
    GameFixture f(-10);
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy buildings(&f.game(), &Game::player_buildings_sold);
    QSignalSpy changed(&f.game(), &Game::cell_changed);

    f.game().emergency_liquidation(f.player());

    // No orange line stands between the two, as it is written only when at least one building was
    // sold.
    QCOMPARE(texts(lines), (QStringList{OPENING, CLOSING}));
    QCOMPARE(buildings.count(), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(f.player().cash, -10);
}

void TestDistress::a_month_in_the_red_sells_holdings_before_buildings()
{
    GameFixture f(-2'000);
    Company& player = f.player();
    Company& rival = f.add_rival(100'000, u"イプシロン"_s);
    hold(player, rival, 10); // worth 1,000 at last month's price 100
    // Profit 12,500: income 8,000, upkeep 1,000, water -4,500, food +10,000.
    f.build(3, 3, FacilityKey::farm, &player);
    // Replaces the cash given to the fixture. The profit takes it to -7,500 and the shares to
    // -6,500, which is still red, so the farm must go as well.
    player.cash = -20'000;
    f.script_calm_economy();
    QSignalSpy lines(&f.game(), &Game::log_message);

    f.game().process_month();

    // -20,000 + 12,500 profit + 1,000 from the shares + 40,000 from the farm.
    QCOMPARE(player.cash, 33'500);
    QCOMPARE(texts(lines),
             (QStringList{u"警告: 資金不足により イプシロン 株を自動売却 (+$1,000) | red"_s, OPENING,
                          u"資産売却: 1件の建物を売却し、$40,000 を確保しました。 | orange"_s}));
    QCOMPARE(player.bankruptcy_count, 0);
    // The sold farm still counted in this month's valuation.
    QCOMPARE(player.building_assets, 80'000);
    QCOMPARE(player.total_assets, 33'500 + 80'000);
}

void TestDistress::months_in_the_red_count_toward_bankruptcy_data()
{
    QTest::addColumn<qint64>("cash");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("count_after");
    QTest::addColumn<bool>("bankrupt");

    // A lone housing loses 1,500 a month.
    QTest::newRow("a first month in the red") << 1'000LL << 0 << 1 << false;
    QTest::newRow("a second month in the red") << 1'000LL << 1 << 2 << false;
    QTest::newRow("the third month in the red is bankruptcy") << 1'000LL << 2 << 3 << true;
    // 1,500 - 1,500 is exactly 0, which is not red, so the two earlier months are forgotten.
    QTest::newRow("a month ending at exactly 0 resets the count") << 1'500LL << 2 << 0 << false;
    QTest::newRow("a month in the black resets the count") << 10'000LL << 2 << 0 << false;
}

void TestDistress::months_in_the_red_count_toward_bankruptcy()
{
    QFETCH(qint64, cash);
    QFETCH(int, count);
    QFETCH(int, count_after);
    QFETCH(bool, bankrupt);

    GameFixture f;
    Company& rival = f.add_rival(cash, u"ゼータ"_s);
    rival.bankruptcy_count = count;
    f.build(4, 4, FacilityKey::housing, &rival);
    f.script_calm_economy();
    f.random().set_strict(true);

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(rival.bankruptcy_count, count_after);
    QCOMPARE(rival.is_bankrupt, bankrupt);
    // A live rival is worth its cash plus the housing's cost of 100,000. A bankrupt one reports 0
    // although the building still stands.
    QCOMPARE(rival.total_assets, bankrupt ? 0 : rival.cash + 100'000);
}

void TestDistress::three_red_months_in_a_row_bankrupt_a_rival()
{
    GameFixture f;
    Company& rival = f.add_rival(2'000, u"エータ"_s);
    f.build(4, 4, FacilityKey::housing, &rival);
    QSignalSpy bankrupt(&f.game(), &Game::company_bankrupt);
    const QList<int> counts = {0, 1, 2, 3};
    for (int i = 0; i < 4; ++i) {
        // Each call to process_month uses up its scripted draws, so they are queued afresh for
        // every month.
        f.script_calm_economy();
        f.game().process_month();
        // Cash after each month is 500, -1,000, -2,500 and -4,000, so the first month does not
        // count and the fourth is the third red one.
        QCOMPARE(rival.bankruptcy_count, counts[i]);
        QCOMPARE(rival.is_bankrupt, i == 3);
    }
    QCOMPARE(bankrupt.count(), 1);
    // Only the housing's losses show in the cash: a rival's building is not sold to cover its
    // debt, unlike the player's.
    QCOMPARE(rival.cash, 2'000 - 4 * 1'500);
    // Bankruptcy is final: later months skip it.
    f.script_calm_economy();
    f.game().process_month();
    QVERIFY(rival.is_bankrupt);
    QCOMPARE(rival.cash, -4'000);
    QCOMPARE(bankrupt.count(), 1);
}

void TestDistress::bankruptcy_frees_the_tiles_and_keeps_the_buildings()
{
    GameFixture f;
    Company& rival = f.add_rival(-5, u"シータ"_s);
    Company& other = f.add_rival(0);
    f.build(1, 1, FacilityKey::factory, &rival, 3);
    f.build(2, 2, FacilityKey::farm, &rival, 2);
    f.build(3, 3, FacilityKey::farm, &other, 2);
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy map(&f.game(), &Game::map_changed);
    QSignalSpy bankrupt(&f.game(), &Game::company_bankrupt);
    QSignalSpy player_bankrupt(&f.game(), &Game::player_bankrupt);

    // Called directly, so neither the cash nor the count of red months plays a part in the result.
    f.game().bankrupt_company(rival);

    QVERIFY(rival.is_bankrupt);
    QCOMPARE(rival.name, u"シータ(倒産)"_s);
    QCOMPARE(rival.color, u"#999"_s);
    QCOMPARE(rival.cash, -5);
    QVERIFY(f.game().cell(1, 1).owner == nullptr);
    // Unlike a forced sale, which clears the tile and resets its level, bankruptcy takes away only
    // the owner.
    QCOMPARE(f.game().cell(1, 1).facility_key, FacilityKey::factory);
    QCOMPARE(f.game().cell(1, 1).level, 3);
    QCOMPARE(f.game().cell(2, 2).level, 2);
    QCOMPARE(f.game().cell(3, 3).owner, &other);
    // The line already shows the suffix, so the name has to be changed before it is written.
    QCOMPARE(texts(lines), QStringList{u"シータ(倒産) が倒産しました。 | red"_s});
    // One map_changed covers both freed tiles.
    QCOMPARE(map.count(), 1);
    QCOMPARE(bankrupt.count(), 1);
    QCOMPARE(bankrupt.at(0).at(0).value<Company*>(), &rival);
    QCOMPARE(player_bankrupt.count(), 0);
}

void TestDistress::a_company_without_tiles_goes_bankrupt_without_a_map_change()
{
    GameFixture f;
    Company& rival = f.add_rival(-5);
    QSignalSpy map(&f.game(), &Game::map_changed);
    f.game().bankrupt_company(rival);
    QVERIFY(rival.is_bankrupt);
    // The signal depends on a tile really losing its owner, not on the bankruptcy itself.
    QCOMPARE(map.count(), 0);
}

void TestDistress::the_players_bankruptcy_is_signalled_and_the_month_goes_on()
{
    GameFixture f(-10'000);
    Company& player = f.player();
    // The player has nothing to sell, so this month ends as the third red one and brings
    // bankruptcy.
    player.bankruptcy_count = 2;
    Company& rival = f.add_rival(300'000);
    f.build(5, 5, FacilityKey::solar, &rival);
    f.script_calm_economy();
    // The rival after the player still settles and takes its turn.
    f.random().then_real01(0.9).then_integer(0, 39, 7).then_integer(0, 39, 8).then_integer(0, 5, 1);
    f.random().set_strict(true);
    QSignalSpy lines(&f.game(), &Game::log_message);
    QSignalSpy player_bankrupt(&f.game(), &Game::player_bankrupt);
    QSignalSpy bankrupt(&f.game(), &Game::company_bankrupt);
    bool rival_settled_after = false;
    // The lambda runs while process_month is still at work. The rival's cash being unchanged at
    // that moment proves that the player was dealt with first.
    connect(&f.game(), &Game::player_bankrupt, this,
            [&] { rival_settled_after = rival.cash == 300'000; });

    f.game().process_month();

    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(f.random().remaining(), 0);
    QVERIFY(player.is_bankrupt);
    QCOMPARE(player_bankrupt.count(), 1);
    QCOMPARE(bankrupt.count(), 1);
    QVERIFY(rival_settled_after);
    QCOMPARE(texts(lines), (QStringList{OPENING, CLOSING,
                                        u"プレイヤー商事(倒産) が倒産しました。 | red"_s}));
    QCOMPARE(player.total_assets, 0);
    QCOMPARE(player.stock_price, 0);
    QCOMPARE(rival.monthly_sales, 40'000);
    QCOMPARE(f.game().cell(7, 8).facility_key, FacilityKey::commercial);
    // Solar sales of 40,000 less 5,000 upkeep raise 300,000 to 335,000, and the commercial
    // building then costs 300,000.
    QCOMPARE(rival.cash, 335'000 - 300'000);
}

QTEST_GUILESS_MAIN(TestDistress)
#include "test_distress.moc"
