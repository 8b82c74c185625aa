/*
 * Checks the rules by which a game is won and the texts that report progress towards that. The
 * tests build a game, write assets, sales, year or ownership straight into the model and ask the
 * victory functions for a verdict, so no month is simulated. victory::check also records what it
 * has announced in victory_flags and is_perfect_clear. Because of that state the order of calls
 * matters: a second check on the same game can answer differently from the first.
 */
#include "model/game.h"
#include "actions/victory.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A new game with a fixed seed; tests then set the figures they need by hand.
std::unique_ptr<Game> new_game()
{
    return std::make_unique<Game>(u"株式会社Velk"_s, 2'000'000, std::make_unique<Random>(11));
}

// Replaces the figure for one facility type rather than adding to it, so a second call with the
// same key keeps the last value.
void set_sales(Company& c, FacilityKey key, Money sales)
{
    c.current_year_sales_by_type[size_t(index_of(key))] = sales;
}

// Turns every rival into a subsidiary or a bankrupt company.
void leave_no_independent(Game& g)
{
    // Starts at 1 because entry 0 is the player's own company, which must not become its own
    // subsidiary.
    for (size_t i = 1; i < g.companies.size(); ++i) {
        // With 19 rivals, the odd entries 1 to 19 give ten subsidiaries and the even entries 2 to
        // 18 nine bankrupt companies, so both ways of losing independence are in play. Earlier
        // states are not cleared; a company may end up as both.
        if (i % 2)
            g.companies[i]->parent_company = g.player_company;
        else
            g.companies[i]->is_bankrupt = true;
    }
}

// Sets up what a month needs to meet condition 0 (assets), 1 (monopoly) or 2 (industry).
void reach(Game& g, int condition)
{
    switch (condition) {
    case 0:
        g.player_company->total_assets = VICTORY_ASSET_GOAL;
        break;
    case 1:
        leave_no_independent(g);
        break;
    default:
        // The industry lead is judged from 2035 on; with the same sales in 2034 it would still be
        // pending, as the progress rows show.
        g.year = 2035;
        set_sales(*g.player_company, FacilityKey::farm, 10);
        // A second led industry makes the announcement join two names with a comma.
        set_sales(*g.player_company, FacilityKey::solar, 10);
        break;
    }
}
}

// Qt Test runs each private slot as a test. A slot whose name ends in _data fills the table for
// the slot of the same name, which then runs once per row.
class TestVictory : public QObject {
    Q_OBJECT
private slots:
    void led_industries_follow_the_sales_comparison_data();
    void led_industries_follow_the_sales_comparison();
    void led_industries_come_in_catalogue_order();
    void independent_companies_exclude_player_bankrupt_and_subsidiaries();
    void building_count_counts_only_the_players_own_tiles();
    void subsidiaries_come_in_list_order_bankrupt_included();
    void progress_texts_and_tones_data();
    void progress_texts_and_tones();
    void each_condition_is_announced_once_data();
    void each_condition_is_announced_once();
    void two_conditions_in_one_month_give_the_later_title();
    void the_third_condition_gives_the_perfect_clear_once();
    void the_perfect_clear_follows_whichever_condition_comes_last_data();
    void the_perfect_clear_follows_whichever_condition_comes_last();
    void the_announcement_text_adds_the_closing_question();
    void a_bankrupt_player_is_announced_nothing();
};

void TestVictory::led_industries_follow_the_sales_comparison_data()
{
    QTest::addColumn<qint64>("player_sales");
    QTest::addColumn<qint64>("rival_sales");
    QTest::addColumn<bool>("rival_is_subsidiary");
    QTest::addColumn<bool>("rival_is_bankrupt");
    QTest::addColumn<bool>("led");
    QTest::newRow("more than the rival") << 500LL << 400LL << false << false << true;
    // An equal rival does not take the lead: 500 against 500 stays with the player, while 501 in
    // the next row wins.
    QTest::newRow("tie goes to the player") << 500LL << 500LL << false << false << true;
    QTest::newRow("rival sold more") << 500LL << 501LL << false << false << false;
    // A subsidiary's sales are not added to the player's. Its 900 beats the player's 500 just as
    // an independent rival's would.
    QTest::newRow("subsidiary with more sales takes the lead") << 500LL << 900LL << true << false << false;
    QTest::newRow("bankrupt rival does not count") << 500LL << 900LL << false << true << true;
    // By the tie rule 0 against 0 would go to the player, so a lead also needs sales above zero.
    QTest::newRow("no player sales, nobody sold") << 0LL << 0LL << false << false << false;
}

void TestVictory::led_industries_follow_the_sales_comparison()
{
    QFETCH(qint64, player_sales);
    QFETCH(qint64, rival_sales);
    QFETCH(bool, rival_is_subsidiary);
    QFETCH(bool, rival_is_bankrupt);
    auto g = new_game();
    Company& rival = *g->companies[3];
    set_sales(*g->player_company, FacilityKey::farm, player_sales);
    set_sales(rival, FacilityKey::farm, rival_sales);
    if (rival_is_subsidiary)
        rival.parent_company = g->player_company;
    rival.is_bankrupt = rival_is_bankrupt;
    QFETCH(bool, led);
    // Looks for the farming label alone, so the other industries have no say in the result.
    QCOMPARE(victory::led_industries(*g).contains(u"農業"_s), led);
}

void TestVictory::led_industries_come_in_catalogue_order()
{
    auto g = new_game();
    Company& p = *g->player_company;
    // Waterworks is entered before housing but its industry is expected after it, so the order of
    // the result cannot come from the order of entry.
    set_sales(p, FacilityKey::waterworks, 10);
    set_sales(p, FacilityKey::housing, 10);
    set_sales(p, FacilityKey::wind, 10); // energy = solar + wind
    // Sales are compared per industry, not per facility. On wind alone the player would lead 10 to
    // 6, but the rival's solar and wind add up to 12.
    set_sales(*g->companies[1], FacilityKey::solar, 6);
    set_sales(*g->companies[1], FacilityKey::wind, 6); // 12 > 10: energy lost
    QCOMPARE(victory::led_industries(*g), (QStringList{u"不動産"_s, u"インフラ"_s}));
}

void TestVictory::independent_companies_exclude_player_bankrupt_and_subsidiaries()
{
    auto g = new_game();
    QCOMPARE(victory::independent_count(*g), 19);
    g->companies[1]->is_bankrupt = true;
    g->companies[2]->parent_company = g->player_company;
    // 19 rivals less one bankrupt and one subsidiary leave 17.
    QCOMPARE(victory::independent_count(*g), 17);
    leave_no_independent(*g);
    QCOMPARE(victory::independent_count(*g), 0);
}

void TestVictory::building_count_counts_only_the_players_own_tiles()
{
    auto g = new_game();
    Company* sub = g->companies[2].get();
    sub->parent_company = g->player_company;
    g->cell(0, 0).set_facility(FacilityKey::housing, g->player_company);
    // Counts as one building despite the 3 passed here. With the housing tile that makes 2; the
    // subsidiary's tile and the one without an owner add nothing.
    g->cell(0, 1).set_facility(FacilityKey::farm, g->player_company, 3);
    g->cell(0, 2).set_facility(FacilityKey::farm, sub);
    g->cell(0, 3).set_facility(FacilityKey::farm, nullptr);
    QCOMPARE(victory::building_count(*g), 2);
}

void TestVictory::subsidiaries_come_in_list_order_bankrupt_included()
{
    auto g = new_game();
    // Company 7 is taken over before company 3, yet 3 must come first. Bankruptcy does not drop a
    // subsidiary from this list, whereas independent_count leaves bankrupt companies out.
    g->companies[7]->parent_company = g->player_company;
    g->companies[3]->parent_company = g->player_company;
    g->companies[3]->is_bankrupt = true;
    QCOMPARE(victory::subsidiaries(*g),
             (QList<Company*>{g->companies[3].get(), g->companies[7].get()}));
}

void TestVictory::progress_texts_and_tones_data()
{
    QTest::addColumn<qint64>("assets");
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("monopoly");
    QTest::addColumn<bool>("player_leads");
    QTest::addColumn<QString>("assets_text");
    QTest::addColumn<int>("assets_tone");
    QTest::addColumn<QString>("monopoly_text");
    QTest::addColumn<int>("monopoly_tone");
    QTest::addColumn<QString>("industry_text");
    QTest::addColumn<int>("industry_tone");
    const int plain = int(victory::Tone::plain), reached = int(victory::Tone::reached),
              pending = int(victory::Tone::pending);
    QTest::newRow("start") << 2'000'000LL << 2025 << false << false
        << u"💰 総資産: $2,000,000 / $1B"_s << plain << u"⚔️ 独立企業: 19社"_s << plain
        << u"👑 産業首位: (10年後に判定)"_s << pending;
    // Meeting the goal exactly is enough: 1,000,000,000 is reached, 999,999,999 in the next row is
    // not. The player already leads farming here, but that does not show before 2035.
    QTest::newRow("goal exactly, monopoly, 2034 still pending") << 1'000'000'000LL << 2034 << true << true
        << u"💰 総資産: $1,000,000,000 / $1B"_s << reached << u"⚔️ 独立企業: 0社"_s << reached
        << u"👑 産業首位: (10年後に判定)"_s << pending;
    QTest::newRow("2035 with nothing led") << 999'999'999LL << 2035 << false << false
        << u"💰 総資産: $999,999,999 / $1B"_s << plain << u"⚔️ 独立企業: 19社"_s << plain
        << u"👑 産業首位: なし"_s << plain;
    QTest::newRow("2035 leading farming") << 5LL << 2035 << false << true
        << u"💰 総資産: $5 / $1B"_s << plain << u"⚔️ 独立企業: 19社"_s << plain
        << u"👑 産業首位: 農業"_s << reached;
}

void TestVictory::progress_texts_and_tones()
{
    QFETCH(qint64, assets);
    QFETCH(int, year);
    QFETCH(bool, monopoly);
    QFETCH(bool, player_leads);
    auto g = new_game();
    g->player_company->total_assets = assets;
    g->year = year;
    if (monopoly)
        leave_no_independent(*g);
    if (player_leads)
        set_sales(*g->player_company, FacilityKey::farm, 100);
    const std::vector<victory::Indicator> strip = victory::progress(*g);
    // Guards the indexing below, since QCOMPARE leaves the function when it fails. The order is
    // fixed: assets, monopoly, industry.
    QCOMPARE(strip.size(), size_t(3));
    QTEST(strip[0].text, "assets_text");
    QTEST(int(strip[0].tone), "assets_tone");
    QTEST(strip[1].text, "monopoly_text");
    QTEST(int(strip[1].tone), "monopoly_tone");
    QTEST(strip[2].text, "industry_text");
    QTEST(int(strip[2].tone), "industry_tone");
}

void TestVictory::each_condition_is_announced_once_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::newRow("assets") << 0 << u"達成: 資産王"_s
        << u"総資産 $1,000,000,000 を達成しました！\n世界有数の巨大企業へと成長しました。"_s;
    QTest::newRow("monopoly") << 1 << u"達成: 支配者"_s
        << u"全企業を完全制覇しました！\nこの地域の経済は完全にあなたのものです。"_s;
    QTest::newRow("industry") << 2 << u"達成: 業界のドン"_s
        << u"農業,エネルギー 業界で売上シェアNo.1を達成しました！\n業界のリーダーとしての地位を確立しました。"_s;
}

void TestVictory::each_condition_is_announced_once()
{
    QFETCH(int, condition);
    auto g = new_game();
    // A fresh game meets no condition, so whatever the next check announces is due to reach().
    QVERIFY(!victory::check(*g).any);
    reach(*g, condition);
    const victory::Announcement first = victory::check(*g);
    QVERIFY(first.any);
    QTEST(first.title, "title");
    QTEST(first.message, "message");
    QVERIFY(!victory::check(*g).any); // the flag stays set; never announced again
    QVERIFY(!g->is_perfect_clear);
}

void TestVictory::two_conditions_in_one_month_give_the_later_title()
{
    auto g = new_game();
    // Both conditions come true before a single check. Both flags are set, but there is one
    // announcement, and monopoly, the later of the two, gives its title.
    g->player_company->total_assets = 2'000'000'000;
    leave_no_independent(*g);
    const victory::Announcement a = victory::check(*g);
    QCOMPARE(a.title, u"達成: 支配者"_s);
    QVERIFY(g->victory_flags.assets && g->victory_flags.monopoly && !g->victory_flags.industry);
}

void TestVictory::the_third_condition_gives_the_perfect_clear_once()
{
    auto g = new_game();
    // The flags stand for announcements of earlier months. The game itself meets neither condition
    // now, so the perfect clear has to count the flags, not the present figures.
    g->victory_flags.assets = true;
    g->victory_flags.monopoly = true;
    g->year = 2036;
    // A single unit of sales leads the industry when no rival has sold anything.
    set_sales(*g->player_company, FacilityKey::housing, 1);
    const victory::Announcement a = victory::check(*g);
    QCOMPARE(a.title, u"完全制覇！！"_s);
    QCOMPARE(a.message, u"すべての勝利条件を達成しました！\nあなたは伝説の経営者です。"_s);
    QVERIFY(g->is_perfect_clear);
    QVERIFY(!victory::check(*g).any);
}

void TestVictory::the_perfect_clear_follows_whichever_condition_comes_last_data()
{
    QTest::addColumn<int>("last");
    QTest::newRow("assets last") << 0;
    QTest::newRow("monopoly last") << 1;
    QTest::newRow("industry last") << 2;
}

void TestVictory::the_perfect_clear_follows_whichever_condition_comes_last()
{
    QFETCH(int, last);
    auto g = new_game();
    // Sets the two flags other than the one under test: last = 1 gives {true, false, true}, in the
    // order assets, monopoly, industry. reach() then supplies the missing one.
    g->victory_flags = {last != 0, last != 1, last != 2};
    reach(*g, last);
    const victory::Announcement a = victory::check(*g);
    QCOMPARE(a.title, u"完全制覇！！"_s);
    QCOMPARE(g->victory_flags, (VictoryFlags{true, true, true}));
    QVERIFY(g->is_perfect_clear);
}

void TestVictory::the_announcement_text_adds_the_closing_question()
{
    victory::Announcement a;
    a.message = u"全企業を完全制覇しました！"_s;
    QCOMPARE(victory::announcement_text(a),
             u"全企業を完全制覇しました！\n\nおめでとうございます！\nどうしますか？"_s);
}

void TestVictory::a_bankrupt_player_is_announced_nothing()
{
    auto g = new_game();
    leave_no_independent(*g);
    // The monopoly is complete, but a bankrupt player gets no announcement, and the flag must stay
    // clear as well.
    g->player_company->is_bankrupt = true;
    QVERIFY(!victory::check(*g).any);
    QVERIFY(!g->victory_flags.monopoly);
}

// No widgets are used, so the tests run without a GUI application or a display.
QTEST_GUILESS_MAIN(TestVictory)
#include "test_victory.moc"
