/*
 * Checks which older or altered save files still load. A long game kept as a fixture is decoded
 * whole, then with one key removed, then with its version replaced, each time by editing the
 * parsed JSON and passing the new text to decode_save. Where decoding succeeds with a key missing,
 * the two records are compared to see which default was filled in; where it must fail, the error
 * text is compared with the expected reason.
 */
#include "json_edit.h"
#include "save/save_decoder.h"
#include "save/save_fields.h"
#include "save/save_state.h"
#include "state_comparison.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

using namespace Qt::StringLiterals;

// A save written by an earlier game must load in this one: the long game kept under
// fixtures/, whole and with one key taken out, as a file written before that key would be.
namespace {

// The directory is a macro set by the build and must be a string literal, since it is joined to
// the file name at compile time. A file that cannot be opened gives empty bytes, which the first
// test reports through its check of the root object.
QByteArray fixture_bytes()
{
    QFile file(QStringLiteral(CORVANE_SAVE_FIXTURES "/long_game.dat"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QJsonObject& fixture_root()
{
    // Parsed on the first call and then shared by all rows. The tests edit copies, so one row
    // cannot affect the next.
    static const QJsonObject root = QJsonDocument::fromJson(fixture_bytes()).object();
    return root;
}

QByteArray compact(const QJsonObject& root)
{
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

const QJsonValue gone(QJsonValue::Undefined);

} // namespace

class TestSaveVersions : public QObject {
    Q_OBJECT
private slots:
    void the_long_game_loads_as_it_was_played();
    void a_key_missing_from_a_file_takes_its_default_or_is_refused_data();
    void a_key_missing_from_a_file_takes_its_default_or_is_refused();
    void the_version_decides_whether_a_file_loads_data();
    void the_version_decides_whether_a_file_loads();
};

// Besides loading, this makes sure that the fixture is rich enough to be worth testing: it must
// contain a subsidiary with a specialty, a bankrupt company and a history filled to its full
// length.
void TestSaveVersions::the_long_game_loads_as_it_was_played()
{
    QVERIFY(!fixture_root().isEmpty());
    const SaveDecoding decoded = decode_save(fixture_bytes());
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const SaveRecord& record = *decoded.record;
    QCOMPARE(record.player->name, u"株式会社ベルク・ホールディングス"_s);
    // Takes a condition on a company and tells whether at least one company in the record meets
    // it, so the checks do not depend on places in the list.
    const auto has = [&record](auto&& test) {
        return std::any_of(record.companies.begin(), record.companies.end(),
                           [&test](const auto& c) { return test(*c); });
    };
    QVERIFY(has([&](const Company& c) { return c.parent_company == record.player && c.specialty; }));
    QVERIFY(has([](const Company& c) { return c.is_bankrupt && c.name.endsWith(u"(倒産)"_s); }));
    QVERIFY(has([](const Company& c) { return c.history.size() == size_t(Company::HISTORY_YEARS); }));
}

// Taking a key out of today's file stands for a file written before the key was added: it
// loads with the table's default, so the first difference from the whole file is that key
// with the default; a key no default can stand in for is refused by name.
void TestSaveVersions::a_key_missing_from_a_file_takes_its_default_or_is_refused_data()
{
    // Keys are slash-separated paths for the JSON helpers, while outcomes use the dotted and
    // bracketed form of the messages: companies/3/cash becomes companies[3].cash.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("economy: neutral") << u"economy"_s << u"economy: expected %1, got 1"_s;
    QTest::newRow("specialty: none") << u"companies/20/specialty"_s << u"companies[20].specialty: expected solar, got none"_s;
    QTest::newRow("last month's price: 0") << u"companies/3/last_month_stock_price"_s << u"companies[3].last_month_stock_price: expected %1, got 0"_s;
    // The default equals the number the file already holds, so removing the key changes nothing
    // and the expected difference is empty.
    QTest::newRow("shares issued: 1000, as every file has") << u"companies/3/shares_outstanding"_s << QString();
    QTest::newRow("the month's sales: 0") << u"companies/3/monthly_sales"_s << u"companies[3].monthly_sales: expected %1, got 0"_s;
    // With all balances gone, several figures differ. The comparison names the first, which is the
    // production of power.
    QTest::newRow("resource balances: 0") << u"companies/3/res_stats"_s << u"companies[3].res_stats.power.prod: expected %1, got 0"_s;
    QTest::newRow("history: none") << u"companies/3/history"_s << u"companies[3].history.size: expected 10, got 0"_s;
    QTest::newRow("sales by kind: 0") << u"companies/3/current_year_sales_by_type"_s << u"companies[3].current_year_sales_by_type.housing: expected %1, got 0"_s;
    QTest::newRow("a year's profit by kind: 0") << u"companies/3/history/0/profit_by_type"_s << u"companies[3].history[0].profit_by_type.housing: expected %1, got 0"_s;

    QTest::newRow("version: refused") << u"version"_s << u"version: 項目がありません"_s;
    QTest::newRow("year: refused") << u"year"_s << u"year: 項目がありません"_s;
    QTest::newRow("player_idx: refused") << u"player_idx"_s << u"player_idx: 項目がありません"_s;
    QTest::newRow("the companies: refused") << u"companies"_s << u"companies: 項目がありません"_s;
    QTest::newRow("the map: refused") << u"map"_s << u"map: 項目がありません"_s;
    QTest::newRow("the log: refused") << u"logs"_s << u"logs: 項目がありません"_s;
    QTest::newRow("a name: refused") << u"companies/3/name"_s << u"companies[3].name: 項目がありません"_s;
    QTest::newRow("cash: refused") << u"companies/3/cash"_s << u"companies[3].cash: 項目がありません"_s;
    QTest::newRow("a holding list: refused") << u"companies/0/portfolio"_s << u"companies[0].portfolio: 項目がありません"_s;
    QTest::newRow("bankruptcy: refused") << u"companies/3/is_bankrupt"_s << u"companies[3].is_bankrupt: 項目がありません"_s;
    // The path goes to the second pair of the list and then to its second element, the object with
    // the figures. The whole list may be absent, but a figure may not be missing from a list that
    // is there.
    QTest::newRow("a resource figure: refused") << u"companies/3/res_stats/1/1/cons"_s << u"companies[3].res_stats[1][1].cons: 項目がありません"_s;
    QTest::newRow("a closed year's sales: refused") << u"companies/3/history/4/sales"_s << u"companies[3].history[4].sales: 項目がありません"_s;
    QTest::newRow("a cell's level: refused") << u"map/7/9/level"_s << u"map[7][9].level: 項目がありません"_s;
    QTest::newRow("a cell's terrain: refused") << u"map/0/0/terrain"_s << u"map[0][0].terrain: 項目がありません"_s;
}

// The outcome decides how a row is judged: the Japanese phrase for a missing item means a refusal
// with exactly that text, an empty text means no difference, and anything else describes the first
// difference.
void TestSaveVersions::a_key_missing_from_a_file_takes_its_default_or_is_refused()
{
    QFETCH(QString, key);
    QFETCH(QString, outcome);
    const QJsonObject& root = fixture_root();
    // A mistyped path would remove nothing, and a row that expects no difference would then pass
    // without testing anything.
    QVERIFY2(!json_at(root, key).isUndefined(), qPrintable(key));

    // The whole game is decoded from the same compact text form, so the removed key is the one
    // thing that sets the two records apart.
    const SaveDecoding whole = decode_save(compact(root));
    QVERIFY2(whole.ok(), qPrintable(whole.error));
    const SaveDecoding lacking = decode_save(compact(json_without(root, key)));
    const bool refused = outcome.contains(u"項目がありません"_s);
    if (refused) {
        QVERIFY(!lacking.ok());
        QCOMPARE(lacking.error, outcome);
        return;
    }
    QVERIFY2(lacking.ok(), qPrintable(lacking.error));
    const QString difference = state_difference(SaveState::of(*whole.record), SaveState::of(*lacking.record));
    // "%1": the saved value, whatever the long game left there; no outcome: no difference.
    const qsizetype at = outcome.indexOf(u"%1"_s);
    if (at < 0) {
        QCOMPARE(difference, outcome);
        return;
    }
    // The message is matched around the placeholder. For the economy row the text before %1 is
    // "economy: expected " and the text after it ", got 1"; the 2 added below skips the
    // placeholder itself.
    QVERIFY2(difference.startsWith(outcome.left(at)), qPrintable(difference));
    QVERIFY2(difference.endsWith(outcome.mid(at + 2)), qPrintable(difference));
}

// An empty refusal means that the file must load. The other texts may stop early, because only the
// start of the message is compared.
void TestSaveVersions::the_version_decides_whether_a_file_loads_data()
{
    QTest::addColumn<QJsonValue>("version");
    QTest::addColumn<QString>("refusal");
    const int today = SaveFormat::VERSION;
    QTest::newRow("today's") << QJsonValue(today) << QString();
    QTest::newRow("one above today's") << QJsonValue(today + 1) << u"version: 新しい版のゲームで保存されたファイルです (形式 %1、このゲームが読めるのは形式 %2 まで)"_s.arg(today + 1).arg(today);
    // 2 to the power of 40 is 1099511627776. The message has to show it in full, which it could
    // not do if the number had been narrowed to 32 bits.
    QTest::newRow("far above") << QJsonValue(qint64(1) << 40) << u"version: 新しい版のゲームで保存されたファイルです (形式 1099511627776、"_s;
    // No game wrote a file below the first version: refused, never read as the first.
    QTest::newRow("0") << QJsonValue(0) << u"version: 形式 0 のセーブデータはありません (形式は 1 から %1 まで)"_s.arg(today);
    QTest::newRow("negative") << QJsonValue(-1) << u"version: 形式 -1 のセーブデータはありません"_s;
    QTest::newRow("with a fraction") << QJsonValue(1.5) << u"version: 整数ではありません"_s;
    QTest::newRow("as text") << QJsonValue(u"1"_s) << u"version: 数値ではありません"_s;
    // A default-made QJsonValue is null: the key is present but holds no number, so the reason
    // differs from that for a missing version.
    QTest::newRow("null") << QJsonValue() << u"version: 数値ではありません"_s;
}

void TestSaveVersions::the_version_decides_whether_a_file_loads()
{
    QFETCH(QJsonValue, version);
    QFETCH(QString, refusal);
    // The rest of the file stays as the fixture has it, so the version alone decides the result.
    const SaveDecoding decoded = decode_save(compact(json_with(fixture_root(), u"version"_s, version)));
    if (refusal.isEmpty()) {
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        return;
    }
    QVERIFY(!decoded.ok());
    QVERIFY2(decoded.error.startsWith(refusal), qPrintable(decoded.error));
}

QTEST_GUILESS_MAIN(TestSaveVersions)
#include "test_save_versions.moc"
