#include "game_screen_probe.h"
#include "page_fixture.h"
#include "ui/cards/company_card.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The card list must be exactly one card per company, the player's first, in the order of
// company_cards, followed by the one stretch.
void check_card_list(PageFixture& f)
{
    GameScreen& screen = f.screen();
    const auto& companies = f.game().companies;
    QCOMPARE(probe(screen).company_cards().size(), qsizetype(companies.size()));
    QCOMPARE(probe(screen).cards_layout()->count(), qsizetype(companies.size()) + 1);
    QSet<const Company*> seen;
    for (int i = 0; i < probe(screen).company_cards().size(); ++i) {
        QCOMPARE(probe(screen).cards_layout()->itemAt(i)->widget(), probe(screen).company_cards()[i]);
        seen.insert(probe(screen).company_cards()[i]->company());
    }
    QCOMPARE(seen.size(), qsizetype(companies.size()));
    QVERIFY(probe(screen).cards_layout()->itemAt(int(companies.size()))->spacerItem());
    QCOMPARE(probe(screen).company_cards()[0]->company(), f.player());
    // Replaced cards are destroyed, not only taken out of the layout.
    QCOMPARE(probe(screen).cards_container()->findChildren<CompanyCard*>().size(),
             qsizetype(companies.size()));
}

QStringList card_names(const GameScreen& screen)
{
    QStringList names;
    for (const CompanyCard* card : probe(screen).company_cards())
        names << card->company()->name;
    return names;
}

// Prices and growth that order the rivals in a known way: rival i (1..19) costs
// 1000 + 10 i, while its growth falls with i. The player is the cheapest and grows least.
void set_prices(PageFixture& f)
{
    for (size_t i = 1; i < 20; ++i) {
        Company* c = f.game().companies[i].get();
        c->last_month_stock_price = 1000;
        c->stock_price = 1000 + 10 * Money(i);
        if (i % 2 == 0)
            c->last_month_stock_price = c->stock_price + Money(i); // a fall, growing with i
    }
    f.player()->last_month_stock_price = 10;
    f.player()->stock_price = 1;
}

QStringList names_of(PageFixture& f, const QList<int>& indices)
{
    QStringList names;
    for (int i : indices)
        names << f.company(i)->name;
    return names;
}

} // namespace

class TestPageCards : public QObject {
    Q_OBJECT
private slots:
    void a_new_page_lists_every_company_in_list_order();
    void the_players_card_comes_first_under_every_sort_data();
    void the_players_card_comes_first_under_every_sort();
    void any_number_of_rebuilds_keeps_one_card_per_company();
    void only_another_sort_entry_rebuilds_the_list();
    void update_ui_refreshes_every_card_in_place();
    void hidden_cards_catch_up_when_their_tab_is_shown();
};

void TestPageCards::a_new_page_lists_every_company_in_list_order()
{
    PageFixture f;
    check_card_list(f);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(probe(f.screen()).company_cards()[i]->company(), f.company(i));
    QCOMPARE(probe(f.screen()).company_cards()[0]->last_state(), CompanyCard::State::player);
}

void TestPageCards::the_players_card_comes_first_under_every_sort_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QList<int>>("order");
    QList<int> rising;
    for (int i = 1; i < 20; ++i)
        rising.push_back(i);
    const QList<int> falling(rising.rbegin(), rising.rend());
    // Odd rivals rise by i percent, even ones fall, the further the larger i.
    QList<int> growth_high = {19, 17, 15, 13, 11, 9, 7, 5, 3, 1, 2, 4, 6, 8, 10, 12, 14, 16, 18};
    const QList<int> growth_low(growth_high.rbegin(), growth_high.rend());
    auto with_player = [](QList<int> v) {
        v.insert(v.begin(), 0);
        return v;
    };
    QTest::newRow("名前順") << 0 << with_player(rising);
    QTest::newRow("株価 高い順") << 1 << with_player(falling);
    QTest::newRow("株価 低い順") << 2 << with_player(rising);
    QTest::newRow("上昇率 高い順") << 3 << with_player(growth_high);
    QTest::newRow("上昇率 低い順") << 4 << with_player(growth_low);
}

void TestPageCards::the_players_card_comes_first_under_every_sort()
{
    QFETCH(int, entry);
    QFETCH(QList<int>, order);
    PageFixture f;
    set_prices(f);
    // Away and back, so that even the first entry rebuilds with the prices set above.
    probe(f.screen()).combo_sort()->setCurrentIndex(entry == 0 ? 1 : 0);
    probe(f.screen()).combo_sort()->setCurrentIndex(entry);
    QCOMPARE(card_names(f.screen()), names_of(f, order));
    check_card_list(f);
}

void TestPageCards::any_number_of_rebuilds_keeps_one_card_per_company()
{
    PageFixture f(5'000'000);
    set_prices(f);
    for (int round = 0; round < 3; ++round) {
        for (int entry : {1, 3, 2, 4, 0})
            probe(f.screen()).combo_sort()->setCurrentIndex(entry);
        check_card_list(f);
    }
    f.prompt().then_subsidiary(SubsidiaryRequest{u"新会社"_s, std::nullopt, 1'000'000});
    probe(f.screen()).btn_subsidiary()->click();
    check_card_list(f);
    QCOMPARE(probe(f.screen()).company_cards().last()->company()->name, u"新会社"_s);
    probe(f.screen()).combo_sort()->setCurrentIndex(1);
    check_card_list(f);
}

void TestPageCards::only_another_sort_entry_rebuilds_the_list()
{
    PageFixture f;
    const QList<CompanyCard*> first = probe(f.screen()).company_cards();
    set_prices(f);
    // Prices moved, but the list is re-sorted only when the entry changes.
    f.screen().update_ui();
    QCOMPARE(probe(f.screen()).company_cards(), first);
    probe(f.screen()).combo_sort()->setCurrentIndex(0);
    QCOMPARE(probe(f.screen()).company_cards(), first);

    probe(f.screen()).combo_sort()->setCurrentIndex(1);
    QList<int> falling = {0};
    for (int i = 19; i >= 1; --i)
        falling.push_back(i);
    QCOMPARE(card_names(f.screen()), names_of(f, falling));
}

void TestPageCards::update_ui_refreshes_every_card_in_place()
{
    PageFixture f;
    probe(f.screen()).combo_sort()->setCurrentIndex(1);
    const QList<CompanyCard*> cards = probe(f.screen()).company_cards();
    for (const auto& c : f.game().companies) {
        c->last_month_stock_price = c->stock_price;
        c->total_assets = 7'654'321;
    }
    f.company(19)->stock_price = 1'000'000; // the dearest now, yet its card stays put
    f.screen().update_ui();
    QCOMPARE(probe(f.screen()).company_cards(), cards);
    for (CompanyCard* card : cards)
        QCOMPARE(card->findChild<QLabel*>(u"val_assets"_s)->text(), u"$7,654,321"_s);
    QVERIFY(f.card_of(f.company(19))->findChild<QLabel*>(u"lbl_stock"_s)->text().startsWith(
        u"$1,000,000 "_s));
}

void TestPageCards::hidden_cards_catch_up_when_their_tab_is_shown()
{
    PageFixture f;
    GameScreen& screen = f.screen();
    screen.resize(1600, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    QTabWidget* tabs = probe(screen).tabs();
    tabs->setCurrentIndex(0); // the build palette: the cards are out of sight
    for (const auto& c : f.game().companies)
        c->total_assets = 1'234'567;
    screen.update_ui();
    CompanyCard* card = f.card_of(f.company(3));
    QLabel* assets = card->findChild<QLabel*>(u"val_assets"_s);
    QVERIFY(assets->text() != u"$1,234,567"_s); // out of sight, the month waited

    tabs->setCurrentWidget(probe(screen).stock_tab());
    QCOMPARE(assets->text(), u"$1,234,567"_s);

    // On show, every month refreshes them at once again.
    f.company(3)->total_assets = 2'000'000;
    screen.update_ui();
    QCOMPARE(assets->text(), u"$2,000,000"_s);
}

QTEST_MAIN(TestPageCards)
#include "test_page_cards.moc"
