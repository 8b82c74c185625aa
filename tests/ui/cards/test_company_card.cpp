/*
 * Checks that a CompanyCard shows its company's state correctly: frame, name, price, figures,
 * holding and buttons. Pair supplies a player and another company and collects the card's buy and
 * sell signals, while stand puts them into a chosen standing. The tests set up the model, build a
 * card, and read its child widgets by object name; later changes to the model reach the card
 * through update_display. One test goes further and compares painted pixels of a whole column of
 * cards.
 */
#include "model/company.h"
#include "scripted_random.h"
#include "ui/cards/company_card.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Makes the enum known to QMetaType, which a QTest data column needs.
Q_DECLARE_METATYPE(CompanyCard::State)

namespace {
// The player's company and one other, with no draws left to chance.
struct Pair {
    // Declared first and so destroyed last, after the companies built with it.
    ScriptedRandom random;
    std::unique_ptr<Company> player;
    std::unique_ptr<Company> other;
    // One entry for each signal received, so a signal sent twice shows up as two entries.
    QList<Company*> bought;
    QList<Company*> sold;

    explicit Pair(const QString& other_name = u"大和重工業"_s)
    {
        // Has to be scripted before the companies are built, since the other company draws its
        // cash while being constructed. The fixed 4,000,000 is what the assets figure is compared
        // with further down.
        random.then_integer(Company::RIVAL_CASH_MIN, Company::RIVAL_CASH_MAX, 4'000'000);
        player = std::make_unique<Company>(u"プレイヤー社"_s, u"#2196f3"_s, random, true);
        other = std::make_unique<Company>(other_name, u"#f44336"_s, random);
    }

    // Writes both sides of a holding, the issuer's list of owners and the holder's portfolio, so
    // that they agree. A company has 1,000 shares here: 600 of them show as 60.0%.
    void hold(int shares)
    {
        other->owned_shares.set(player.get(), shares);
        player->portfolio.set(other.get(), shares);
    }

    // The connections capture this pair, so it has to outlive the card. The tests declare the card
    // after the pair, which destroys the card first.
    std::unique_ptr<CompanyCard> card(Company* shown)
    {
        auto made = std::make_unique<CompanyCard>(shown, player.get());
        QObject::connect(made.get(), &CompanyCard::buy_requested, [this](Company* c) { bought << c; });
        QObject::connect(made.get(), &CompanyCard::sell_requested, [this](Company* c) { sold << c; });
        return made;
    }
};

// The name has to match the object name the card gives the label; findChild returns null
// otherwise.
QLabel* label(const CompanyCard& card, const QString& name)
{
    return card.findChild<QLabel*>(name);
}
QPushButton* button(const CompanyCard& card, const QString& name)
{
    return card.findChild<QPushButton*>(name);
}

enum class Standing { player, normal, subsidiary, bankrupt, bankrupt_subsidiary };

// Changes the pair into the wanted standing and returns the company to show. A card that already
// exists does not follow until its update_display is called.
Company* stand(Pair& pair, Standing standing)
{
    switch (standing) {
    case Standing::player:
        return pair.player.get();
    case Standing::normal:
        break;
    case Standing::subsidiary:
        // 600 of 1,000 shares, a majority, to go with the parent link set next.
        pair.hold(600);
        pair.other->parent_company = pair.player.get();
        break;
    case Standing::bankrupt_subsidiary:
        pair.hold(600);
        pair.other->parent_company = pair.player.get();
        // Goes on into the bankrupt case, so the company carries both the parent link and the
        // bankrupt flag and the card has to choose between them.
        [[fallthrough]];
    case Standing::bankrupt:
        // Bankruptcy is set up by hand: flag, name suffix and grey colour, with the figures
        // recomputed last.
        pair.other->is_bankrupt = true;
        pair.other->name += u"(倒産)"_s;
        pair.other->color = u"#999"_s;
        pair.other->update_assets_and_stock();
        break;
    }
    return pair.other.get();
}
}
// Stands outside the unnamed namespace because the macro specialises a Qt template.
Q_DECLARE_METATYPE(Standing)

class TestCompanyCard : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs the slot ending in _data first, then calls the slot of the same name once for
    // each row. The two names have to stay in step, or the test loses its rows.
    void the_card_state_sets_the_frame_colours_data();
    void the_card_state_sets_the_frame_colours();
    void the_frame_is_restyled_only_when_the_state_changes();
    void the_frame_colours_reach_the_screen();

    void the_name_marks_subsidiaries_and_bankrupts_data();
    void the_name_marks_subsidiaries_and_bankrupts();
    void a_typed_name_is_shown_literally();

    void the_price_shows_its_change_with_sign_and_colour_data();
    void the_price_shows_its_change_with_sign_and_colour();
    void figures_show_as_money_and_the_profit_in_its_colour_data();
    void figures_show_as_money_and_the_profit_in_its_colour();

    void the_holding_sets_the_ratio_and_the_buttons_data();
    void the_holding_sets_the_ratio_and_the_buttons();
    void the_players_card_is_the_owners();
    void a_bankrupt_company_is_delisted_whatever_was_held();
    void the_buttons_call_back_with_the_cards_company();
    void the_swatch_keeps_the_colour_the_card_was_built_with();
};

// Pairs each standing with the state and colours expected of it. The last row meets the conditions
// for both subsidiary and bankrupt and expects the bankrupt look.
void TestCompanyCard::the_card_state_sets_the_frame_colours_data()
{
    QTest::addColumn<Standing>("standing");
    QTest::addColumn<CompanyCard::State>("state");
    QTest::addColumn<QString>("background");
    QTest::addColumn<QString>("border");
    QTest::newRow("player") << Standing::player << CompanyCard::State::player << u"#e3f2fd"_s
                            << u"#2196f3"_s;
    QTest::newRow("normal") << Standing::normal << CompanyCard::State::normal << u"#ffffff"_s
                            << u"#999"_s;
    QTest::newRow("subsidiary") << Standing::subsidiary << CompanyCard::State::subsidiary
                                << u"#e8f5e9"_s << u"#4caf50"_s;
    QTest::newRow("bankrupt") << Standing::bankrupt << CompanyCard::State::bankrupt
                              << u"#eeeeee"_s << u"#999"_s;
    QTest::newRow("bankrupt subsidiary: bankrupt wins")
        << Standing::bankrupt_subsidiary << CompanyCard::State::bankrupt << u"#eeeeee"_s
        << u"#999"_s;
}

void TestCompanyCard::the_card_state_sets_the_frame_colours()
{
    QFETCH(Standing, standing);
    QFETCH(QString, background);
    QFETCH(QString, border);
    Pair pair;
    auto card = pair.card(stand(pair, standing));
    // QTEST compares with the named column of the current row, so "state" needs no QFETCH.
    QTEST(card->last_state(), "state");
    // The whole sheet is compared as text, so even a change of spacing in the card's style fails
    // here. The class selector keeps the border off the labels inside the card.
    QCOMPARE(card->styleSheet(),
             u"CompanyCard { background-color: %1; border: 1px solid %2; border-radius: 4px; }"_s
                 .arg(background, border));
    QCOMPARE(card->frameShape(), QFrame::StyledPanel);
    QCOMPARE(card->frameShadow(), QFrame::Raised);
}

// Plants a foreign style sheet as a marker. It has to survive an update that leaves the state
// alone and give way to one that changes it.
void TestCompanyCard::the_frame_is_restyled_only_when_the_state_changes()
{
    Pair pair;
    auto card = pair.card(pair.other.get());
    card->setStyleSheet(u"CompanyCard { background-color: #123456; }"_s);
    // New figures alone do not alter the card's state, so this update must leave the marker in
    // place.
    pair.other->monthly_profit = 1'000'000;
    card->update_display();
    QCOMPARE(card->styleSheet(), u"CompanyCard { background-color: #123456; }"_s);

    // The takeover moves the state from normal to subsidiary, which has to bring the card's own
    // style back.
    stand(pair, Standing::subsidiary);
    card->update_display();
    QCOMPARE(card->last_state(), CompanyCard::State::subsidiary);
    QVERIFY(card->styleSheet().contains(u"#e8f5e9"_s));
}

// Looks at painted pixels, because a style sheet with the right text may still not be drawn on the
// widget.
void TestCompanyCard::the_frame_colours_reach_the_screen()
{
    // A column as the stock tab shows it: the player, a subsidiary, a bankrupt, a normal one.
    ScriptedRandom random;
    Company player(u"プレイヤー社"_s, u"#2196f3"_s, random, true);
    player.monthly_sales = 420'000;
    player.monthly_cost = 180'000;
    player.monthly_profit = 240'000;
    // Set relative to the current price, so this is a rise whatever price the constructor arrived
    // at; the subsidiary below gets a fall the same way.
    player.last_month_stock_price = player.stock_price - 40;
    Company subsidiary(u"あさひエナジー"_s, u"#ffc107"_s, random, false, FacilityKey::solar);
    subsidiary.parent_company = &player;
    subsidiary.owned_shares.set(&player, 600);
    subsidiary.monthly_profit = 650'000;
    subsidiary.last_month_stock_price = subsidiary.stock_price + 120;
    Company bankrupt(u"月光鉱業(倒産)"_s, u"#999"_s, random);
    bankrupt.is_bankrupt = true;
    bankrupt.update_assets_and_stock();
    Company normal(u"<b>x</b>"_s, u"#9c27b0"_s, random);
    // A minority holding of 200 leaves the company normal.
    normal.owned_shares.set(&player, 200);
    normal.monthly_profit = -250'000;

    QWidget column;
    // The selector goes by object name, so the grey ground applies to the column and not to the
    // cards in it.
    column.setStyleSheet(u"QWidget#column { background: #f0f0f0; }"_s);
    column.setObjectName(u"column"_s);
    auto* layout = new QVBoxLayout(&column);
    layout->setSpacing(10);
    QList<CompanyCard*> cards;
    // This order has to match the lists of expected colours below, which are read by the same
    // index.
    for (Company* c : {&player, &subsidiary, &bankrupt, &normal}) {
        // The column is the parent and deletes the cards; the list only borrows them.
        cards << new CompanyCard(c, &player, &column);
        layout->addWidget(cards.back());
    }
    // Taken after the cards are added, so the column is as tall as they ask to be.
    column.resize(460, column.sizeHint().height());
    column.show();
    QVERIFY(QTest::qWaitForWindowExposed(&column));

    const QImage shot = column.grab().toImage();
    // Keeps the picture for a person to look at when the variable names a folder; the checks do
    // not depend on it.
    if (const QByteArray dir = qgetenv("CORVANE_SCREENSHOT_DIR"); !dir.isEmpty())
        shot.save(QDir(QString::fromLocal8Bit(dir)).filePath(u"company_cards.png"_s));

    const QStringList backgrounds = {u"#e3f2fd"_s, u"#e8f5e9"_s, u"#eeeeee"_s, u"#ffffff"_s};
    // The style's short #999 is written out as #999999 here, the form QColor::name returns.
    const QStringList borders = {u"#2196f3"_s, u"#4caf50"_s, u"#999999"_s, u"#999999"_s};
    const qreal dpr = shot.devicePixelRatio();
    for (int i = 0; i < cards.size(); ++i) {
        const QRect r = cards[i]->geometry();
        // Five pixels in from the left is past the 1-pixel border, and the middle of the top edge
        // is away from the rounded corners. Geometry counts logical pixels and the image device
        // pixels, so at a ratio of 2 a point at x = 16 is read at x = 32.
        const QPoint inside = (QPointF(r.left() + 5, r.center().y()) * dpr).toPoint();
        const QPoint edge = (QPointF(r.center().x(), r.top()) * dpr).toPoint();
        QCOMPARE(shot.pixelColor(inside).name(), backgrounds[i]);
        QCOMPARE(shot.pixelColor(edge).name(), borders[i]);
    }
}

// The expected name may gain a subsidiary mark in front and a bankrupt mark behind, independently
// of each other.
void TestCompanyCard::the_name_marks_subsidiaries_and_bankrupts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("subsidiary");
    QTest::addColumn<bool>("bankrupt");
    QTest::addColumn<QString>("shown");
    QTest::newRow("plain") << u"鳳凰建設"_s << false << false << u"鳳凰建設"_s;
    QTest::newRow("subsidiary") << u"鳳凰建設"_s << true << false << u"【子】鳳凰建設"_s;
    QTest::newRow("bankrupt, mark not yet in the name")
        << u"鳳凰建設"_s << false << true << u"鳳凰建設(倒産)"_s;
    // The mark must not be added a second time when the name already carries it.
    QTest::newRow("bankrupt, mark already in the name")
        << u"鳳凰建設(倒産)"_s << false << true << u"鳳凰建設(倒産)"_s;
    // The word itself is what counts, not the bracketed suffix: a name that contains it elsewhere
    // gets no mark.
    QTest::newRow("bankrupt, the word anywhere in the name")
        << u"倒産しない商会"_s << false << true << u"倒産しない商会"_s;
    QTest::newRow("bankrupt subsidiary keeps its mark")
        << u"鳳凰建設(倒産)"_s << true << true << u"【子】鳳凰建設(倒産)"_s;
}

void TestCompanyCard::the_name_marks_subsidiaries_and_bankrupts()
{
    QFETCH(QString, name);
    QFETCH(bool, subsidiary);
    QFETCH(bool, bankrupt);
    Pair pair(name);
    // Only the parent link is set and no shares are held, so the mark has to come from the link
    // alone.
    if (subsidiary)
        pair.other->parent_company = pair.player.get();
    pair.other->is_bankrupt = bankrupt;
    auto card = pair.card(pair.other.get());
    QTEST(label(*card, u"lbl_name"_s)->text(), "shown");
}

// Both names contain markup. A QLabel left to detect the format itself could render the tags, so
// the text and the plain format are both checked.
void TestCompanyCard::a_typed_name_is_shown_literally()
{
    Pair pair(u"<b>x</b>"_s);
    pair.player->name = u"<i>me</i> & co"_s;
    for (Company* c : {pair.player.get(), pair.other.get()}) {
        auto card = pair.card(c);
        QLabel* name = label(*card, u"lbl_name"_s);
        QCOMPARE(name->text(), c->name);
        QCOMPARE(name->textFormat(), Qt::PlainText);
    }
}

// The change is the difference over last month's price: 2,000 to 2,100 is 100 / 2,000, or +5.0%,
// and 2,000 to 1,500 is -25.0%.
void TestCompanyCard::the_price_shows_its_change_with_sign_and_colour_data()
{
    QTest::addColumn<qint64>("last");
    QTest::addColumn<qint64>("price");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    // The LL suffix makes the literals match the qint64 columns; QTest checks the types when a row
    // is filled.
    QTest::newRow("no change") << 2'000LL << 2'000LL << u"$2,000 (+0.0%)"_s << u"black"_s;
    // With no earlier price there is nothing to divide by, so the change reads as zero, in black.
    QTest::newRow("no last price") << 0LL << 4'000LL << u"$4,000 (+0.0%)"_s << u"black"_s;
    QTest::newRow("rise") << 2'000LL << 2'100LL << u"$2,100 (+5.0%)"_s << u"red"_s;
    QTest::newRow("fall") << 2'000LL << 1'500LL << u"$1,500 (-25.0%)"_s << u"blue"_s;
    // A change of -1 in 100,000 is -0.001%, which rounds to 0.0. Sign and colour still follow the
    // unrounded change, so it reads -0.0% in blue.
    QTest::newRow("a fall below 0.05%") << 100'000LL << 99'999LL << u"$99,999 (-0.0%)"_s
                                        << u"blue"_s;
    QTest::newRow("a rise below 0.05%") << 100'000LL << 100'001LL << u"$100,001 (+0.0%)"_s
                                        << u"red"_s;
    // 100 / 3,000 is 3.33...%, shown as 3.3%.
    QTest::newRow("rounded to one decimal") << 3'000LL << 3'100LL << u"$3,100 (+3.3%)"_s
                                            << u"red"_s;
}

void TestCompanyCard::the_price_shows_its_change_with_sign_and_colour()
{
    QFETCH(qint64, last);
    QFETCH(qint64, price);
    QFETCH(QString, color);
    Pair pair;
    pair.other->last_month_stock_price = last;
    pair.other->stock_price = price;
    auto card = pair.card(pair.other.get());
    QLabel* stock = label(*card, u"lbl_stock"_s);
    QTEST(stock->text(), "text");
    // Read from the label's palette, which is why showing or restyling the card could disturb it
    // and why it is checked again after each.
    QCOMPARE(stock->palette().color(QPalette::WindowText), QColor(color));

    // Showing the card polishes its labels, and a takeover restyles its frame: the colour
    // stays through both.
    card->show();
    QVERIFY(QTest::qWaitForWindowExposed(card.get()));
    QCOMPARE(stock->palette().color(QPalette::WindowText), QColor(color));
    // The parent link alone turns the card into a subsidiary, which makes the update restyle the
    // frame around the label.
    pair.other->parent_company = pair.player.get();
    card->update_display();
    QCOMPARE(card->last_state(), CompanyCard::State::subsidiary);
    QCOMPARE(stock->palette().color(QPalette::WindowText), QColor(color));
}

void TestCompanyCard::figures_show_as_money_and_the_profit_in_its_colour_data()
{
    QTest::addColumn<qint64>("profit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::newRow("profit") << 1'234'567LL << u"$1,234,567"_s << u"#2e7d32"_s;
    // Zero sides with profit: green, without a sign.
    QTest::newRow("zero is green") << 0LL << u"$0"_s << u"#2e7d32"_s;
    // The minus sign stands after the dollar sign.
    QTest::newRow("loss") << -5'000LL << u"$-5,000"_s << u"#d32f2f"_s;
}

void TestCompanyCard::figures_show_as_money_and_the_profit_in_its_colour()
{
    QFETCH(qint64, profit);
    QFETCH(QString, color);
    Pair pair;
    pair.other->monthly_profit = profit;
    pair.other->monthly_sales = 12'345'678;
    pair.other->monthly_cost = 1'000;
    auto card = pair.card(pair.other.get());
    QTEST(label(*card, u"val_profit"_s)->text(), "text");
    QCOMPARE(label(*card, u"val_profit"_s)->palette().color(QPalette::WindowText),
             QColor(color));
    // Equals the cash scripted in Pair: the profit, sales and cost set above do not enter the
    // assets.
    QCOMPARE(label(*card, u"val_assets"_s)->text(), u"$4,000,000"_s);
    QCOMPARE(label(*card, u"val_sales"_s)->text(), u"$12,345,678"_s);
    QCOMPARE(label(*card, u"val_cost"_s)->text(), u"$1,000"_s);

    // The next month's figures arrive through update_display.
    pair.other->monthly_cost = 2'000;
    card->update_display();
    QCOMPARE(label(*card, u"val_cost"_s)->text(), u"$2,000"_s);

    // A change of sign recolours the profit.
    pair.other->monthly_profit = profit < 0 ? 1 : -1;
    // The new profit is 1 after a loss and -1 otherwise, so the zero row also changes, from green
    // to red.
    card->update_display();
    QCOMPARE(label(*card, u"val_profit"_s)->palette().color(QPalette::WindowText),
             QColor(profit < 0 ? u"#2e7d32"_s : u"#d32f2f"_s));
}

// The buy button changes its words and colour above half, not at it: 500 shares still look like a
// minority, 600 do not. The sell button appears as soon as something is held.
void TestCompanyCard::the_holding_sets_the_ratio_and_the_buttons_data()
{
    QTest::addColumn<int>("held");
    QTest::addColumn<QString>("ratio");
    QTest::addColumn<QString>("buy");
    QTest::addColumn<bool>("buy_enabled");
    QTest::addColumn<QString>("buy_look");
    QTest::addColumn<bool>("sell_shown");
    const QString yellow = u"background-color: #fbc02d; color: black; font-weight: bold;"_s;
    const QString light = u"background-color: #81c784; color: white; font-weight: bold;"_s;
    const QString green = u"background-color: #4caf50; color: white; font-weight: bold;"_s;
    QTest::newRow("none") << 0 << u"保有: 0.0%"_s << u"株式購入"_s << true << yellow << false;
    QTest::newRow("a minority") << 100 << u"保有: 10.0%"_s << u"株式購入"_s << true << yellow
                                << true;
    QTest::newRow("exactly half") << 500 << u"保有: 50.0%"_s << u"株式購入"_s << true << yellow
                                  << true;
    QTest::newRow("a majority") << 600 << u"保有: 60.0%"_s << u"追加取得"_s << true << light
                                << true;
    // With all 1,000 shares held there is nothing left to buy, so the buy button is disabled while
    // selling stays possible.
    QTest::newRow("everything") << 1000 << u"保有: 100.0%"_s << u"完全支配"_s << false << green
                                << true;
}

void TestCompanyCard::the_holding_sets_the_ratio_and_the_buttons()
{
    QFETCH(int, held);
    Pair pair;
    pair.hold(held);
    auto card = pair.card(pair.other.get());
    QPushButton* buy = button(*card, u"btn_buy"_s);
    QPushButton* sell = button(*card, u"btn_sell"_s);
    QTEST(label(*card, u"lbl_ratio"_s)->text(), "ratio");
    // The card is never shown here, so isVisible would be false for its children in each row.
    // isHidden tells whether the card itself hid the button.
    QVERIFY(!buy->isHidden());
    QTEST(buy->text(), "buy");
    QTEST(buy->isEnabled(), "buy_enabled");
    QTEST(buy->styleSheet(), "buy_look");
    QTEST(!sell->isHidden(), "sell_shown");
    QCOMPARE(sell->text(), u"全株売却"_s);
    QCOMPARE(buy->size(), QSize(100, 30));
    QCOMPARE(sell->size(), QSize(80, 30));
}

// The player's own card names the owner in place of a percentage and offers no trading in its
// shares.
void TestCompanyCard::the_players_card_is_the_owners()
{
    Pair pair;
    auto card = pair.card(pair.player.get());
    QCOMPARE(label(*card, u"lbl_ratio"_s)->text(), u"オーナー"_s);
    QVERIFY(button(*card, u"btn_buy"_s)->isHidden());
    QVERIFY(button(*card, u"btn_sell"_s)->isHidden());
}

// The pair still holds 600 shares, yet the card shows neither 60.0% nor a sell button: bankruptcy
// overrides the holding.
void TestCompanyCard::a_bankrupt_company_is_delisted_whatever_was_held()
{
    Pair pair;
    auto card = pair.card(stand(pair, Standing::bankrupt_subsidiary));
    QPushButton* buy = button(*card, u"btn_buy"_s);
    QCOMPARE(label(*card, u"lbl_ratio"_s)->text(), u"上場廃止"_s);
    // The buy button stays in place as a disabled notice and is not hidden.
    QVERIFY(!buy->isHidden());
    QCOMPARE(buy->text(), u"倒産"_s);
    QVERIFY(!buy->isEnabled());
    QCOMPARE(buy->styleSheet(), u"background-color: #bdbdbd; color: #555;"_s);
    QVERIFY(button(*card, u"btn_sell"_s)->isHidden());
    QCOMPARE(label(*card, u"lbl_comment"_s)->text(),
             u"【倒産】資金繰り悪化により経営破綻。整理へ。"_s);
}

void TestCompanyCard::the_buttons_call_back_with_the_cards_company()
{
    Pair pair;
    // Some shares have to be held, or the sell button would be hidden and could not be clicked.
    pair.hold(300);
    auto card = pair.card(pair.other.get());
    // Shown first so that the buttons can receive simulated mouse clicks.
    card->show();
    QTest::mouseClick(button(*card, u"btn_buy"_s), Qt::LeftButton);
    QTest::mouseClick(button(*card, u"btn_sell"_s), Qt::LeftButton);
    // Comparing whole lists checks the company and also that each click sent its signal exactly
    // once.
    QCOMPARE(pair.bought, QList<Company*>{pair.other.get()});
    QCOMPARE(pair.sold, QList<Company*>{pair.other.get()});

    // Once sold, the next update hides the sell button.
    pair.hold(0);
    // The signals are only recorded here and sell nothing, so the holding was set to 0 by hand
    // before this update.
    card->update_display();
    QVERIFY(button(*card, u"btn_sell"_s)->isHidden());
}

// The company's colour is changed after the card is built; the swatch has to keep the #f44336 that
// Pair gave the company, even after an update.
void TestCompanyCard::the_swatch_keeps_the_colour_the_card_was_built_with()
{
    Pair pair;
    auto card = pair.card(pair.other.get());
    pair.other->color = u"#6496c8"_s;
    card->update_display();
    QCOMPARE(label(*card, u"lbl_color"_s)->styleSheet(),
             u"background-color: #f44336; border: 1px solid #999;"_s);
    // Pair builds this company without a facility key, and the card then shows the general
    // industry label.
    QCOMPARE(label(*card, u"lbl_industry"_s)->text(), u"【総合】"_s);
}

// Supplies a main that creates the application object widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestCompanyCard)
#include "test_company_card.moc"
