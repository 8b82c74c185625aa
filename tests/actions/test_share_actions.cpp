/*
 * Checks how the player buys lots of a company's shares, sells a whole holding and founds a
 * subsidiary. Fixture builds the game on a scripted random source, so a test can lay down the
 * draws an action should make and look at the record of calls afterwards. Purchases and sales pass
 * through query and execute, with happen changing the state in between and a Ledger compared to
 * show that a refusal moved nothing. Shares are booked twice, in the holder's portfolio and in the
 * target's owned_shares, and a change to the trading code has to keep the two in step.
 */
#include "model/game.h"
#include "model/game_limits.h"
#include "actions/action_messages.h"
#include "actions/buy_lot_action.h"
#include "actions/found_subsidiary_action.h"
#include "save/save_encoder.h"
#include "save/save_state.h"
#include "actions/sell_holding_action.h"
#include "scripted_random.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ActionStatus)

namespace {
// A game whose random source the test scripts from here on; the set-up draws are spent.
struct Fixture {
    // Borrowed from the game, which owns the source; valid only while game lives.
    ScriptedRandom* random = nullptr;
    std::unique_ptr<Game> game;

    explicit Fixture(Money player_cash)
    {
        auto source = std::make_unique<ScriptedRandom>(11);
        // The raw pointer has to be taken before the move below, which leaves source empty.
        random = source.get();
        game = std::make_unique<Game>(u"プレイヤー社"_s, player_cash, std::move(source));
        // Building the game has already used the source. Without this the tests that expect an
        // empty call record would see the set-up draws.
        random->clear_calls();
        // Comes after the set-up, whose draws no test has scripted. Tests that do not care about
        // the draws switch it off again.
        random->set_strict(true);
    }

    Company* player() const { return game->player_company; }
    // Indexes the full company list without a bounds check; the tests pass 1 to 9.
    Company* rival(int i) const { return game->companies[size_t(i)].get(); }
};

// Makes a new action for each lot, so no quote is carried from one lot to the next. The player
// needs cash for all of them. A failing QVERIFY leaves just this helper: the failure is recorded,
// but the calling test runs on.
void buy_lots(Game& game, Company* target, int lots)
{
    for (int i = 0; i < lots; ++i)
        QVERIFY(BuyLotAction(game, target).execute().ok());
}

// Copies the companies out in the order the portfolio yields them, so that a test can compare the
// order as well as the contents.
std::vector<Company*> portfolio_order(const Company& holder)
{
    std::vector<Company*> order;
    for (const auto& [target, count] : holder.portfolio)
        order.push_back(target);
    return order;
}

// What a month that passed while the question was open did.
enum class Meanwhile { nothing, holding_sold_by_force, target_bankrupt, player_bankrupt,
                       price_changed };

void happen(Fixture& f, Company* target, Meanwhile what)
{
    switch (what) {
    case Meanwhile::nothing:
        break;
    case Meanwhile::holding_sold_by_force:
        // As the forced share sale leaves it: the player is paid, the holding ends.
        f.player()->cash += target->stock_price * target->owned_shares.value(f.player());
        // The payment above reads this count, so it has to come before the count is cleared. The
        // entry is set to 0 and not removed, which is also how SellHoldingAction leaves it.
        target->owned_shares.set(f.player(), 0);
        f.player()->portfolio.remove(target);
        target->parent_company = nullptr;
        break;
    case Meanwhile::target_bankrupt:
        // The name and the valuation change along with the flag. The share price may move as well,
        // so a row that expects target_bankrupt also shows that bankruptcy is told ahead of a
        // moved price.
        target->is_bankrupt = true;
        target->name += u"(倒産)"_s;
        target->update_assets_and_stock();
        break;
    case Meanwhile::player_bankrupt:
        f.player()->is_bankrupt = true;
        break;
    case Meanwhile::price_changed:
        // The holding stays as it was, so the price is the one thing that differs from the quote.
        target->stock_price *= 2;
        break;
    }
}

// What a purchase or a sale could touch on either side, compared as a whole. Both share records
// are included because they are kept separately, and the colour because a sale draws a new one.
struct Ledger {
    Money player_cash;
    Money target_cash;
    Holdings player_portfolio;
    Holdings target_owned;
    Company* parent;
    QString color;
    bool operator==(const Ledger&) const = default;
};

Ledger ledger(const Company* player, const Company* target)
{
    // The values go in by position and must follow the field order of Ledger. The two cash amounts
    // have the same type, and so do the two holdings, so a swapped pair would still compile.
    return {player->cash, target->cash, player->portfolio, target->owned_shares,
            target->parent_company, target->color};
}
}
Q_DECLARE_METATYPE(Meanwhile)

class TestShareActions : public QObject {
    Q_OBJECT
private slots:
    void lots_cross_the_subsidiary_and_full_control_thresholds_data();
    void lots_cross_the_subsidiary_and_full_control_thresholds();
    void a_purchase_at_the_exact_price_leaves_zero_and_moves_nothing_else();
    void a_purchase_pays_only_the_price_of_the_latest_question();
    void a_purchase_with_too_little_cash_changes_nothing();
    void no_lot_beyond_every_share_and_none_of_a_bankrupt_or_of_oneself();
    void a_purchase_answered_after_a_month_data();
    void a_purchase_answered_after_a_month();

    void selling_pays_the_gain_ends_the_holding_and_draws_a_fresh_colour_data();
    void selling_pays_the_gain_ends_the_holding_and_draws_a_fresh_colour();
    void a_holding_sold_and_bought_again_stands_last_in_the_portfolio();
    void nothing_to_sell_without_shares();
    void a_sale_answered_after_a_month_data();
    void a_sale_answered_after_a_month();

    void founding_draws_colour_then_starting_cash_and_appends_the_company();
    void founding_with_the_whole_cash_leaves_zero();
    void founding_needs_the_capital_at_the_moment_of_the_answer();
    void founding_is_refused_once_the_player_went_bankrupt();
    void founding_refuses_capital_below_the_least_whatever_asks();
    void founding_stops_at_the_most_companies_a_save_holds_and_the_game_still_saves();
};

// A lot is 100 shares or 10 percent, which makes 1000 shares in all. Control begins above half:
// five lots give 50.0 and no parent, six give 60.0. The two middle flags mark the lot that crosses
// a line, so the seventh has became_subsidiary false although the company still is a subsidiary.
void TestShareActions::lots_cross_the_subsidiary_and_full_control_thresholds_data()
{
    QTest::addColumn<int>("lots");
    QTest::addColumn<double>("stake");
    QTest::addColumn<bool>("became_subsidiary");
    QTest::addColumn<bool>("fully_controlled");
    QTest::addColumn<bool>("subsidiary");
    QTest::newRow("first lot") << 1 << 10.0 << false << false << false;
    QTest::newRow("fifth lot: exactly half") << 5 << 50.0 << false << false << false;
    QTest::newRow("sixth lot: a subsidiary") << 6 << 60.0 << true << false << true;
    QTest::newRow("seventh lot: already one") << 7 << 70.0 << false << false << true;
    QTest::newRow("tenth lot: full control") << 10 << 100.0 << false << true << true;
}

void TestShareActions::lots_cross_the_subsidiary_and_full_control_thresholds()
{
    QFETCH(int, lots);
    Fixture f(1'000'000'000);
    Company* target = f.rival(3);
    // Stops one lot short, so the purchase examined below is the one that reaches the row's stake.
    // For the first lot this buys nothing.
    buy_lots(*f.game, target, lots - 1);

    const ActionResult bought = BuyLotAction(*f.game, target).execute();
    QCOMPARE(bought.status, ActionStatus::done);
    QCOMPARE(bought.held, lots * 100);
    QTEST(bought.stake, "stake");
    QTEST(bought.became_subsidiary, "became_subsidiary");
    QTEST(bought.fully_controlled, "fully_controlled");
    QTEST(target->parent_company == f.player(), "subsidiary");
    QCOMPARE(target->owned_shares.value(f.player()), lots * 100);
    QCOMPARE(f.player()->portfolio.value(target), lots * 100);
    // A purchase makes no random draw, while a sale draws a colour.
    QVERIFY(f.random->calls().isEmpty());
}

void TestShareActions::a_purchase_at_the_exact_price_leaves_zero_and_moves_nothing_else()
{
    Fixture f(0);
    Company* target = f.rival(1);
    // The share price is known only once the game exists, so the player starts with 0 and then
    // gets exactly the price of one lot, 100 shares.
    f.player()->cash = target->stock_price * 100;
    const Money target_cash = target->cash;
    const Money assets = f.player()->total_assets;

    QVERIFY(BuyLotAction(*f.game, target).execute().ok());
    QCOMPARE(f.player()->cash, 0);
    // The target is not credited with the price. Its cash stays the same, unlike that of an owner
    // whose building is taken over.
    QCOMPARE(target->cash, target_cash);
    QCOMPARE(f.player()->total_assets, assets); // valued at the next month
}

void TestShareActions::a_purchase_pays_only_the_price_of_the_latest_question()
{
    Fixture f(100'000'000);
    Company* target = f.rival(2);
    target->stock_price = 4'000;
    BuyLotAction buy(*f.game, target);
    QCOMPARE(buy.query().price, 400'000);
    target->stock_price = 9'000; // a month passed while the question was open
    // The player could easily pay the new 9'000 * 100 = 900'000, so what stops the purchase is
    // that the price differs from the 400'000 last quoted.
    QCOMPARE(buy.execute().status, ActionStatus::price_moved);
    QCOMPARE(buy.execute().status, ActionStatus::price_moved); // still not without a new quote
    QCOMPARE(f.player()->cash, 100'000'000);
    // Asking again on the same object replaces the old quote, after which execute goes through. A
    // refused execute does not renew it.
    QCOMPARE(buy.query().price, 900'000);
    QCOMPARE(buy.execute().price, 900'000);
    QCOMPARE(f.player()->cash, 100'000'000 - 900'000);
}

void TestShareActions::a_purchase_with_too_little_cash_changes_nothing()
{
    Fixture f(0);
    Company* target = f.rival(1);
    // One unit below the price of a lot, the nearest miss.
    f.player()->cash = target->stock_price * 100 - 1;
    const Ledger before = ledger(f.player(), target);
    BuyLotAction buy(*f.game, target);
    QCOMPARE(buy.query().status, ActionStatus::done); // cash is tested after the answer
    QCOMPARE(buy.execute().status, ActionStatus::too_little_money);
    QCOMPARE(ledger(f.player(), target), before);
}

void TestShareActions::no_lot_beyond_every_share_and_none_of_a_bankrupt_or_of_oneself()
{
    Fixture f(1'000'000'000);
    Company* target = f.rival(4);
    // Ten lots of 100 are all 1000 shares, so the lot tried below would be the eleventh.
    buy_lots(*f.game, target, 10);
    const Ledger full = ledger(f.player(), target);
    QCOMPARE(BuyLotAction(*f.game, target).execute().status, ActionStatus::not_allowed);
    QCOMPARE(ledger(f.player(), target), full);

    f.rival(5)->is_bankrupt = true;
    QCOMPARE(BuyLotAction(*f.game, f.rival(5)).query().status, ActionStatus::target_bankrupt);
    QCOMPARE(BuyLotAction(*f.game, f.player()).query().status, ActionStatus::not_allowed);
}

// The rows start from 500 shares, so a plain purchase ends at 600. After a forced sale the count
// is back at 0, yet the purchase still goes ahead and ends at 100: the quote is bound to the price
// and not to the number of shares held.
void TestShareActions::a_purchase_answered_after_a_month_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<ActionStatus>("expected");
    QTest::addColumn<int>("held_after");
    QTest::newRow("nothing happened") << Meanwhile::nothing << ActionStatus::done << 600;
    QTest::newRow("price moved: nothing bought at the old price")
        << Meanwhile::price_changed << ActionStatus::price_moved << 500;
    QTest::newRow("the holding was sold by force: a fresh lot")
        << Meanwhile::holding_sold_by_force << ActionStatus::done << 100;
    QTest::newRow("the target went bankrupt") << Meanwhile::target_bankrupt
                                              << ActionStatus::target_bankrupt << 500;
    QTest::newRow("the player went bankrupt") << Meanwhile::player_bankrupt
                                              << ActionStatus::player_bankrupt << 500;
}

void TestShareActions::a_purchase_answered_after_a_month()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(ActionStatus, expected);
    Fixture f(1'000'000'000);
    Company* target = f.rival(6);
    buy_lots(*f.game, target, 5);

    BuyLotAction buy(*f.game, target);
    const ActionResult quote = buy.query();
    QCOMPARE(quote.status, ActionStatus::done);
    QCOMPARE(quote.held, 500);
    happen(f, target, meanwhile);
    // Taken after happen, so the proceeds of a forced sale are already in the cash that the checks
    // below start from.
    const Ledger before = ledger(f.player(), target);

    QCOMPARE(buy.execute().status, expected);
    QTEST(target->owned_shares.value(f.player()), "held_after");
    if (expected != ActionStatus::done) {
        QCOMPARE(ledger(f.player(), target), before);
    } else {
        QCOMPARE(f.player()->cash, before.player_cash - quote.price);
        QCOMPARE(f.player()->portfolio.value(target), target->owned_shares.value(f.player()));
    }
}

// One lot leaves the target independent, six make it a subsidiary and ten give full control. The
// sale has to end the same way whether or not there was a parent link to undo.
void TestShareActions::selling_pays_the_gain_ends_the_holding_and_draws_a_fresh_colour_data()
{
    QTest::addColumn<int>("lots");
    QTest::newRow("an independent holding of 100") << 1;
    QTest::newRow("a subsidiary of 600") << 6;
    QTest::newRow("full control") << 10;
}

void TestShareActions::selling_pays_the_gain_ends_the_holding_and_draws_a_fresh_colour()
{
    QFETCH(int, lots);
    Fixture f(1'000'000'000);
    Company* target = f.rival(7);
    Company* other = f.rival(8);
    buy_lots(*f.game, target, lots);
    // A second holding that has to outlast the sale of the first; the last check looks for its 100
    // shares.
    buy_lots(*f.game, other, 1);
    // Set after the purchases, so the gain has to come from the present price and not from what
    // was paid. Six lots give 3'456 * 600 = 2'073'600.
    target->stock_price = 3'456;
    const Money cash = f.player()->cash;
    const Money target_cash = target->cash;

    SellHoldingAction sell(*f.game, target);
    const ActionResult quote = sell.query();
    QCOMPARE(quote.status, ActionStatus::done);
    QCOMPARE(quote.held, lots * 100);
    QCOMPARE(quote.gain, 3'456LL * lots * 100);
    // Asking draws nothing. The colour is drawn when the sale is carried out, so a question alone
    // does not shift the random sequence.
    QVERIFY(f.random->calls().isEmpty());

    // Red, green and blue in that order: 100, 150 and 200 are 64, 96 and c8 in hexadecimal, which
    // gives the #6496c8 checked below.
    f.random->then_integer(100, 200, 100).then_integer(100, 200, 150).then_integer(100, 200, 200);
    QCOMPARE(sell.execute().status, ActionStatus::done);
    QCOMPARE(f.random->errors(), QStringList());
    // A scripted draw that was not made would be left over here, so this catches a missing draw
    // where errors catches a mismatched one.
    QCOMPARE(f.random->remaining(), 0);
    QCOMPARE(target->color, u"#6496c8"_s);
    QCOMPARE(f.player()->cash, cash + quote.gain);
    // The gain is not taken out of the target's own cash.
    QCOMPARE(target->cash, target_cash);
    QVERIFY(target->parent_company == nullptr);
    // The owner side keeps its entry at 0; the holder side drops it.
    QVERIFY(target->owned_shares.contains(f.player()));
    QCOMPARE(target->owned_shares.value(f.player()), 0);
    QVERIFY(!f.player()->portfolio.contains(target));
    QCOMPARE(f.player()->portfolio.value(other), 100);
}

void TestShareActions::a_holding_sold_and_bought_again_stands_last_in_the_portfolio()
{
    Fixture f(1'000'000'000);
    // The sale below draws a colour that this test has no interest in scripting.
    f.random->set_strict(false);
    Company* a = f.rival(1);
    Company* b = f.rival(2);
    buy_lots(*f.game, a, 2);
    buy_lots(*f.game, b, 1);
    QVERIFY(SellHoldingAction(*f.game, a).execute().ok());
    buy_lots(*f.game, a, 1);
    // The first company was bought first, so an entry merely set to 0 and filled again would still
    // stand in front. Coming second shows that it was dropped and added anew.
    QCOMPARE(portfolio_order(*f.player()), (std::vector<Company*>{b, a}));
    QCOMPARE(f.player()->portfolio.value(a), 100);
    QCOMPARE(a->owned_shares.value(f.player()), 100);
    // On the target's side the entry left at 0 is used again, so the same holder does not appear
    // twice.
    QCOMPARE(a->owned_shares.size(), 1);
}

void TestShareActions::nothing_to_sell_without_shares()
{
    Fixture f(1'000'000);
    // There was no holding to begin with, hence not_allowed. The status gone is for a holding that
    // a question showed and that has ended since.
    QCOMPARE(SellHoldingAction(*f.game, f.rival(1)).execute().status, ActionStatus::not_allowed);
    QCOMPARE(SellHoldingAction(*f.game, f.player()).query().status, ActionStatus::not_allowed);
    QCOMPARE(f.player()->cash, 1'000'000);
    QVERIFY(f.random->calls().isEmpty());
}

// A forced sale stops the sale but not a purchase: the player has already been paid for the shares
// the quote was about, so carrying it out would pay for them again.
void TestShareActions::a_sale_answered_after_a_month_data()
{
    QTest::addColumn<Meanwhile>("meanwhile");
    QTest::addColumn<ActionStatus>("expected");
    QTest::newRow("nothing happened") << Meanwhile::nothing << ActionStatus::done;
    QTest::newRow("price moved: nothing sold at the old gain")
        << Meanwhile::price_changed << ActionStatus::price_moved;
    QTest::newRow("sold by force already: never paid twice")
        << Meanwhile::holding_sold_by_force << ActionStatus::gone;
    QTest::newRow("the target went bankrupt") << Meanwhile::target_bankrupt
                                              << ActionStatus::target_bankrupt;
    QTest::newRow("the player went bankrupt") << Meanwhile::player_bankrupt
                                              << ActionStatus::player_bankrupt;
}

void TestShareActions::a_sale_answered_after_a_month()
{
    QFETCH(Meanwhile, meanwhile);
    QFETCH(ActionStatus, expected);
    Fixture f(1'000'000'000);
    Company* target = f.rival(9);
    buy_lots(*f.game, target, 7);

    SellHoldingAction sell(*f.game, target);
    const ActionResult quote = sell.query();
    QCOMPARE(quote.status, ActionStatus::done);
    happen(f, target, meanwhile);
    const Ledger before = ledger(f.player(), target);

    // Draws are scripted only for the row that goes through. For the refused rows the script stays
    // empty, and the call record is checked for being empty too.
    if (expected == ActionStatus::done)
        f.random->then_integer(100, 200, 1).then_integer(100, 200, 2).then_integer(100, 200, 3);
    QCOMPARE(sell.execute().status, expected);
    QCOMPARE(f.random->errors(), QStringList());
    if (expected != ActionStatus::done) {
        QCOMPARE(ledger(f.player(), target), before);
        QVERIFY(f.random->calls().isEmpty()); // no colour drawn for a refused sale
    } else {
        QCOMPARE(f.player()->cash, before.player_cash + quote.gain);
    }
}

void TestShareActions::founding_draws_colour_then_starting_cash_and_appends_the_company()
{
    Fixture f(10'000'000);
    const size_t count = f.game->companies.size();
    // The script also fixes the order: three colour parts from 150 to 255, then the starting cash.
    // The parts 150, 200 and 255 are 96, c8 and ff in hexadecimal, which gives #96c8ff.
    f.random->then_integer(150, 255, 150)
        .then_integer(150, 255, 200)
        .then_integer(150, 255, 255)
        .then_integer(Company::RIVAL_CASH_MIN, Company::RIVAL_CASH_MAX, 7'777'777);

    const ActionResult founded =
        FoundSubsidiaryAction(*f.game, {u"<b>新電力</b>"_s, FacilityKey::solar, 2'500'000})
            .execute();
    QCOMPARE(founded.status, ActionStatus::done);
    QCOMPARE(f.random->errors(), QStringList());
    QCOMPARE(f.random->remaining(), 0);

    QCOMPARE(f.game->companies.size(), count + 1);
    Company* made = f.game->companies.back().get();
    QVERIFY(founded.company == made);
    // The name is kept with its angle brackets, in the result as well as in the company. Code that
    // shows it as rich text has to escape it.
    QCOMPARE(founded.target_name, u"<b>新電力</b>"_s);
    QCOMPARE(made->name, u"<b>新電力</b>"_s);
    QCOMPARE(made->color, u"#96c8ff"_s);
    QVERIFY(!made->is_player);
    QCOMPARE(made->specialty, std::optional(FacilityKey::solar));
    // The capital wins over the 7'777'777 that was drawn. The draw still has to be made, or one
    // scripted value would remain and later draws would shift.
    QCOMPARE(made->cash, 2'500'000);
    QCOMPARE(made->total_assets, 2'500'000);
    // The capital spread over 1000 shares: 2'500'000 / 1000 = 2'500.
    QCOMPARE(made->stock_price, 2'500);
    QVERIFY(made->parent_company == f.player());
    // The founder gets all the shares, as many as ten bought lots, and the parent link is there
    // from the start.
    QCOMPARE(made->owned_shares.value(f.player()), 1000);
    QCOMPARE(f.player()->portfolio.entries().back(), (Holdings::Entry{made, 1000}));
    QCOMPARE(f.player()->cash, 7'500'000);
}

void TestShareActions::founding_with_the_whole_cash_leaves_zero()
{
    // Capital equal to the whole cash has to pass. The next test has one unit less and is refused.
    Fixture f(1'000'000);
    f.random->set_strict(false);
    const ActionResult founded =
        FoundSubsidiaryAction(*f.game, {QString(), std::nullopt, 1'000'000}).execute();
    QVERIFY(founded.ok());
    QCOMPARE(f.player()->cash, 0);
    QCOMPARE(founded.company->stock_price, 1'000);
    QVERIFY(!founded.company->specialty);
    QCOMPARE(founded.company->name, QString()); // an empty name is accepted
}

void TestShareActions::founding_needs_the_capital_at_the_moment_of_the_answer()
{
    Fixture f(999'999);
    const size_t count = f.game->companies.size();
    // Less than 1,000,000: the dialog still offers 1,000,000, and the answer is refused.
    QCOMPARE(FoundSubsidiaryAction(*f.game, {u"子"_s, std::nullopt, 1'000'000}).execute().status,
             ActionStatus::too_little_money);
    QCOMPARE(f.player()->cash, 999'999);
    QCOMPARE(f.game->companies.size(), count);
    QVERIFY(f.player()->portfolio.empty());
    // The money is checked before the colour is drawn, so a refusal leaves the random sequence
    // where it was.
    QVERIFY(f.random->calls().isEmpty());
}

void TestShareActions::founding_is_refused_once_the_player_went_bankrupt()
{
    // Ample cash for the capital asked, so the bankrupt flag is the only ground for refusing.
    Fixture f(50'000'000);
    const size_t count = f.game->companies.size();
    f.player()->is_bankrupt = true;
    QCOMPARE(FoundSubsidiaryAction(*f.game, {u"子"_s, std::nullopt, 1'000'000}).execute().status,
             ActionStatus::player_bankrupt);
    QCOMPARE(f.player()->cash, 50'000'000);
    QCOMPARE(f.game->companies.size(), count);
    QVERIFY(f.random->calls().isEmpty());
}

// The dialog never offers less, but the rule is the action's: the simulator's scripts and
// any other caller meet the same refusal, before any draw and with nothing paid.
void TestShareActions::founding_refuses_capital_below_the_least_whatever_asks()
{
    Fixture f(50'000'000);
    const size_t count = f.game->companies.size();
    // The smallest amount and the nearest miss. The cash covers both, so the answer is not_allowed
    // and not too_little_money.
    for (const Money capital : {Money(0), FoundSubsidiaryAction::MIN_CAPITAL - 1}) {
        QCOMPARE(FoundSubsidiaryAction(*f.game, {u"子"_s, std::nullopt, capital}).execute().status,
                 ActionStatus::not_allowed);
    }
    QCOMPARE(f.player()->cash, 50'000'000);
    QCOMPARE(f.game->companies.size(), count);
    QVERIFY(f.random->calls().isEmpty());
}

// One subsidiary a month for as long as the player likes: the list stops growing where the
// save file's bound is, so the game can still be saved.
void TestShareActions::founding_stops_at_the_most_companies_a_save_holds_and_the_game_still_saves()
{
    // The cash has to last for 1'000'000 per founding until the list is full; otherwise the loop
    // would stop early at too_little_money.
    Fixture f(MONEY_LIMIT);
    f.random->set_strict(false);
    // The limit is held against the whole list, so the companies the game began with take up
    // places too.
    while (f.game->companies.size() < size_t(GameLimits::MAX_COMPANIES)) {
        QCOMPARE(FoundSubsidiaryAction(*f.game, {u"子"_s, std::nullopt, 1'000'000}).execute().status,
                 ActionStatus::done);
    }
    const Money cash = f.player()->cash;
    // Drops the draws made by the loop, so the empty record checked below speaks for the refused
    // founding alone.
    f.random->clear_calls();
    QCOMPARE(FoundSubsidiaryAction(*f.game, {u"子"_s, std::nullopt, 1'000'000}).execute().status,
             ActionStatus::company_limit);
    QCOMPARE(f.game->companies.size(), size_t(GameLimits::MAX_COMPANIES));
    QCOMPARE(f.player()->cash, cash);
    QVERIFY(f.random->calls().isEmpty());
    const std::optional<Notice> notice = refusal_notice(ActionStatus::company_limit);
    // The notice is an optional. QVERIFY leaves the test when it is empty, which keeps the access
    // below from reading nothing.
    QVERIFY(notice);
    QCOMPARE(notice->title, u"設立不可"_s);
    // Encodes the game with the list exactly full. The limit in the action and the bound in the
    // encoder have to agree; if the action allowed more than the encoder takes, a long game could
    // no longer be saved.
    QCOMPARE(encode_save(SaveState::of(*f.game)).error, QString());
}

QTEST_GUILESS_MAIN(TestShareActions)
#include "test_share_actions.moc"
