/*
 * Drives a game page through share purchases, share sales and the founding of subsidiaries, then
 * compares cash, holdings, card widgets, log lines and boxes with what is expected. Most tests
 * build a PageFixture, queue the answers on its scripted prompt and only then press a button,
 * because the question is asked and answered inside the press. Where colours or starting amounts
 * are drawn, the random draws are scripted as well, so exact results can be checked. One test runs
 * the real dialogs instead and answers them from a timer.
 */
#include "game_screen_probe.h"
#include "page_fixture.h"
#include "stats/asset_composition.h"
#include "actions/buy_lot_action.h"
#include "ui/cards/company_card.h"
#include "ui/prompts/create_subsidiary_dialog.h"
#include "ui/map/map_tile.h"
#include "ui/charts/market_comparison_tab.h"
#include "ui/charts/pie_item.h"
#include "ui/charts/share_pie_chart.h"
#include "ui/widgets/floating_amount.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Buys through the action itself and not through the card, so no question opens and no scripted
// answer is used up. The page is not refreshed here; tests that need the card to show the holding
// call update_ui() afterwards. A failing QVERIFY leaves only this helper: the test is marked as
// failed, yet its remaining lines still run.
void buy_lots(Game& game, Company* target, int lots)
{
    for (int i = 0; i < lots; ++i)
        QVERIFY(BuyLotAction(game, target).execute().ok());
}

// Lists the targets in the order in which the portfolio iterates, which is the order the test
// about buying back compares. The pointers stay owned by the game.
std::vector<Company*> portfolio_order(const Company& holder)
{
    std::vector<Company*> order;
    for (const auto& [target, count] : holder.portfolio)
        order.push_back(target);
    return order;
}

// The name must be the object name of a QLabel somewhere below the card, since the result of the
// search is used without a check.
QString label_text(CompanyCard* card, const QString& name)
{
    return card->findChild<QLabel*>(name)->text();
}

// Returns null when the card has no push button of that object name; callers use the result
// directly.
QPushButton* button(CompanyCard* card, const QString& name)
{
    return card->findChild<QPushButton*>(name);
}

// Answers the next modal widget of type T once it is open (real boxes run their own loop).
template <typename T>
void when_open(std::function<void(T*)> answer)
{
    // The timer lives on the heap because it has to go on polling after this function has
    // returned, from inside the event loop that the modal widget runs.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        // The cast skips modal widgets of other types, so a wait for a message box can already be
        // running while a dialog is still open.
        if (auto* modal = qobject_cast<T*>(QApplication::activeModalWidget())) {
            // Stopped before the answer is given, so that an event loop started by the answer
            // cannot deliver it a second time. Deletion is deferred because the timer is still
            // emitting the signal that runs this code.
            poll->stop();
            poll->deleteLater();
            answer(modal);
        }
    });
    // An interval of zero fires whenever the event loop has no other events waiting, so the widget
    // is answered soon after it opens.
    poll->start(0);
}

// Note the order: the request takes the specialty before the cash, while this helper takes the
// cash first so that the specialty can be left out.
SubsidiaryRequest request(const QString& name, Money cash,
                          std::optional<FacilityKey> specialty = std::nullopt)
{
    return {name, specialty, cash};
}

// What happened while a question stood open.
enum class Meanwhile {
    quiet_month,            // a month passes and nothing else
    month_selling_holdings, // a month in the red: the holding is sold by force
    target_bankrupt,
    player_bankrupt,
};
// Picks both the kind of scripted answer and the button that is pressed.
enum class Trade { buy, sell, found };

} // namespace

// Lets the two enums travel through QTest columns. The macro specialises a template at global
// scope, so it has to stand after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Meanwhile)
Q_DECLARE_METATYPE(Trade)

class TestPageShares : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the private slots in the order of declaration. A slot ending in _data is not a
    // test itself but supplies the rows for the slot of the same name.
    void the_founding_button_says_when_the_cash_is_below_the_least_capital_data();
    void the_founding_button_says_when_the_cash_is_below_the_least_capital();
    void lots_bought_from_the_card_cross_the_thresholds_with_their_boxes_data();
    void lots_bought_from_the_card_cross_the_thresholds_with_their_boxes();
    void a_purchase_with_cash_exactly_the_price_leaves_zero_and_moves_nothing_else();
    void the_chart_on_show_draws_a_purchase_at_once();
    void a_purchase_answered_no_or_short_of_cash_changes_nothing_data();
    void a_purchase_answered_no_or_short_of_cash_changes_nothing();
    void a_sale_pays_the_gain_frees_the_company_and_logs_in_orange_data();
    void a_sale_pays_the_gain_frees_the_company_and_logs_in_orange();
    void a_sale_answered_no_changes_nothing();
    void a_trade_shows_its_amount_over_the_card_data();
    void a_trade_shows_its_amount_over_the_card();
    void a_holding_sold_and_bought_again_stands_last_in_the_portfolio();
    void founding_with_the_whole_cash_appends_a_subsidiary_with_its_card_and_a_blue_line();
    void founding_cancelled_or_beyond_the_cash_changes_nothing_data();
    void founding_cancelled_or_beyond_the_cash_changes_nothing();
    void the_real_dialog_below_a_million_offers_a_million_and_ok_is_short_of_cash();
    void an_answer_given_after_things_changed_is_checked_again_data();
    void an_answer_given_after_things_changed_is_checked_again();
    void a_founded_company_named_with_markup_shows_it_literally();
};

// The expected texts keep a %1 where the company's name belongs, because the target is only known
// once the test has built its game.
void TestPageShares::lots_bought_from_the_card_cross_the_thresholds_with_their_boxes_data()
{
    QTest::addColumn<int>("lots");
    QTest::addColumn<QStringList>("notices"); // "title|text" of the information boxes
    QTest::addColumn<bool>("subsidiary");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("buy_text");
    QTest::addColumn<bool>("buy_enabled");
    QTest::addColumn<QString>("log"); // the last lot's line and its colour
    QTest::addColumn<QString>("log_color");
    // Filling this with the pair "%1" and "100" replaces both places in one pass, so the first
    // comes out as %1 again and is left for the name. The amount is one lot at the test's price:
    // 4,321 x 100 = 432,100.
    const QString lot = u"%1 の株式を100株購入しました。($432,100, 保有 %2株)"_s;
    const QString made = u"M&A: 子会社化|%1 を子会社化しました！"_s;
    const QString full = u"M&A: 完全支配|%1 を完全子会社化しました！"_s;
    QTest::newRow("first lot") << 1 << QStringList() << false << u"保有: 10.0%"_s
                               << u"株式購入"_s << true << u"株式購入: "_s + lot.arg(u"%1"_s, u"100"_s)
                               << u"black"_s;
    // 500 of 1,000 shares is exactly 50%, and control needs more than half, so neither the box nor
    // the subsidiary state may appear yet.
    QTest::newRow("fifth lot: half is no majority")
        << 5 << QStringList() << false << u"保有: 50.0%"_s << u"株式購入"_s << true
        << u"株式購入: "_s + lot.arg(u"%1"_s, u"500"_s) << u"black"_s;
    // The log text holds %1 twice here; a later arg() with the name fills both places.
    QTest::newRow("sixth lot makes a subsidiary")
        << 6 << QStringList{made} << true << u"保有: 60.0%"_s << u"追加取得"_s << true
        << u"子会社化: "_s + lot.arg(u"%1"_s, u"600"_s) + u" %1 は当社の子会社になりました。"_s
        << u"blue"_s;
    // The notices add up over the whole run: the first comes with lot 6, the second with lot 10.
    // No shares are left to buy after that, so the button is disabled.
    QTest::newRow("tenth lot brings full control")
        << 10 << QStringList{made, full} << true << u"保有: 100.0%"_s << u"完全支配"_s << false
        << u"完全子会社化: "_s + lot.arg(u"%1"_s, u"1000"_s) + u" 全株式を保有しました。"_s
        << u"blue"_s;
}

void TestPageShares::lots_bought_from_the_card_cross_the_thresholds_with_their_boxes()
{
    QFETCH(int, lots);
    QFETCH(QStringList, notices);
    QFETCH(bool, subsidiary);
    QFETCH(QString, ratio);
    QFETCH(QString, buy_text);
    QFETCH(bool, buy_enabled);
    QFETCH(QString, log);
    QFETCH(QString, log_color);
    PageFixture f(10'000'000);
    Company* target = f.company(5);
    target->stock_price = 4'321;
    // Here i is the number of the lot. Each lot needs one Yes, and lots 6 and 10 an information
    // box right after it, so ten lots queue twelve answers. The order must match the order in
    // which the boxes open.
    for (int i = 1; i <= lots; ++i) {
        f.prompt().then_yes_no(true);
        if (i == 6 || i == 10)
            f.prompt().then_message();
    }
    for (int i = 0; i < lots; ++i)
        f.press_buy(target);

    QCOMPARE(f.prompt().errors(), QStringList());
    QStringList shown;
    // Title and text are joined in the same form as the rows use, and the order is compared too:
    // the majority notice has to come before the one for full control.
    for (const ScriptedPrompt::Call& call : f.prompt().calls_of(u"inform"_s))
        shown << call.title + u'|' + call.text;
    QStringList expected;
    for (const QString& n : notices)
        expected << n.arg(target->name);
    QCOMPARE(shown, expected);

    // Even ten lots cost only 4,321,000, so the starting cash never gets in the way of the
    // thresholds.
    QCOMPARE(f.player()->cash, 10'000'000 - lots * 432'100);
    // A holding is recorded twice, in the target by holder and in the holder by target. Both sides
    // must show the same count.
    QCOMPARE(target->owned_shares.value(f.player()), lots * 100);
    QCOMPARE(f.player()->portfolio.value(target), lots * 100);
    QCOMPARE(target->parent_company == f.player(), subsidiary);
    CompanyCard* card = f.card_of(target);
    QCOMPARE(label_text(card, u"lbl_ratio"_s), ratio);
    QCOMPARE(button(card, u"btn_buy"_s)->text(), buy_text);
    QCOMPARE(button(card, u"btn_buy"_s)->isEnabled(), buy_enabled);
    QCOMPARE(label_text(card, u"lbl_name"_s).startsWith(u"【子】"_s), subsidiary);
    QCOMPARE(card->last_state(),
             subsidiary ? CompanyCard::State::subsidiary : CompanyCard::State::normal);
    // Only the newest line is checked, so each row sees the wording of its own last lot.
    QCOMPARE(f.last_log(), u"[2025年4月] "_s + log.arg(target->name));
    QCOMPARE(f.last_log_color(), QColor(log_color));
}

void TestPageShares::a_trade_shows_its_amount_over_the_card_data()
{
    QTest::addColumn<bool>("sell");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("color");
    // The purchase is one lot at 3,000, thus 300,000; the sale covers the whole holding of two
    // lots, thus 600,000. The loss is written with a true minus sign, not a hyphen.
    QTest::newRow("a lot bought") << false << u"−$300,000"_s << u"#d32f2f"_s;
    QTest::newRow("a holding sold") << true << u"+$600,000"_s << u"#2e7d32"_s;
}

void TestPageShares::a_trade_shows_its_amount_over_the_card()
{
    QFETCH(bool, sell);
    QFETCH(QString, amount);
    QFETCH(QString, color);
    PageFixture f(5'000'000);
    Company* target = f.company(4);
    target->stock_price = 3'000;
    buy_lots(f.game(), target, 2);
    f.screen().update_ui(); // the card offers the sale
    f.screen().resize(1366, 768);
    f.screen().show();
    // The position check further down needs real geometry, so the window must be exposed, the tab
    // current and the card scrolled into view before the trade.
    QVERIFY(QTest::qWaitForWindowExposed(&f.screen()));
    probe(f.screen()).tabs()->setCurrentIndex(1);
    CompanyCard* card = f.card_of(target);
    // A widget inside a scroll area is a child of the viewport, and the viewport is a child of the
    // area, hence the two steps up.
    qobject_cast<QScrollArea*>(probe(f.screen()).cards_container()->parentWidget()->parentWidget())
        ->ensureWidgetVisible(card);
    // Lets pending layout and scroll events take effect before the amount is placed over the card.
    QApplication::processEvents();

    f.prompt().then_yes_no(true);
    if (sell)
        f.press_sell(target);
    else
        f.press_buy(target);

    QCOMPARE(f.prompt().errors(), QStringList());
    // The buying row ends at 300 of 1,000 shares, short of a majority, so the question is the only
    // box.
    QCOMPARE(f.boxes().size(), 1);
    const QList<FloatingAmount*> shown = f.screen().findChildren<FloatingAmount*>();
    QCOMPARE(shown.size(), 1);
    // The label deletes itself when its time is over; the guarded pointer then turns null, which
    // the last check waits for.
    QPointer<FloatingAmount> floater = shown.first();
    QCOMPARE(floater->text(), amount);
    QCOMPARE(floater->palette().color(QPalette::WindowText), QColor(color));
    // The card is nested several widgets deep, so its corner is mapped into the screen's
    // coordinates before the two places are compared.
    const QRect card_rect(card->mapTo(&f.screen(), QPoint()), card->size());
    QVERIFY(card_rect.contains(floater->geometry().center()));
    QTRY_VERIFY_WITH_TIMEOUT(floater.isNull(), FloatingAmount::DURATION_MS * 3);
}

// The price is 2,500 x 100 = 250,000, equal to the cash, so this pins the limit as inclusive. The
// target's own cash must stay the same: the price of the shares is not paid to the company.
void TestPageShares::a_purchase_with_cash_exactly_the_price_leaves_zero_and_moves_nothing_else()
{
    PageFixture f(250'000);
    Company* target = f.company(3);
    target->stock_price = 2'500;
    const Money target_cash = target->cash;
    const Money assets = f.player()->total_assets;
    f.prompt().then_yes_no(true);
    f.press_buy(target);

    QCOMPARE(f.boxes(), QStringList{u"yes_no 購入確認"_s});
    QCOMPARE(f.prompt().calls()[0].text,
             u"【%1】の株式を100株購入します。\n総額: $250,000\n購入しますか？"_s.arg(target->name));
    QCOMPARE(f.player()->cash, 0);
    QCOMPARE(target->cash, target_cash);
    QCOMPARE(f.player()->total_assets, assets);
    QVERIFY(probe(f.screen()).lbl_player_status()->text().contains(u"資金: $0 |"_s));
    // The card's sell button appears at once.
    QVERIFY(!button(f.card_of(target), u"btn_sell"_s)->isHidden());
}

void TestPageShares::the_chart_on_show_draws_a_purchase_at_once()
{
    PageFixture f;
    auto* market = f.screen().findChild<MarketComparisonTab*>();
    // The tab is made current before the purchase, because the test is about a chart that is
    // already on show.
    probe(f.screen()).tabs()->setCurrentWidget(market);
    Company* target = f.company(3);
    f.prompt().then_yes_no(true);
    f.press_buy(target);

    // Drawn before the month ends.
    const std::vector<ChartEntry>& slices = market->composition_chart()->pie().slices();
    // A composition computed afresh from the player is the yardstick, and the new holding has to
    // be its last slice.
    QCOMPARE(slices, AssetComposition(f.player()).slices());
    QCOMPARE(slices.back().label, u"株: "_s + target->name);
}

void TestPageShares::a_purchase_answered_no_or_short_of_cash_changes_nothing_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("No") << false << QStringList{u"yes_no 購入確認"_s};
    // The cash is compared only after the Yes, so the warning follows the question and does not
    // replace it.
    QTest::newRow("Yes without the cash")
        << true << QStringList{u"yes_no 購入確認"_s, u"warn 資金不足"_s};
}

void TestPageShares::a_purchase_answered_no_or_short_of_cash_changes_nothing()
{
    QFETCH(bool, answer);
    QFETCH(QStringList, boxes);
    // One below the price of 250,000, the nearest amount that must be refused.
    PageFixture f(249'999);
    Company* target = f.company(3);
    target->stock_price = 2'500;
    // The message is queued for both rows, though only the refused purchase opens one; the list of
    // boxes tells the rows apart.
    f.prompt().then_yes_no(answer).then_message();
    f.press_buy(target);
    QCOMPARE(f.boxes(), boxes);
    QCOMPARE(f.player()->cash, 249'999);
    QVERIFY(target->owned_shares.empty());
    QVERIFY(f.player()->portfolio.empty());
}

void TestPageShares::a_sale_pays_the_gain_frees_the_company_and_logs_in_orange_data()
{
    QTest::addColumn<int>("lots");
    // 700 shares make the target a subsidiary, while 100 leave it independent. The sale must end
    // in the same state from either start.
    QTest::newRow("a subsidiary") << 7;
    QTest::newRow("an independent holding of 100 shares") << 1;
}

void TestPageShares::a_sale_pays_the_gain_frees_the_company_and_logs_in_orange()
{
    QFETCH(int, lots);
    PageFixture f(50'000'000);
    Company* target = f.company(9);
    target->stock_price = 3'000;
    buy_lots(f.game(), target, lots);
    f.screen().update_ui();
    // Changed behind the map's back: only a refresh of the whole map shows it.
    f.game().cell(4, 4).set_facility(FacilityKey::farm, target);
    const Money cash = f.player()->cash;
    // With 7 lots this is 3,000 x 700 = 2,100,000, with one lot 300,000.
    const Money gain = 3'000 * lots * 100;

    f.random().set_strict(true);
    // The three draws become the red, green and blue of the released company: 0x64, 0xab and 0xc8
    // give #64abc8.
    f.random().then_integer(100, 200, 0x64).then_integer(100, 200, 0xab).then_integer(100, 200, 0xc8);
    f.prompt().then_yes_no(true);
    f.press_sell(target);

    QCOMPARE(f.boxes(), QStringList{u"yes_no 売却確認"_s});
    QCOMPARE(f.prompt().calls()[0].text,
             u"【%1】の全株式(%2株)を売却しますか？\n売却益: %3\n"
             u"※売却後は他社（ライバル）となり、支配権を失います。"_s.arg(
                 target->name, QString::number(lots * 100), format_money(gain)));
    QCOMPARE(f.random().errors(), QStringList());
    // Nothing may be left over, which shows that all three scripted draws were used.
    QCOMPARE(f.random().remaining(), 0);
    QCOMPARE(f.player()->cash, cash + gain);
    // The two records end differently: the player's portfolio drops the entry, while the target
    // keeps one with a count of 0. Code that walks owned_shares must therefore expect holders
    // without shares.
    QCOMPARE(target->owned_shares.value(f.player()), 0);
    QVERIFY(target->owned_shares.contains(f.player())); // the entry stays at 0
    QVERIFY(!f.player()->portfolio.contains(target));
    QCOMPARE(target->parent_company, nullptr);
    QCOMPARE(target->color, u"#64abc8"_s);
    QCOMPARE(f.last_log(), u"[2025年4月] 売却: %1 を売却しました。(+%2)"_s.arg(
                               target->name, format_money(gain)));
    QCOMPARE(f.last_log_color(), QColor(u"orange"_s));
    QCOMPARE(probe(f.screen()).tiles()[4][4]->text(), facility(FacilityKey::farm).icon);
    CompanyCard* card = f.card_of(target);
    QVERIFY(button(card, u"btn_sell"_s)->isHidden());
    // The bare name shows that the subsidiary prefix is gone from the card.
    QCOMPARE(label_text(card, u"lbl_name"_s), target->name);
}

void TestPageShares::a_sale_answered_no_changes_nothing()
{
    PageFixture f(50'000'000);
    Company* target = f.company(2);
    // Six lots make a subsidiary, so a sale carried out by mistake would show in the parent, the
    // colour and the cash.
    buy_lots(f.game(), target, 6);
    const Money cash = f.player()->cash;
    const QString color = target->color;
    f.random().set_strict(true);
    f.prompt().then_yes_no(false);
    f.press_sell(target);
    QCOMPARE(f.player()->cash, cash);
    QCOMPARE(target->parent_company, f.player());
    QCOMPARE(target->color, color);
    // The new colour is drawn only once a sale goes ahead, so a refused one leaves the random
    // sequence untouched.
    QVERIFY(f.random().calls().isEmpty());
}

void TestPageShares::a_holding_sold_and_bought_again_stands_last_in_the_portfolio()
{
    PageFixture f(50'000'000);
    Company* first = f.company(1);
    Company* second = f.company(2);
    // The later seller is bought first, so it starts at the front of the portfolio. Selling
    // removes its entry and buying again appends one at the end; an entry kept at 0 would hold the
    // front place.
    buy_lots(f.game(), first, 2);
    buy_lots(f.game(), second, 1);
    f.screen().update_ui();
    f.prompt().then_yes_no(true).then_yes_no(true);
    f.press_sell(first);
    f.press_buy(first);
    QCOMPARE(portfolio_order(*f.player()), (std::vector<Company*>{second, first}));
    // 100 and not 300: the count starts again from nothing after the sale.
    QCOMPARE(f.player()->portfolio.value(first), 100);
    QCOMPARE(first->owned_shares.value(f.player()), 100);
}

void TestPageShares::founding_with_the_whole_cash_appends_a_subsidiary_with_its_card_and_a_blue_line()
{
    PageFixture f(3'500'000);
    const size_t before = f.game().companies.size();
    f.random().set_strict(true);
    // The first three draws give the colour, 0x96, 0xff and 0xa0 for #96ffa0, with both ends of
    // the range 150 to 255 among them. The fourth is a starting cash that the capital then
    // replaces, as the check on made->cash shows; the draw still happens and moves the sequence
    // on.
    f.random()
        .then_integer(150, 255, 0x96)
        .then_integer(150, 255, 0xff)
        .then_integer(150, 255, 0xa0)
        .then_integer(2'000'000, 8'000'000, 5'555'555);
    f.prompt().then_subsidiary(request(u"北斗開発"_s, 3'500'000, FacilityKey::solar));
    probe(f.screen()).btn_subsidiary()->click();

    // The scripted dialog draws no name: only the founding's colour and starting cash.
    QCOMPARE(f.random().calls(),
             (QStringList{u"integer(150,255)"_s, u"integer(150,255)"_s, u"integer(150,255)"_s,
                          u"integer(2000000,8000000)"_s}));
    QCOMPARE(f.random().errors(), QStringList());
    QCOMPARE(f.boxes(), QStringList{u"found_subsidiary"_s});
    QCOMPARE(f.prompt().calls()[0].text, u"3500000"_s); // the dialog's upper bound

    QCOMPARE(f.player()->cash, 0);
    QCOMPARE(f.game().companies.size(), before + 1);
    Company* made = f.game().companies.back().get();
    QCOMPARE(made->name, u"北斗開発"_s);
    QCOMPARE(made->color, u"#96ffa0"_s);
    QCOMPARE(made->specialty, std::optional(FacilityKey::solar));
    QCOMPARE(made->cash, 3'500'000);
    // The capital spread over 1,000 shares: 3,500,000 / 1,000 = 3,500.
    QCOMPARE(made->stock_price, 3'500);
    QCOMPARE(made->parent_company, f.player());
    QCOMPARE(made->owned_shares.value(f.player()), 1000);
    QCOMPARE(f.player()->portfolio.value(made), 1000);

    QCOMPARE(probe(f.screen()).company_cards().size(), qsizetype(before + 1));
    // Cards follow the order of the companies, so the newest company has the last card.
    CompanyCard* card = probe(f.screen()).company_cards().last();
    QCOMPARE(card->company(), made);
    QCOMPARE(label_text(card, u"lbl_name"_s), u"【子】北斗開発"_s);
    QCOMPARE(button(card, u"btn_buy"_s)->text(), u"完全支配"_s);
    QVERIFY(probe(f.screen()).lbl_player_status()->text().contains(u"資金: $0 |"_s));
    QCOMPARE(f.last_log(), u"[2025年4月] 新会社 北斗開発 を設立しました。"_s);
    QCOMPARE(f.last_log_color(), QColor(u"blue"_s));
}

void TestPageShares::founding_cancelled_or_beyond_the_cash_changes_nothing_data()
{
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("boxes");
    QTest::newRow("cancelled") << false << QStringList{u"found_subsidiary"_s};
    QTest::newRow("capital above the cash")
        << true << QStringList{u"found_subsidiary"_s, u"warn 資金不足"_s};
}

void TestPageShares::founding_cancelled_or_beyond_the_cash_changes_nothing()
{
    QFETCH(bool, accepted);
    QFETCH(QStringList, boxes);
    // One below the requested capital of 1,500,000, so the second row fails by the smallest
    // possible amount.
    PageFixture f(1'499'999);
    const size_t before = f.game().companies.size();
    const QList<CompanyCard*> cards = probe(f.screen()).company_cards();
    const int lines = f.log_lines();
    f.random().set_strict(true);
    f.prompt()
        .then_subsidiary(accepted ? std::optional(request(u"子"_s, 1'500'000)) : std::nullopt)
        .then_message();
    f.screen().create_subsidiary_dialog();
    QCOMPARE(f.boxes(), boxes);
    QCOMPARE(f.player()->cash, 1'499'999);
    QCOMPARE(f.game().companies.size(), before);
    // Comparing the pointers also shows that the cards were not rebuilt.
    QCOMPARE(probe(f.screen()).company_cards(), cards);
    QCOMPARE(f.log_lines(), lines);
    // The request is refused before the colour of a new company is drawn.
    QVERIFY(f.random().calls().isEmpty());
}

void TestPageShares::the_real_dialog_below_a_million_offers_a_million_and_ok_is_short_of_cash()
{
    auto random = std::make_unique<ScriptedRandom>(3);
    // Taken before ownership moves into the screen; it stays usable as long as the screen lives.
    ScriptedRandom* draws = random.get();
    GameScreen screen(u"小社"_s, 600'000, nullptr, std::move(random)); // real boxes
    // Setting up a new game makes draws of its own. They are dropped here so that only those of
    // the dialog are counted.
    draws->clear_calls();
    draws->set_strict(true);
    draws->then_integer(1, 99, 12);

    int offered = 0;
    int lowest = 0;
    QString name;
    QString warning;
    // Has to be set up before the click, because the click does not return until the dialog is
    // closed. For the same reason the lambdas may hold the local variables by reference.
    when_open<CreateSubsidiaryDialog>([&](CreateSubsidiaryDialog* dialog) {
        auto* spin = dialog->findChild<QSpinBox*>(u"spin_cash"_s);
        offered = spin->value();
        lowest = spin->minimum();
        name = dialog->get_data().name;
        // The warning opens only after the dialog is accepted but still within the same click, so
        // the wait for it must already be running when accept() is called.
        when_open<QMessageBox>([&](QMessageBox* box) {
            warning = box->windowTitle() + u'|' + box->text();
            box->accept();
        });
        dialog->accept();
    });
    probe(screen).btn_subsidiary()->click();

    // The spin box cannot go below its minimum, so it offers 1,000,000 although the player has
    // only 600,000. Whether the cash is enough is decided after OK.
    QCOMPARE(offered, 1'000'000);
    QCOMPARE(lowest, 1'000'000);
    QCOMPARE(name, u"新設子会社 12"_s);
    QCOMPARE(warning, u"資金不足|資金が足りません。"_s);
    QCOMPARE(draws->calls(), QStringList{u"integer(1,99)"_s}); // the dialog's own draw
    QCOMPARE(screen.game().player_company->cash, 600'000);
    QCOMPARE(screen.game().companies.size(), size_t(20));
}

void TestPageShares::an_answer_given_after_things_changed_is_checked_again_data()
{
    QTest::addColumn<Trade>("trade");
    QTest::addColumn<Meanwhile>("meanwhile");
    // A trade goes ahead only when a month merely moved the price. The other rows expect one
    // warning and no further change.
    QTest::addColumn<QString>("refusal"); // empty: the trade goes ahead
    const QString changed = u"操作不可|状況が変わったため、この操作は行えません。"_s;
    const QString player_gone = u"操作不可|自社が倒産しているため、この操作は行えません。"_s;
    const QString target_gone = u"取引不可|この会社は倒産しています。"_s;
    QTest::newRow("purchase after a month that moved the price: asked again, bought at the new")
        << Trade::buy << Meanwhile::quiet_month << QString();
    QTest::newRow("purchase from a company gone bankrupt")
        << Trade::buy << Meanwhile::target_bankrupt << target_gone;
    QTest::newRow("purchase after the player's bankruptcy")
        << Trade::buy << Meanwhile::player_bankrupt << player_gone;
    QTest::newRow("sale after a month that moved the price: asked again, sold for the new gain")
        << Trade::sell << Meanwhile::quiet_month << QString();
    // The player no longer holds these shares when the Yes arrives, so paying for them would
    // credit the same holding twice.
    QTest::newRow("sale of a holding sold by force in a month: never paid twice")
        << Trade::sell << Meanwhile::month_selling_holdings << changed;
    QTest::newRow("sale of shares of a company gone bankrupt")
        << Trade::sell << Meanwhile::target_bankrupt << target_gone;
    QTest::newRow("sale after the player's bankruptcy")
        << Trade::sell << Meanwhile::player_bankrupt << player_gone;
    QTest::newRow("founding after the player's bankruptcy")
        << Trade::found << Meanwhile::player_bankrupt << player_gone;
}

void TestPageShares::an_answer_given_after_things_changed_is_checked_again()
{
    QFETCH(Trade, trade);
    QFETCH(Meanwhile, meanwhile);
    QFETCH(QString, refusal);
    PageFixture f(30'000'000);
    Company* target = f.company(6);
    target->stock_price = 5'000;
    if (trade == Trade::sell) {
        buy_lots(f.game(), target, 6);
        f.screen().update_ui();
    }

    // Holds what a trade could change, so that a refused one can be checked with a single
    // comparison.
    struct Ledger {
        Money cash;
        Holdings portfolio;
        Holdings owned;
        Company* parent;
        size_t companies;
        bool operator==(const Ledger&) const = default;
    };
    auto ledger = [&] {
        return Ledger{f.player()->cash, f.player()->portfolio, target->owned_shares,
                      target->parent_company, f.game().companies.size()};
    };
    Ledger after_meanwhile;
    // Handed to the prompt together with the answer, so the event falls after the question was put
    // and before its Yes is acted on.
    auto happen = [&] {
        switch (meanwhile) {
        case Meanwhile::quiet_month:
            f.screen().process_month();
            break;
        case Meanwhile::month_selling_holdings:
            // Negative cash is what makes the following month sell the holding by force.
            f.player()->cash = -1;
            f.screen().process_month();
            break;
        case Meanwhile::target_bankrupt:
            f.game().bankrupt_company(*target);
            break;
        case Meanwhile::player_bankrupt:
            f.game().bankrupt_company(*f.player());
            break;
        }
        // Taken after the event and not before it, so that what the month itself changed is not
        // blamed on the trade.
        after_meanwhile = ledger();
    };
    if (trade == Trade::found)
        f.prompt().then_subsidiary(request(u"新会社"_s, 1'000'000), happen);
    else
        f.prompt().then_yes_no(true, happen);
    if (refusal.isEmpty())
        f.prompt().then_yes_no(true); // the same question again, with the new figure
    // Queued for every row; only the refused trades open it.
    f.prompt().then_message();
    switch (trade) {
    case Trade::buy:
        f.press_buy(target);
        break;
    case Trade::sell:
        f.press_sell(target);
        break;
    case Trade::found:
        probe(f.screen()).btn_subsidiary()->click();
        break;
    }

    QCOMPARE(f.prompt().errors(), QStringList());
    const QList<ScriptedPrompt::Call> warnings = f.prompt().calls_of(u"warn"_s);
    if (refusal.isEmpty()) {
        QVERIFY(warnings.isEmpty());
        // Without a new price the question would not be repeated, and the row would test nothing.
        QVERIFY(target->stock_price != 5'000); // the month revalued the target
        const QList<ScriptedPrompt::Call> asked = f.prompt().calls_of(u"yes_no"_s);
        QCOMPARE(asked.size(), 2);
        if (trade == Trade::buy) {
            const Money new_price = target->stock_price * 100;
            QCOMPARE(asked[1].text, u"【%1】の株式を100株購入します。\n総額: %2\n購入しますか？"_s.arg(
                                        target->name, format_money(new_price)));
            // The cash already includes the month's own changes, so the difference is exactly one
            // lot at the new price.
            QCOMPARE(f.player()->cash, after_meanwhile.cash - new_price);
            QCOMPARE(target->owned_shares.value(f.player()), 100);
        } else {
            const Money new_gain = target->stock_price * 600;
            QVERIFY(asked[1].text.contains(u"\n売却益: %1\n"_s.arg(format_money(new_gain))));
            // The first line, with the name and the number of shares, stays the same between the
            // questions; only the gain differs.
            QCOMPARE(asked[1].text.section(u'\n', 0, 0), asked[0].text.section(u'\n', 0, 0));
            QCOMPARE(f.player()->cash, after_meanwhile.cash + new_gain);
            QVERIFY(!f.player()->portfolio.contains(target));
        }
        return;
    }
    QCOMPARE(warnings.size(), 1);
    QCOMPARE(warnings[0].title + u'|' + warnings[0].text, refusal);
    // The refused trade must leave everything as the event left it.
    QCOMPARE(ledger(), after_meanwhile);
}

void TestPageShares::a_founded_company_named_with_markup_shows_it_literally()
{
    const QString name = u"<b>x</b>"_s;
    PageFixture f(5'000'000);
    // The capital sets the later figures: 2,000,000 over 1,000 shares is 2,000 a share, so the
    // whole holding sells for 2,000,000 and one lot costs 200,000.
    f.prompt().then_subsidiary(request(name, 2'000'000));
    probe(f.screen()).btn_subsidiary()->click();
    QCOMPARE(f.last_log(), u"[2025年4月] 新会社 <b>x</b> を設立しました。"_s);

    Company* made = f.game().companies.back().get();
    CompanyCard* card = f.card_of(made);
    auto* lbl_name = card->findChild<QLabel*>(u"lbl_name"_s);
    QCOMPARE(lbl_name->text(), u"【子】<b>x</b>"_s);
    // The label's default would detect the tags and render them; plain text keeps them visible.
    QCOMPARE(lbl_name->textFormat(), Qt::PlainText);

    f.prompt().then_yes_no(true);
    f.press_sell(made);
    QVERIFY(f.prompt().calls().last().text.startsWith(u"【<b>x</b>】の全株式(1000株)を売却しますか？"_s));
    QCOMPARE(f.last_log(), u"[2025年4月] 売却: <b>x</b> を売却しました。(+$2,000,000)"_s);
    QCOMPARE(label_text(card, u"lbl_name"_s), name);

    f.prompt().then_yes_no(false);
    f.press_buy(made);
    QCOMPARE(f.prompt().calls().last().text,
             u"【<b>x</b>】の株式を100株購入します。\n総額: $200,000\n購入しますか？"_s);
}

void TestPageShares::the_founding_button_says_when_the_cash_is_below_the_least_capital_data()
{
    QTest::addColumn<Money>("cash");
    QTest::addColumn<bool>("too_little");
    // The limit is inclusive: 999,999 shows the refusal, 1,000,000 does not.
    QTest::newRow("one dollar short") << Money(999'999) << true;
    QTest::newRow("exactly the least capital") << Money(1'000'000) << false;
    QTest::newRow("plenty") << Money(10'000'000) << false;
    QTest::newRow("in the red") << Money(-5'000) << true;
}

void TestPageShares::the_founding_button_says_when_the_cash_is_below_the_least_capital()
{
    QFETCH(Money, cash);
    QFETCH(bool, too_little);
    const QString refusal =
        u"資金が $1,000,000 に届かないため、子会社を設立できません (資本金は $1,000,000 から)"_s;

    // The cash moves away from the starting amount, as after a month or a purchase.
    PageFixture f(too_little ? 2'000'000 : 0);
    QCOMPARE(probe(f.screen()).btn_subsidiary()->toolTip() == refusal, !too_little);
    f.player()->cash = cash;
    f.screen().update_ui();
    QCOMPARE(probe(f.screen()).btn_subsidiary()->toolTip() == refusal, too_little);

    // The dialog itself still opens, as the button always did.
    f.prompt().then_subsidiary(std::nullopt);
    probe(f.screen()).btn_subsidiary()->click();
    QCOMPARE(f.prompt().calls_of(u"found_subsidiary"_s).size(), 1);
}

// Provides a main() with a QApplication, which widgets need. The generated moc code is included
// below because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestPageShares)
#include "test_page_shares.moc"
