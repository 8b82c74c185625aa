/*
 * Runs player actions through run_action in a small fixture game and checks the outcome, the cash
 * and the game's state. The question callback plays the open box: it records what was asked, may
 * change the game before it answers, and then says yes or no. That is how the tests tell share
 * trades, which are asked again when the price moved, from building actions, which are asked once.
 * The last test checks what each kind of action reports as changed.
 */
#include "game_fixture.h"
#include "actions/action_flow.h"
#include "actions/build_action.h"
#include "actions/buy_lot_action.h"
#include "actions/found_subsidiary_action.h"
#include "actions/rename_action.h"
#include "actions/sell_holding_action.h"
#include "actions/takeover_action.h"
#include "actions/upgrade_action.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ActionStatus)

namespace {
enum class Trade { buy, sell };

// Answers from a list; before answering question i, sets the target's share price to
// moves[i] (0: leaves it), as a month passing inside the open box would.
struct ScriptedAnswers {
    // Not owned. It may stay null only while no move is above zero.
    Company* target = nullptr;
    QList<Money> moves;
    QList<bool> answers;
    QStringList asked;

    // The callback holds a pointer to this object, so the script has to outlive the run that uses
    // it.
    AskQuestion asker()
    {
        return [this](const Notice& question) {
            // Taken before the question is recorded, so the first question has index 0.
            const qsizetype i = asked.size();
            asked << question.text;
            if (i < moves.size() && moves[i] > 0)
                target->stock_price = moves[i];
            // A question beyond the list is answered no, so an unexpected one is not agreed to and
            // shows in the count of asked.
            return i < answers.size() && answers[i];
        };
    }
};

// Both actions come back as PlayerAction, so one test body serves buying and selling.
std::unique_ptr<PlayerAction> trade_action(Game& game, Trade trade, Company* target)
{
    if (trade == Trade::buy)
        return std::make_unique<BuyLotAction>(game, target);
    return std::make_unique<SellHoldingAction>(game, target);
}
}
// The macro has to stand outside any namespace, so it follows the closing brace.
Q_DECLARE_METATYPE(Trade)

class TestActionFlow : public QObject {
    Q_OBJECT
private slots:
    void a_share_price_that_moved_while_asked_is_asked_about_again_data();
    void a_share_price_that_moved_while_asked_is_asked_about_again();
    void build_mode_on_the_players_own_building_asks_for_its_upgrade();
    void an_answer_of_no_says_nothing_and_changes_nothing();
    void a_building_question_is_asked_once_however_long_it_stays_open();
    void an_applied_action_reports_what_it_changed_data();
    void an_applied_action_reports_what_it_changed();
};

// Each row starts at a share price of 4'000. A purchase is one lot of 100 shares, 400'000 at that
// price; a sale is the whole holding of 300. The length of answers is also the number of questions
// expected.
void TestActionFlow::a_share_price_that_moved_while_asked_is_asked_about_again_data()
{
    QTest::addColumn<Trade>("trade");
    QTest::addColumn<Money>("cash");
    QTest::addColumn<QList<Money>>("moves");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<ActionStatus>("expected");
    QTest::addColumn<Money>("cash_after");
    const Money rich = 10'000'000;
    const QList<bool> yes2{true, true};
    QTest::newRow("a steady price: one question, bought at it")
        << Trade::buy << rich << QList<Money>{} << QList<bool>{true} << true << ActionStatus::done
        << rich - 400'000;
    // The first yes was to 400'000 and no longer counts; the second is to 9'000 * 100 = 900'000,
    // which is what gets paid.
    QTest::newRow("a price moved once: asked again, bought at the new price")
        << Trade::buy << rich << QList<Money>{9'000} << yes2 << true << ActionStatus::done
        << rich - 900'000;
    // The questions quote 400'000, 900'000 and 700'000. Nothing moves during the third, so its yes
    // is carried out.
    QTest::newRow("a price moved while each box was open: asked three times")
        << Trade::buy << rich << QList<Money>{9'000, 7'000} << QList<bool>{true, true, true}
        << true << ActionStatus::done << rich - 700'000;
    // The status is done although nothing was bought: the last quote was in order and only the
    // answer was no.
    QTest::newRow("a price moved, the new one declined: nothing bought")
        << Trade::buy << rich << QList<Money>{9'000} << QList<bool>{true, false}
        << false << ActionStatus::done << rich;
    // 500'000 covers the first quote of 400'000 but not the 900'000 of the second. The shortage is
    // reported after the second yes, not in place of the question.
    QTest::newRow("a price moved beyond the cash: short of money after the new question")
        << Trade::buy << Money(500'000) << QList<Money>{9'000} << yes2
        << false << ActionStatus::too_little_money << Money(500'000);
    // The price falls from 4'000 to 2'000, so the gain is 600'000 instead of 1'200'000.
    QTest::newRow("a sale whose price moved: sold for the new gain")
        << Trade::sell << rich << QList<Money>{2'000} << yes2 << true << ActionStatus::done
        << rich + 2'000 * 300;
    QTest::newRow("a sale whose price moved, the new gain declined: nothing sold")
        << Trade::sell << rich << QList<Money>{2'000} << QList<bool>{true, false}
        << false << ActionStatus::done << rich;
}

void TestActionFlow::a_share_price_that_moved_while_asked_is_asked_about_again()
{
    QFETCH(Trade, trade);
    QFETCH(Money, cash);
    QFETCH(QList<Money>, moves);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, applied);
    GameFixture f(cash);
    Company& target = f.add_rival(5'000'000);
    target.stock_price = 4'000;
    // A holding is entered on both sides, in the company's list of owners and in the player's
    // portfolio.
    if (trade == Trade::sell) {
        target.owned_shares.set(&f.player(), 300);
        f.player().portfolio.set(&target, 300);
    }
    // 0 for a purchase and 300 for a sale; a run that is not applied must leave it so.
    const int held_before = target.owned_shares.value(&f.player());

    ScriptedAnswers script{&target, moves, answers, {}};
    const std::unique_ptr<PlayerAction> action = trade_action(f.game(), trade, &target);
    const ActionOutcome outcome = run_action(*action, script.asker());

    // Every scripted answer was used and no further question came.
    QCOMPARE(script.asked.size(), answers.size());
    // Each new question is the first one with the figure of its moment.
    for (qsizetype i = 1; i < script.asked.size(); ++i) {
        // Question i replaces the figure set by the move before it; the first had the starting
        // 4'000. When buying with moves 9'000 and 7'000, question 2 turns 900'000 into 700'000.
        const Money old_figure = (i == 1 ? 4'000 : moves[i - 2]) * (trade == Trade::buy ? 100 : 300);
        const Money new_figure = moves[i - 1] * (trade == Trade::buy ? 100 : 300);
        QCOMPARE(script.asked[i],
                 QString(script.asked[i - 1])
                     .replace(format_money(old_figure), format_money(new_figure)));
        // Replacing a figure that is not in the text changes nothing, so a question merely
        // repeated would fail here.
        QVERIFY(script.asked[i] != script.asked[i - 1]);
    }
    QCOMPARE(outcome.applied(), applied);
    QTEST(outcome.result.status, "expected");
    // Declined: the last quote stood, and nothing is said about it.
    QCOMPARE(outcome.declined, !applied && outcome.result.ok());
    QTEST(f.player().cash, "cash_after");
    if (!outcome.applied())
        QCOMPARE(target.owned_shares.value(&f.player()), held_before);
}

// The action is made for a factory, but the tile already holds the player's farm. The run must ask
// the upgrade question alone and raise the farm to level 2, leaving its kind as it was.
void TestActionFlow::build_mode_on_the_players_own_building_asks_for_its_upgrade()
{
    GameFixture f(1'000'000);
    f.build(3, 4, FacilityKey::farm, &f.player());
    BuildAction build(f.game(), 3, 4, FacilityKey::factory);
    QStringList asked;
    const ActionOutcome outcome = run_action(build, [&](const Notice& q) {
        asked << q.title;
        return true;
    });
    QCOMPARE(asked, QStringList{u"アップグレード"_s});
    QVERIFY(outcome.applied());
    QCOMPARE(f.game().cell(3, 4).facility_key, FacilityKey::farm);
    QCOMPARE(f.game().cell(3, 4).level, 2);
    QCOMPARE(f.player().cash, 1'000'000 - 160'000);
    QCOMPARE(outcome.log_line->text, u"改築: 田畑 を Lv2 にしました。"_s);
    // The cost is reported as a negative change, matching the cash taken above.
    QCOMPARE(outcome.cash_change, -160'000);
}

// The building has no owner, and the takeover is still put as a question.
void TestActionFlow::an_answer_of_no_says_nothing_and_changes_nothing()
{
    GameFixture f(1'000'000);
    f.build(1, 1, FacilityKey::housing, nullptr);
    TakeoverAction takeover(f.game(), 1, 1);
    const ActionOutcome outcome = run_action(takeover, [](const Notice&) { return false; });
    QVERIFY(outcome.declined);
    QVERIFY(!outcome.applied());
    // A no is told apart from a refusal: declined is set, while there is no refusal to show and no
    // line for the log.
    QVERIFY(!outcome.refusal());
    QVERIFY(!outcome.log_line);
    QCOMPARE(outcome.cash_change, 0);
    QCOMPARE(f.game().cell(1, 1).owner, nullptr);
    QCOMPARE(f.player().cash, 1'000'000);
}

void TestActionFlow::a_building_question_is_asked_once_however_long_it_stays_open()
{
    // Building prices come from the catalogue and the level, which the tile check holds.
    GameFixture f(10'000'000);
    Company& rival = f.add_rival(1'000'000);
    f.build(2, 2, FacilityKey::solar, &rival, 2);
    TakeoverAction takeover(f.game(), 2, 2);
    int questions = 0;
    const ActionOutcome outcome = run_action(takeover, [&](const Notice&) {
        ++questions;
        // The owner's share price is no part of a building's price, so tripling it must not bring
        // a second question.
        rival.stock_price *= 3; // a month revalued the owner
        return true;
    });
    QCOMPARE(questions, 1);
    QVERIFY(outcome.applied());
    // 400'000 at level 2, five times over, is 4'000'000: the player keeps 6'000'000 and the rival,
    // who is paid the same sum, ends with 5'000'000.
    QCOMPARE(f.player().cash, 10'000'000 - 400'000 * 2 * 5);
    QCOMPARE(rival.cash, 1'000'000 + 400'000 * 2 * 5);
}

// The columns are the tiles touched, whether the map's colours change and whether the set of
// companies does. The cash changes in several rows without setting any of them.
void TestActionFlow::an_applied_action_reports_what_it_changed_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<bool>("colours");
    QTest::addColumn<bool>("companies");
    const QList<QPoint> tile{QPoint(5, 6)};
    QTest::newRow("a build: its tile") << u"build"_s << tile << false << false;
    QTest::newRow("an upgrade: its tile") << u"upgrade"_s << tile << false << false;
    QTest::newRow("a takeover: its tile") << u"takeover"_s << tile << false << false;
    QTest::newRow("a purchase: nothing beyond the figures")
        << u"buy"_s << QList<QPoint>{} << false << false;
    QTest::newRow("a sale: the freed company's colour on the map")
        << u"sell"_s << QList<QPoint>{} << true << false;
    QTest::newRow("a founding: a new company")
        << u"found"_s << QList<QPoint>{} << false << true;
    QTest::newRow("a rename: nothing beyond the figures")
        << u"rename"_s << QList<QPoint>{} << false << false;
}

void TestActionFlow::an_applied_action_reports_what_it_changed()
{
    QFETCH(QString, action);
    GameFixture f(10'000'000);
    Company& rival = f.add_rival(1'000'000);
    // Gives the sale something to sell. The purchase adds its lot to these 100 shares.
    rival.owned_shares.set(&f.player(), 100);
    f.player().portfolio.set(&rival, 100);
    std::unique_ptr<PlayerAction> made;
    if (action == u"build") {
        made = std::make_unique<BuildAction>(f.game(), 5, 6, FacilityKey::housing);
    } else if (action == u"upgrade") {
        // An upgrade needs a building of the player's own on the tile, the takeover below one of
        // the rival's; the build starts from the tile as the fixture left it.
        f.build(5, 6, FacilityKey::housing, &f.player());
        made = std::make_unique<UpgradeAction>(f.game(), 5, 6);
    } else if (action == u"takeover") {
        f.build(5, 6, FacilityKey::housing, &rival);
        made = std::make_unique<TakeoverAction>(f.game(), 5, 6);
    } else if (action == u"buy") {
        made = std::make_unique<BuyLotAction>(f.game(), &rival);
    } else if (action == u"sell") {
        made = std::make_unique<SellHoldingAction>(f.game(), &rival);
    } else if (action == u"found") {
        made = std::make_unique<FoundSubsidiaryAction>(
            f.game(), SubsidiaryRequest{u"新会社"_s, std::nullopt, 1'000'000});
    } else {
        // Any name not matched above ends here, so a new row needs its own branch or it will test
        // a rename.
        made = std::make_unique<RenameAction>(f.game(), u"新社名"_s);
    }
    // Answers yes to whatever is asked, so each action runs through to its report.
    const ActionOutcome outcome = run_action(*made, [](const Notice&) { return true; });
    QVERIFY(outcome.applied());
    QTEST(outcome.changes.cells, "cells");
    QTEST(outcome.changes.colours, "colours");
    QTEST(outcome.changes.companies, "companies");
}

QTEST_MAIN(TestActionFlow)
#include "test_action_flow.moc"
