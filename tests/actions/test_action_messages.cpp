/*
 * Checks the wording of boxes and log lines against the exact text, without a game: each test
 * fills an ActionResult by hand and hands it to the function under test. Refusals are looked up by
 * status alone, questions and log lines are built from the result's names and figures. As whole
 * strings are compared, a change of wording, number format or colour has to be made here as well.
 */
#include "actions/action_messages.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ActionStatus)

class TestActionMessages : public QObject {
    Q_OBJECT
private slots:
    void every_refusal_has_its_box_or_stays_silent_data();
    void every_refusal_has_its_box_or_stays_silent();
    void questions_show_the_quoted_price_and_names();
    void a_typed_name_is_inserted_literally();
    void a_purchase_tells_of_a_new_subsidiary_or_full_control();
    void log_lines_carry_their_colours();
    void a_purchase_logs_the_lot_and_a_new_subsidiary_in_blue_data();
    void a_purchase_logs_the_lot_and_a_new_subsidiary_in_blue();
};

// The rows with shown false carry a kind, title and text only to fill the columns; the test
// returns before it reads them.
void TestActionMessages::every_refusal_has_its_box_or_stays_silent_data()
{
    QTest::addColumn<ActionStatus>("status");
    QTest::addColumn<bool>("shown");
    // Held as an int, so the table needs no meta-type for NoticeKind; the test casts the notice's
    // kind to match.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    const int warning = int(NoticeKind::warning);
    const int information = int(NoticeKind::information);
    QTest::newRow("done") << ActionStatus::done << false << 0 << QString() << QString();
    QTest::newRow("terrain or water") << ActionStatus::not_allowed << false << 0 << QString()
                                      << QString();
    QTest::newRow("own building in build mode")
        << ActionStatus::upgrade_instead << false << 0 << QString() << QString();
    QTest::newRow("too little money") << ActionStatus::too_little_money << true << warning
                                      << u"資金不足"_s << u"資金が足りません。"_s;
    QTest::newRow("occupied") << ActionStatus::occupied << true << warning << u"建設不可"_s
                              << u"既に建物があります。"_s;
    QTest::newRow("max level") << ActionStatus::max_level << true << information << u"Info"_s
                               << u"これ以上アップグレードできません(Max Lv3)"_s;
    QTest::newRow("changed meanwhile") << ActionStatus::gone << true << warning << u"操作不可"_s
                                       << u"状況が変わったため、この操作は行えません。"_s;
    QTest::newRow("target bankrupt") << ActionStatus::target_bankrupt << true << warning
                                     << u"取引不可"_s << u"この会社は倒産しています。"_s;
    QTest::newRow("player bankrupt") << ActionStatus::player_bankrupt << true << warning
                                     << u"操作不可"_s
                                     << u"自社が倒産しているため、この操作は行えません。"_s;
}

void TestActionMessages::every_refusal_has_its_box_or_stays_silent()
{
    QFETCH(ActionStatus, status);
    QFETCH(bool, shown);
    const std::optional<Notice> notice = refusal_notice(status);
    // Compared before the early return, so a box that is missing or not wanted fails here.
    QCOMPARE(notice.has_value(), shown);
    if (!notice)
        return;
    QTEST(int(notice->kind), "kind");
    QTEST(notice->title, "title");
    QTEST(notice->text, "text");
}

// Each result sets just the fields its question shows. The prices are long enough to check the
// grouping by thousands, as in 512300 shown as $512,300.
void TestActionMessages::questions_show_the_quoted_price_and_names()
{
    ActionResult upgrade;
    upgrade.facility_name = u"住居"_s;
    upgrade.level = 2;
    upgrade.price = 200'000;
    QCOMPARE(upgrade_question(upgrade),
             (Notice{NoticeKind::question, u"アップグレード"_s,
                     u"【住居】を Lv2 に改築しますか？\n費用: $200,000"_s}));

    ActionResult takeover;
    takeover.owner_name = u"不明"_s;
    takeover.price = 8'000'000;
    // The price is shown as given: the text names the factor of five, but 8'000'000 is not
    // multiplied again.
    QCOMPARE(takeover_question(takeover),
             (Notice{NoticeKind::question, u"敵対的買収"_s,
                     u"【不明】の物件を強制買収しますか？\n費用: $8,000,000 (5倍価格)"_s}));

    ActionResult buy;
    buy.target_name = u"大和重工業"_s;
    buy.price = 512'300;
    QCOMPARE(buy_question(buy),
             (Notice{NoticeKind::question, u"購入確認"_s,
                     u"【大和重工業】の株式を100株購入します。\n総額: $512,300\n購入しますか？"_s}));

    ActionResult sell;
    sell.target_name = u"大和重工業"_s;
    // Held is shown without grouping, 1000株, while the gain beside it has its commas.
    sell.held = 1000;
    sell.gain = 5'123'000;
    QCOMPARE(sell_question(sell),
             (Notice{NoticeKind::question, u"売却確認"_s,
                     u"【大和重工業】の全株式(1000株)を売却しますか？\n売却益: $5,123,000\n"
                     u"※売却後は他社（ライバル）となり、支配権を失います。"_s}));
}

// A name may itself hold %2 or %3. Filled in by one arg call after another, the name's own %2
// would be taken for the next value's place; it has to come out as typed, and so do its angle
// brackets.
void TestActionMessages::a_typed_name_is_inserted_literally()
{
    ActionResult sell;
    sell.target_name = u"%2 <b>社</b> %3"_s;
    sell.held = 100;
    sell.gain = 1;
    // 100 is the number held; it must appear after the name and not inside it.
    QVERIFY(sell_question(sell).text.startsWith(u"【%2 <b>社</b> %3】の全株式(100株)"_s));
    QCOMPARE(sale_log(sell).text, u"売却: %2 <b>社</b> %3 を売却しました。(+$1)"_s);
}

void TestActionMessages::a_purchase_tells_of_a_new_subsidiary_or_full_control()
{
    ActionResult bought;
    bought.target_name = u"鳳凰建設"_s;
    // With neither flag set the purchase has no box of its own.
    QVERIFY(!purchase_notice(bought));
    bought.became_subsidiary = true;
    QCOMPARE(purchase_notice(bought), (Notice{NoticeKind::information, u"M&A: 子会社化"_s,
                                              u"鳳凰建設 を子会社化しました！"_s}));
    // Cleared again so that the second flag is tested by itself.
    bought.became_subsidiary = false;
    bought.fully_controlled = true;
    QCOMPARE(purchase_notice(bought), (Notice{NoticeKind::information, u"M&A: 完全支配"_s,
                                              u"鳳凰建設 を完全子会社化しました！"_s}));
}

// One result serves all the functions, each taking the fields it needs: the level for the upgrade,
// the owner for the takeover, the target and the gain for the sale.
void TestActionMessages::log_lines_carry_their_colours()
{
    ActionResult r;
    r.facility_name = u"工場"_s;
    r.level = 3;
    r.owner_name = u"不明"_s;
    r.target_name = u"新設子会社 7"_s;
    r.gain = 1'234'567;
    QCOMPARE(upgrade_log(r), (LogLine{u"改築: 工場 を Lv3 にしました。"_s, u"green"_s}));
    QCOMPARE(takeover_log(r), (LogLine{u"買収: 不明 の物件を乗っ取りました！"_s, u"blue"_s}));
    QCOMPARE(sale_log(r),
             (LogLine{u"売却: 新設子会社 7 を売却しました。(+$1,234,567)"_s, u"orange"_s}));
    QCOMPARE(founding_log(r), (LogLine{u"新会社 新設子会社 7 を設立しました。"_s, u"blue"_s}));
    // Set only now, as the building line is the one here that shows a cost.
    r.price = 300'000;
    QCOMPARE(build_log(r), (LogLine{u"建設: 工場 を建設しました。(費用: $300,000)"_s, u"black"_s}));
}

// The rows differ in the words before the lot, in the sentence after it and in the colour: black
// for a plain lot, blue for either change of control.
void TestActionMessages::a_purchase_logs_the_lot_and_a_new_subsidiary_in_blue_data()
{
    QTest::addColumn<bool>("became_subsidiary");
    QTest::addColumn<bool>("fully_controlled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    // The %1 left in the text takes the number held after the purchase, which differs from row to
    // row.
    const QString lot = u"鳳凰建設 の株式を100株購入しました。($512,300, 保有 %1株)"_s;
    QTest::newRow("a lot") << false << false << u"株式購入: "_s + lot.arg(300) << u"black"_s;
    QTest::newRow("a new subsidiary")
        << true << false
        << u"子会社化: "_s + lot.arg(600) + u" 鳳凰建設 は当社の子会社になりました。"_s << u"blue"_s;
    QTest::newRow("full control") << false << true
                                  << u"完全子会社化: "_s + lot.arg(1000) + u" 全株式を保有しました。"_s
                                  << u"blue"_s;
}

void TestActionMessages::a_purchase_logs_the_lot_and_a_new_subsidiary_in_blue()
{
    QFETCH(bool, became_subsidiary);
    QFETCH(bool, fully_controlled);
    ActionResult bought;
    bought.target_name = u"鳳凰建設"_s;
    bought.price = 512'300;
    // These must agree with the numbers in the rows: 600 for a new subsidiary, 1000 for full
    // control and 300 otherwise. The flags are still set by hand below, as the number does not set
    // them.
    bought.held = became_subsidiary ? 600 : fully_controlled ? 1000 : 300;
    bought.became_subsidiary = became_subsidiary;
    bought.fully_controlled = fully_controlled;
    const LogLine line = purchase_log(bought);
    QTEST(line.text, "text");
    QTEST(line.color, "color");
}

// The guiless main starts no GUI application, which is enough for functions that only return text.
QTEST_GUILESS_MAIN(TestActionMessages)
#include "test_action_messages.moc"
