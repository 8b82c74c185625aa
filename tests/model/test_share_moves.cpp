/*
 * Checks how Game moves shares and money between companies. A holding is kept in two places,
 * owned_shares of the company owned and portfolio of the owner, and the tests read both after
 * add_shares, release_holding and sell_holding. Selling also ends a subsidiary's tie to its parent
 * and may draw a new colour, while pay takes cash with or without a receiver.
 */
#include "game_fixture.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Lets the nested enum serve as a column type for addColumn and QFETCH. The macro has to stand
// outside any namespace and before the first use.
Q_DECLARE_METATYPE(Game::Recolour)

class TestShareMoves : public QObject {
    Q_OBJECT
private slots:
    void shares_added_and_released_agree_on_both_sides();
    void a_holding_sold_frees_a_subsidiary_and_draws_a_colour_only_when_due_data();
    void a_holding_sold_frees_a_subsidiary_and_draws_a_colour_only_when_due();
    void a_payment_to_nobody_leaves_every_other_company_as_it_was();
};

void TestShareMoves::shares_added_and_released_agree_on_both_sides()
{
    GameFixture f;
    Company& a = f.add_rival(1'000'000);
    Company& b = f.add_rival(1'000'000);
    f.game().add_shares(f.player(), a, 100);
    f.game().add_shares(f.player(), b, 100);
    // A second purchase adds to the entry that is there: 100 and 200 make 300 on both sides.
    f.game().add_shares(f.player(), a, 200);
    QCOMPARE(a.owned_shares.value(&f.player()), 300);
    QCOMPARE(f.player().portfolio.value(&a), 300);

    // Returns the number of shares given up. The two sides then differ on purpose: the company
    // keeps an entry at 0, while the portfolio loses its entry.
    QCOMPARE(f.game().release_holding(f.player(), a), 300);
    QVERIFY(a.owned_shares.contains(&f.player())); // kept at 0, as the save records it
    QCOMPARE(a.owned_shares.value(&f.player()), 0);
    QVERIFY(!f.player().portfolio.contains(&a));

    // Bought again, the holding stands last in the portfolio.
    f.game().add_shares(f.player(), a, 100);
    QCOMPARE(f.player().portfolio.entries().back().first, &a);
    QCOMPARE(a.owned_shares.value(&f.player()), 100);
}

void TestShareMoves::a_holding_sold_frees_a_subsidiary_and_draws_a_colour_only_when_due_data()
{
    QTest::addColumn<bool>("subsidiary");
    QTest::addColumn<Game::Recolour>("recolour");
    QTest::addColumn<bool>("drawn");
    // Of the four combinations, just this one draws no colour.
    QTest::newRow("a forced sale of a plain holding keeps the colour")
        << false << Game::Recolour::if_subsidiary << false;
    QTest::newRow("a forced sale of a subsidiary recolours it")
        << true << Game::Recolour::if_subsidiary << true;
    QTest::newRow("the player's sale of a plain holding recolours it")
        << false << Game::Recolour::always << true;
    QTest::newRow("the player's sale of a subsidiary recolours it")
        << true << Game::Recolour::always << true;
}

void TestShareMoves::a_holding_sold_frees_a_subsidiary_and_draws_a_colour_only_when_due()
{
    QFETCH(bool, subsidiary);
    QFETCH(Game::Recolour, recolour);
    QFETCH(bool, drawn);
    GameFixture f(1'000);
    Company& target = f.add_rival(5'000'000);
    target.stock_price = 2'500;
    // Copied before the sale, to compare with when no new colour is due.
    const QString colour = target.color;
    f.game().add_shares(f.player(), target, subsidiary ? 600 : 200);
    if (subsidiary)
        target.parent_company = &f.player();
    f.random().set_strict(true);
    // Red, green and blue are drawn in this order. The scripted 16, 32 and 48 are returned as they
    // are, though below the bounds asked for, and read as hex pairs give #102030.
    if (drawn)
        f.random().then_integer(100, 200, 0x10).then_integer(100, 200, 0x20).then_integer(100, 200, 0x30);

    const Money gain = f.game().sell_holding(f.player(), target, recolour);

    // 600 shares at 2,500 bring 1,500,000, and 200 bring 500,000.
    QCOMPARE(gain, 2'500 * (subsidiary ? 600 : 200));
    QCOMPARE(f.player().cash, 1'000 + gain);
    QCOMPARE(target.cash, 5'000'000); // proceeds come from nobody
    QVERIFY(target.parent_company == nullptr);
    QVERIFY(!f.player().portfolio.contains(&target));
    QCOMPARE(target.owned_shares.value(&f.player()), 0);
    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(target.color, drawn ? u"#102030"_s : colour);
}

void TestShareMoves::a_payment_to_nobody_leaves_every_other_company_as_it_was()
{
    GameFixture f(1'000'000);
    Company& owner = f.add_rival(50'000);
    f.game().pay(f.player(), 300'000);
    QCOMPARE(f.player().cash, 700'000);
    QCOMPARE(owner.cash, 50'000);
    // With a receiver the same call moves the money across: 200,000 on top of 50,000 makes
    // 250,000. Without one, as above, it leaves the payer and reaches nobody.
    f.game().pay(f.player(), 200'000, &owner);
    QCOMPARE(f.player().cash, 500'000);
    QCOMPARE(owner.cash, 250'000);
}

QTEST_MAIN(TestShareMoves)
#include "test_share_moves.moc"
