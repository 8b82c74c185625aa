/*
 * Checks that a game survives saving: a Game becomes a SaveState, is encoded to bytes, decoded
 * into a record or loaded into another Game, and compared with what went in. Some tests go through
 * a real file in a temporary directory, others call encode_save and decode_save directly, and
 * several edit the JSON in between to present input the encoder would not have written. The
 * comparison helpers return an empty string for equal states and otherwise text that starts with
 * the place of a difference, so a failing check can print it; the last test checks that comparison
 * itself.
 */
#include "json_edit.h"
#include "save/json_text_writer.h"
#include "save/log_html_sanitiser.h"
#include "save/save_decoder.h"
#include "save/save_encoder.h"
#include "save/save_file.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "sample_games.h"
#include "state_comparison.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <bit>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Encodes without touching the disk. A refusal does not stop the helper: it prints the encoder's
// reason as a warning and still returns the bytes, so the cause stands in the test log beside
// whatever check fails next.
QByteArray encoded(const Game& game, const QString& logs = QString())
{
    const SaveEncoding e = encode_save(SaveState::of(game, logs));
    if (!e.ok())
        qWarning("encode_save: %s", qPrintable(e.error));
    return e.bytes;
}

// Bytes that do not parse, or whose top level is not an object, give an empty object here rather
// than an error.
QJsonObject as_json(const QByteArray& bytes)
{
    return QJsonDocument::fromJson(bytes).object();
}

// Turns an edited tree back into text for decode_save. Its compact layout differs from the
// encoder's indented one, so the cases that use it also show that the decoder does not depend on
// whitespace.
QByteArray to_bytes(const QJsonObject& root)
{
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

// Saves `game` into `dir`, loads the file into a new game of another map and returns it.
std::unique_ptr<Game> saved_and_loaded(const Game& game, const QTemporaryDir& dir,
                                       const QString& logs = QString(), QString* loaded_logs = nullptr)
{
    const QString path = save_file_path(dir.path());
    const QString error = save_game_file(path, game, logs);
    if (!error.isEmpty())
        qWarning("save_game_file: %s", qPrintable(error));
    // The target begins as a different game, so a field the load forgot keeps its own value and
    // shows up in the comparison instead of matching by luck.
    auto loaded = make_new_game(4242);
    const SaveFileLoad result = load_game_file(path, *loaded);
    if (result.status != SaveFileStatus::ok)
        qWarning("load_game_file: %s", qPrintable(result.error));
    // The log travels in the load result, beside the game rather than inside it. A caller that
    // does not want it leaves the pointer null.
    if (loaded_logs)
        *loaded_logs = result.logs;
    return loaded;
}

// One of a company's by-type maps, by the name of its field in the file.
ByType by_type_of(const Company& c, const QString& field)
{
    // The result is a copy, so a test may change it without touching the company. This first
    // branch needs at least one closed year in the history, and a name that matches neither branch
    // falls through to the current year's profit.
    if (field == u"history/0/profit_by_type")
        return c.history.front().profit_by_type;
    if (field == u"current_year_sales_by_type")
        return c.current_year_sales_by_type;
    return c.current_year_profit_by_type;
}

} // namespace

// Qt Test runs the private slots one after another as separate tests. A slot whose name ends in
// _data is not a test: it supplies the rows for the slot of the same name without the suffix,
// which then runs once for each row.
class TestSaveRoundTrip : public QObject {
    Q_OBJECT
private slots:
    void a_rich_game_comes_back_field_by_field();
    void references_point_to_the_loaded_companies_themselves();
    void the_players_holdings_keep_their_order();
    void what_the_file_does_not_hold_stays_with_the_running_game();
    void the_log_comes_back_with_its_text_bold_and_colours();
    void saving_a_loaded_game_writes_the_same_file();
    void saving_twice_keeps_only_the_second();
    void an_ownerless_building_comes_back_with_facility_and_level_but_no_owner();
    void a_kind_missing_from_a_file_reads_as_zero_data();
    void a_kind_missing_from_a_file_reads_as_zero();
    void an_owner_index_outside_the_list_comes_back_as_no_owner_data();
    void an_owner_index_outside_the_list_comes_back_as_no_owner();
    void the_economy_factor_comes_back_bit_for_bit_data();
    void the_economy_factor_comes_back_bit_for_bit();
    void any_economy_factor_of_the_walk_comes_back_bit_for_bit();
    void huge_legal_amounts_come_back_exactly_data();
    void huge_legal_amounts_come_back_exactly();
    void a_game_at_the_money_limit_plays_on_and_still_saves_data();
    void a_game_at_the_money_limit_plays_on_and_still_saves();
    void every_text_comes_back_as_it_was_data();
    void every_text_comes_back_as_it_was();
    void the_file_is_readable_json_with_the_agreed_record();
    void the_file_lists_ordered_maps_as_pairs_and_companies_by_place();
    void the_state_comparison_sees_each_kind_of_difference_data();
    void the_state_comparison_sees_each_kind_of_difference();
};

// Compares the whole state after a trip through a real file, so a field that is lost anywhere
// between encoding and loading is named in the failure message.
void TestSaveRoundTrip::a_rich_game_comes_back_field_by_field()
{
    QTemporaryDir dir;
    auto rich = make_rich_game();
    auto loaded = saved_and_loaded(*rich, dir);
    const QString diff = state_difference(SaveState::of(*rich), SaveState::of(*loaded));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

// Links between companies are plain pointers in memory but places in the company list in the file.
// Loading has to turn such a place back into the address of a new object, so the checks compare
// addresses: a link to a copy with equal contents would fail.
void TestSaveRoundTrip::references_point_to_the_loaded_companies_themselves()
{
    QTemporaryDir dir;
    auto rich = make_rich_game();
    auto loaded = saved_and_loaded(*rich, dir);

    QCOMPARE(loaded->player_company, loaded->companies[0].get());
    QVERIFY(loaded->player_company->is_player);
    const Company* founded = loaded->companies[RICH_FIRST_SUBSIDIARY].get();
    QCOMPARE(founded->parent_company, loaded->player_company);
    QCOMPARE(loaded->companies[3]->parent_company, loaded->player_company);

    // Accepts a pointer only if this very game finds it in its own list. A pointer left over from
    // the saved game would be turned down, even though that game is still alive here.
    auto in_list = [&](const Company* c) { return loaded->company_index(c) >= 0; };
    for (const auto& c : loaded->companies) {
        QVERIFY(!c->parent_company || in_list(c->parent_company));
        for (const auto& [other, count] : c->portfolio)
            QVERIFY(in_list(other));
        for (const auto& [other, count] : c->owned_shares)
            QVERIFY(in_list(other));
    }
    // Counted because the loop accepts cells without an owner: a load that dropped all owners
    // would pass it, and only the final check on the count would notice.
    int owned = 0;
    for (const Cell& cell : loaded->cells()) {
        QVERIFY(!cell.owner || in_list(cell.owner));
        owned += cell.owner ? 1 : 0;
    }
    QVERIFY(owned > 0);
}

// The order of a portfolio is part of the game's state, so it must come back as the order in which
// the holdings were entered, not sorted by company place.
void TestSaveRoundTrip::the_players_holdings_keep_their_order()
{
    QTemporaryDir dir;
    auto rich = make_rich_game();
    auto loaded = saved_and_loaded(*rich, dir);

    // Selling a whole holding takes it out of the order and buying it again adds it at the end. So
    // 3, 5, A, 7, 9, B becomes 5, A, 9, B after the sales, and 5, A, 9, B, 3 after the last
    // purchase.
    QList<int> order;
    for (const auto& [target, count] : loaded->player_company->portfolio)
        order << loaded->company_index(target);
    // Bought: 3, 5, founded A, 7, 9, founded B; 3 and 7 sold, 3 bought again.
    const QList<int> expected = {5, RICH_FIRST_SUBSIDIARY, RICH_BANKRUPT, RICH_FIRST_SUBSIDIARY + 1, 3};
    QCOMPARE(order, expected);
    // The company whose shares were sold keeps an entry of 0 for the player. The value alone would
    // not prove that, since a lookup can yield 0 for an absent entry as well, so the next line
    // checks for the entry itself.
    QCOMPARE(loaded->companies[7]->owned_shares.value(loaded->player_company), 0);
    QVERIFY(loaded->companies[7]->owned_shares.contains(loaded->player_company));
}

// Loading fills a game that is already running instead of building a new one. Members outside the
// record are given recognisable values first, and the load must leave them as they are.
void TestSaveRoundTrip::what_the_file_does_not_hold_stays_with_the_running_game()
{
    QTemporaryDir dir;
    auto rich = make_rich_game();
    const QString path = save_file_path(dir.path());
    QVERIFY(save_game_file(path, *rich, {}).isEmpty());

    auto running = make_new_game(5);
    running->victory_flags = {true, false, true};
    running->is_perfect_clear = true;
    running->base_prices = {2001, 1502, 1003};
    const QString name = running->player_name;
    const Money start = running->start_cash;
    // The address is kept, not the generator's state: the load must go on using the same Random
    // object rather than put another in its place.
    Random* random = &running->random();

    QCOMPARE(load_game_file(path, *running).status, SaveFileStatus::ok);
    QCOMPARE(running->victory_flags, (VictoryFlags{true, false, true}));
    QVERIFY(running->is_perfect_clear);
    QCOMPARE(running->base_prices, (std::array<Money, RESOURCE_COUNT>{2001, 1502, 1003}));
    QCOMPARE(running->player_name, name);
    QCOMPARE(running->start_cash, start);
    QCOMPARE(&running->random(), random);
    // The loaded map has to replace the running one. If its cells were appended instead, the count
    // would be twice ROWS * COLS.
    QCOMPARE(running->cells().size(), size_t(Game::ROWS * Game::COLS));
}

// What comes back is the sanitised log, not the raw sample. Comparing with the sanitiser's own
// output would also pass if it threw everything away, so the fragments below pin the bold date,
// the colour, the escaped markup and the double space.
void TestSaveRoundTrip::the_log_comes_back_with_its_text_bold_and_colours()
{
    QTemporaryDir dir;
    auto rich = make_rich_game();
    QString logs;
    saved_and_loaded(*rich, dir, sample_log_html(), &logs);
    QCOMPARE(logs, sanitise_log_html(sample_log_html()));
    QVERIFY(logs.contains(u"<span style='font-weight:700;'>[2025年4月]</span>"_s));
    QVERIFY(logs.contains(u"color:#0000ff;'>ゲーム開始: 株式会社 &lt;b&gt;&quot;Velk&quot;&lt;/b&gt; &amp; 'co'"_s));
    QVERIFY(logs.contains(u"税金  $-5,000"_s));
}

// Equal bytes ask for more than equal states: the number format, the order of the entries and the
// log must match too. The second state is made from the decoded record alone, so the record has to
// carry the log along.
void TestSaveRoundTrip::saving_a_loaded_game_writes_the_same_file()
{
    auto rich = make_rich_game();
    const QString logs = sanitise_log_html(sample_log_html());
    const QByteArray first = encoded(*rich, logs);
    SaveDecoding decoded = decode_save(first);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(encode_save(SaveState::of(*decoded.record)).bytes, first);
}

void TestSaveRoundTrip::saving_twice_keeps_only_the_second()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    auto game = make_rich_game();
    QVERIFY(save_game_file(path, *game, u"first"_s).isEmpty());
    // The changes cover a company figure, a date and a cell. The cleared cell matters most,
    // because a building surviving from the first file would show that old contents had leaked
    // into the second save.
    game->player_company->cash = 55;
    game->month = 2;
    game->cell(0, 0).set_facility(std::nullopt, nullptr);
    QVERIFY(save_game_file(path, *game, u"second"_s).isEmpty());

    auto loaded = make_new_game();
    const SaveFileLoad result = load_game_file(path, *loaded);
    QCOMPARE(result.status, SaveFileStatus::ok);
    const QString diff = state_difference(SaveState::of(*game), SaveState::of(*loaded));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(result.logs.contains(u"second"_s));
    // Hidden files are listed as well, so a temporary or backup file left behind by either save
    // would appear as an extra entry.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{u"savegame.dat"_s});
}

// A building and its owner are separate facts. The missing owner is written as -1 and read back as
// a null pointer, while facility and level keep their values on both sides.
void TestSaveRoundTrip::an_ownerless_building_comes_back_with_facility_and_level_but_no_owner()
{
    auto game = make_new_game();
    Cell& cell = game->cell(3, 4);
    // Sets the terrain by hand so that the case does not hang on what the new map put at this
    // place.
    cell.terrain = TerrainType::PLAIN;
    cell.set_facility(FacilityKey::factory, nullptr, 3);
    const QByteArray bytes = encoded(*game);

    const QJsonObject saved = json_at(as_json(bytes), u"map/3/4"_s).toObject();
    QCOMPARE(saved.value(u"facility"_s).toString(), u"factory"_s);
    QCOMPARE(saved.value(u"owner_idx"_s).toInteger(), -1);
    QCOMPARE(saved.value(u"level"_s).toInteger(), 3);

    SaveDecoding decoded = decode_save(bytes);
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    // The record holds the map as one flat list, row after row. With 40 columns, row 3 and column
    // 4 give 3 * 40 + 4 = 124.
    const Cell& back = decoded.record->cells[size_t(3 * Game::COLS + 4)];
    QCOMPARE(back.facility_key, std::optional(FacilityKey::factory));
    QCOMPARE(back.level, 3);
    QVERIFY(back.owner == nullptr);
}

// The rows drop the last entry, the first entry and all entries. The last case leaves an empty
// list in the file, which is not the same as leaving out the member that holds it.
void TestSaveRoundTrip::a_kind_missing_from_a_file_reads_as_zero_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QList<int>>("missing"); // kinds left out of the file, by catalogue place
    QTest::newRow("a history year without the last kind")
        << u"history/0/profit_by_type"_s << QList<int>{FACILITY_COUNT - 1};
    QTest::newRow("this year's sales without the first kind")
        << u"current_year_sales_by_type"_s << QList<int>{0};
    QTest::newRow("this year's profit listing no kind at all")
        << u"current_year_profit_by_type"_s << [] {
               QList<int> all;
               for (int k = 0; k < FACILITY_COUNT; ++k)
                   all << k;
               return all;
           }();
}

// Edits the expected map and the JSON side by side: each kind dropped from the file is set to 0 in
// the expectation, while the remaining kinds must still land under their own keys even though
// their places in the list have moved.
void TestSaveRoundTrip::a_kind_missing_from_a_file_reads_as_zero()
{
    QFETCH(QString, field);
    QFETCH(QList<int>, missing);
    auto game = make_rich_game();
    Company& company = *game->companies[1];
    ByType expected = by_type_of(company, field);
    QJsonObject root = as_json(encoded(*game));
    const QString path = u"companies/1/"_s + field;
    // From the back, so the places of the kinds still to drop stay put.
    for (auto it = missing.crbegin(); it != missing.crend(); ++it) {
        QVERIFY(expected[size_t(*it)] != 0); // the fixture must have something to lose
        expected[size_t(*it)] = 0;
        // Removing an entry moves the later ones forward. Dropping 0, 1 and 2 in rising order
        // would take out place 0 and then hit kind 2 at place 1, leaving kind 1 in the file.
        root = json_without(root, path + u'/' + QString::number(*it));
    }

    SaveDecoding decoded = decode_save(to_bytes(root));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(by_type_of(*decoded.record->companies[1], field), expected);
}

void TestSaveRoundTrip::an_owner_index_outside_the_list_comes_back_as_no_owner_data()
{
    QTest::addColumn<qint64>("owner_idx");
    // The rich game's list holds RICH_FIRST_SUBSIDIARY + 2 companies, so this number equals the
    // size and is the smallest index that is too large.
    QTest::newRow("just past the end") << qint64(RICH_FIRST_SUBSIDIARY + 2);
    QTest::newRow("far past the end") << qint64(999);
    // The low 32 bits of 2 to the power of 40 are all zero. An index narrowed to a 32-bit int
    // before the range check would become 0 and wrongly name the player's company.
    QTest::newRow("beyond 32 bits") << (qint64(1) << 40);
    QTest::newRow("minus one") << qint64(-1);
    QTest::newRow("other negative") << qint64(-7);
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min();
}

// An unusable index costs the cell its owner, not the whole file: decoding still succeeds, and
// facility and level stay.
void TestSaveRoundTrip::an_owner_index_outside_the_list_comes_back_as_no_owner()
{
    QFETCH(qint64, owner_idx);
    auto game = make_rich_game();
    // Gives the cell a real owner first, so the null owner at the end can only come from the index
    // swapped into the JSON.
    game->cell(0, 0).set_facility(FacilityKey::housing, game->player_company, 2);
    const QJsonObject root =
        json_with(as_json(encoded(*game)), u"map/0/0/owner_idx"_s, QJsonValue(owner_idx));
    SaveDecoding decoded = decode_save(to_bytes(root));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const Cell& cell = decoded.record->cells[0];
    QVERIFY(cell.owner == nullptr);
    QCOMPARE(cell.facility_key, std::optional(FacilityKey::housing));
    QCOMPARE(cell.level, 2);
}

// The neighbours produced by std::nextafter differ from the round values in the last bit alone, so
// a writer that rounds to too few digits merges them. The last row adds and subtracts small steps,
// about 0.980001 in all, to collect ordinary rounding noise.
void TestSaveRoundTrip::the_economy_factor_comes_back_bit_for_bit_data()
{
    QTest::addColumn<double>("economy");
    QTest::newRow("lowest") << 0.8;
    QTest::newRow("highest") << 1.2;
    QTest::newRow("neutral") << 1.0;
    QTest::newRow("just above the lowest") << std::nextafter(0.8, 2.0);
    QTest::newRow("just below the highest") << std::nextafter(1.2, 0.0);
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0);
    QTest::newRow("just above one") << std::nextafter(1.0, 2.0);
    QTest::newRow("a third off") << 1.0 + 0.1 / 3.0;
    QTest::newRow("walked") << 1.0 + 0.05 - 0.03 + 0.01 - 0.049999;
}

void TestSaveRoundTrip::the_economy_factor_comes_back_bit_for_bit()
{
    QFETCH(double, economy);
    auto game = make_new_game();
    game->economy_factor = economy;
    SaveDecoding decoded = decode_save(encoded(*game));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    // Compares bit patterns because QCOMPARE on two doubles allows a small tolerance and would
    // accept the neighbouring values that the rows are there to tell apart.
    QCOMPARE(std::bit_cast<quint64>(decoded.record->economy), std::bit_cast<quint64>(economy));
}

void TestSaveRoundTrip::any_economy_factor_of_the_walk_comes_back_bit_for_bit()
{
    // The encoding of one number does not depend on the rest of the file, so a small record
    // serves: only the "economy" member is swapped.
    auto game = make_new_game();
    const QJsonObject root = as_json(encoded(*game));
    // The fixed seed makes the hundred draws the same on each run, so a failure can be repeated.
    Random random(2024);
    for (int i = 0; i < 100; ++i) {
        const double economy = random.real(0.8, 1.2);
        const QByteArray bytes = QJsonDocument(json_with(root, u"economy"_s, economy)).toJson();
        SaveDecoding decoded = decode_save(bytes);
        QVERIFY2(decoded.ok(), qPrintable(decoded.error));
        // Prints 17 significant digits, enough to identify a double exactly, so the failing value
        // can be copied into a row of the test above.
        QVERIFY2(std::bit_cast<quint64>(decoded.record->economy) == std::bit_cast<quint64>(economy),
                 qPrintable(QString::number(economy, 'g', 17)));
    }
}

// The amounts sit at the limits and at places where a narrower number type shows. 4,294,967,297 is
// 2 to the power of 32 plus 1, so cutting it to 32 bits would leave 1; the other odd values would
// betray rounding in the last digit.
void TestSaveRoundTrip::huge_legal_amounts_come_back_exactly_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::newRow("largest") << SaveLimits::MAX_AMOUNT;
    QTest::newRow("most negative") << -SaveLimits::MAX_AMOUNT;
    QTest::newRow("largest minus one") << SaveLimits::MAX_AMOUNT - 1;
    QTest::newRow("all digits") << qint64(987'654'321'098'765);
    QTest::newRow("odd near the top") << qint64(999'999'999'999'999);
    QTest::newRow("above 32 bits") << qint64(4'294'967'297);
    QTest::newRow("negative above 32 bits") << qint64(-4'294'967'297);
}

// Puts the same amount into plain fields, a resource figure, both ends of the history and a
// by-type map, since each of these is written in its own part of the record.
void TestSaveRoundTrip::huge_legal_amounts_come_back_exactly()
{
    QFETCH(qint64, amount);
    auto game = make_rich_game();
    Company& c = *game->companies[4];
    c.cash = amount;
    c.building_assets = amount;
    c.monthly_profit = amount;
    c.last_year_profit = amount;
    c.res(Resource::food).trade_pl = amount;
    c.res(Resource::power).prod = amount;
    c.history.back().assets = amount;
    c.history.front().profit_by_type[8] = amount;
    c.current_year_sales_by_type[0] = amount;
    // A price cannot follow the amount below zero, so negative rows use 0. A positive row uses a
    // thousandth, rounded down: 987,654,321,098,765 gives 987,654,321,098.
    const Money price = amount >= 0 ? amount / 1000 : 0;
    c.stock_price = price;
    c.last_month_stock_price = price;

    SaveDecoding decoded = decode_save(encoded(*game));
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const QString diff = state_difference(SaveState::of(*game), SaveState::of(*decoded.record));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestSaveRoundTrip::a_game_at_the_money_limit_plays_on_and_still_saves_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::newRow("every amount at the top") << MONEY_LIMIT;
    QTest::newRow("every amount at the bottom") << -MONEY_LIMIT;
}

// Every sum of a month (profits, dividends, tax, holdings at the highest price) stops at the
// limit, so a month later the game is still one the file can hold.
void TestSaveRoundTrip::a_game_at_the_money_limit_plays_on_and_still_saves()
{
    QFETCH(qint64, amount);
    auto game = make_rich_game();
    for (const auto& c : game->companies) {
        c->cash = amount;
        c->current_year_sales = amount;
        c->current_year_profit = amount;
        c->last_year_profit = amount;
        c->current_year_profit_by_type.fill(amount);
        c->current_year_sales_by_type.fill(amount);
        // Total assets and the share price are kept at 0 or above, so in the bottom row these two
        // are 0 while the other amounts are at the negative limit.
        c->total_assets = std::max<Money>(0, amount);
        c->stock_price = std::max<Money>(0, amount / Company::SHARES);
    }
    // Checks the starting point first: if the game could not be saved even before a month is
    // played, a failure inside the loop would say nothing about the monthly sums.
    QVERIFY(encode_save(SaveState::of(*game)).ok());
    game->month = 5; // June's dividends, then December's tax and the turn of the year
    // The turn of the year lies eight months after month 5, so nine calls reach past it. Saving is
    // tried after each month, and the message tells which one first went over the limit.
    for (int m = 0; m < 9; ++m) {
        game->process_month();
        const SaveEncoding e = encode_save(SaveState::of(*game));
        QVERIFY2(e.ok(), qPrintable(u"month %1: %2"_s.arg(m).arg(e.error)));
    }
}

void TestSaveRoundTrip::every_text_comes_back_as_it_was_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("printable"); // control characters and lone halves are refused
    // With the escapes between them, exactly as long as a company's name can be.
    const QString long_ascii = QString(18, u'a');
    // Together, D83D followed by DE80 is the UTF-16 form of the rocket emoji. Either half alone,
    // or the two in reverse order, is not a character.
    const QChar high(char16_t(0xD83D));
    const QChar low(char16_t(0xDE80));
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("japanese and emoji") << u"帝都建設(株) 🚀"_s << true;
    QTest::newRow("quotes and backslashes") << u"\"\\/\"\\"_s << true;
    QTest::newRow("quotes, backslashes, control characters")
        << u"\"\\/\n\r\t\b\f"_s + QChar(u'\0') + QChar(char16_t(0x1f)) + QChar(char16_t(0x7f)) << false;
    QTest::newRow("a lone high surrogate") << u"a"_s + high + u"b"_s << false;
    QTest::newRow("a lone low surrogate at the end") << u"a"_s + low << false;
    QTest::newRow("surrogates the wrong way round") << QString(low) + high << false;
    // Counts 18 letters, 6 units in the middle and 17 letters, 41 UTF-16 units in all. The emoji
    // takes two of the six, so the same name has 40 characters.
    QTest::newRow("long, with escapes") << long_ascii + u"\"\\帝都🚀"_s + long_ascii.left(17) << true;
    QTest::newRow("long, with control characters") << long_ascii + u"\"\\\n"_s + QChar(u'\0') + u"帝都🚀"_s + long_ascii << false;
    QTest::newRow("long, with a lone surrogate") << long_ascii + high + long_ascii << false;
    QTest::newRow("markup") << u"<b>\"Velk\"</b> & <img src=x>"_s << true;
}

// Printable names must come back unchanged. The others must be refused on both sides, by the
// encoder and by the decoder, with a reason that starts with the same place and wording.
void TestSaveRoundTrip::every_text_comes_back_as_it_was()
{
    QFETCH(QString, text);
    QFETCH(bool, printable);
    auto game = make_rich_game();
    game->companies[2]->name = printable ? text : u"PLACEHOLDER"_s;
    QByteArray bytes = encoded(*game);
    if (!printable) {
        // Not saved, and refused when a file holds it, by the reason that quotes it escaped.
        game->companies[2]->name = text;
        const SaveEncoding refused = encode_save(SaveState::of(*game, QString()));
        QVERIFY(!refused.ok());
        QVERIFY2(refused.error.startsWith(u"companies[2].name: 社名に制御文字か不完全な文字があります"_s), qPrintable(refused.error));
        // The search text includes its quotation marks, so the writer's output, which brings its
        // own, fits in without further editing.
        QByteArray escaped;
        JsonTextWriter(escaped).value(text);
        bytes.replace("\"PLACEHOLDER\"", escaped);
    }
    // The edited bytes must still be well-formed JSON. Otherwise the refusal below could come from
    // the parser and not from the rule about names.
    QJsonParseError error;
    QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    SaveDecoding decoded = decode_save(bytes);
    if (!printable) {
        QVERIFY(!decoded.ok());
        QVERIFY2(decoded.error.startsWith(u"companies[2].name: 社名に制御文字か不完全な文字があります"_s), qPrintable(decoded.error));
        // The reason quotes the bad name, and a raw zero character or line break in it could cut
        // or split the message wherever it is shown.
        QVERIFY(!decoded.error.contains(QChar(u'\0')) && !decoded.error.contains(u'\n'));
        return;
    }
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    QCOMPARE(decoded.record->companies[2]->name, text);
}

// Fixes the shape of the file itself, which a round trip cannot do: if the encoder and the decoder
// both renamed a key, the other tests would still pass while existing files stopped loading.
void TestSaveRoundTrip::the_file_is_readable_json_with_the_agreed_record()
{
    auto game = make_rich_game();
    const QByteArray bytes = encoded(*game, u"<p>log</p>"_s);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    // A line break and four spaces before the key show that the text is indented for reading and
    // not written on one line.
    QVERIFY(bytes.contains("\n    \"companies\": ["));

    const QJsonObject root = doc.object();
    QStringList keys = root.keys();
    keys.sort();
    QCOMPARE(keys, (QStringList{u"companies"_s, u"economy"_s, u"logs"_s, u"map"_s, u"month"_s,
                                u"player_idx"_s, u"version"_s, u"year"_s}));
    QCOMPARE(root.value(u"version"_s).toInteger(), 1);
    QCOMPARE(root.value(u"year"_s).toInteger(), 2037);
    QCOMPARE(root.value(u"month"_s).toInteger(), 11);
    QCOMPARE(root.value(u"player_idx"_s).toInteger(), 0);
    QCOMPARE(root.value(u"logs"_s).toString(), sanitise_log_html(u"<p>log</p>"_s));
    QCOMPARE(root.value(u"companies"_s).toArray().size(), qsizetype(RICH_FIRST_SUBSIDIARY + 2));

    const QJsonArray map = root.value(u"map"_s).toArray();
    QCOMPARE(map.size(), qsizetype(40));
    for (const QJsonValue& row : map)
        QCOMPARE(row.toArray().size(), qsizetype(40));
    const QJsonObject cell = map[0].toArray()[0].toObject();
    QStringList cell_keys = cell.keys();
    // QJsonObject returns its keys in sorted order, so the list can be compared directly. An extra
    // key in a cell would fail just like a missing one.
    QCOMPARE(cell_keys, (QStringList{u"facility"_s, u"level"_s, u"owner_idx"_s, u"terrain"_s}));
    QCOMPARE(cell.value(u"terrain"_s).toString(), terrain_key(game->cell(0, 0).terrain));

    const QJsonObject player = root.value(u"companies"_s).toArray()[0].toObject();
    const QStringList fields = {
        u"name"_s, u"color"_s, u"is_player"_s, u"specialty"_s, u"cash"_s, u"building_assets"_s,
        u"stock_assets"_s, u"total_assets"_s, u"stock_price"_s, u"last_month_stock_price"_s,
        u"shares_outstanding"_s, u"monthly_sales"_s, u"monthly_cost"_s, u"monthly_profit"_s,
        u"current_year_sales"_s, u"current_year_profit"_s, u"last_year_profit"_s,
        u"parent_company"_s, u"owned_shares"_s, u"portfolio"_s, u"is_bankrupt"_s,
        u"bankruptcy_count"_s, u"res_stats"_s, u"history"_s, u"current_year_profit_by_type"_s,
        u"current_year_sales_by_type"_s};
    for (const QString& f : fields)
        QVERIFY2(player.contains(f), qPrintable(f));
    // The loop above proves that the listed names are present, and the equal size proves that
    // there are no others.
    QCOMPARE(player.size(), fields.size());
    QCOMPARE(player.value(u"name"_s).toString(), game->player_company->name);
    // isNull is true for a stored null but false for an absent key, so this also shows that "no
    // parent" is written out instead of being left out.
    QVERIFY(player.value(u"parent_company"_s).isNull());
    QVERIFY(player.value(u"specialty"_s).isNull());
}

// Holdings are written as [company place, count] pairs because a JSON object would not keep their
// order. The same pair form, with a key in front, serves the by-type maps and the resource
// figures.
void TestSaveRoundTrip::the_file_lists_ordered_maps_as_pairs_and_companies_by_place()
{
    auto game = make_rich_game();
    const QJsonObject root = as_json(encoded(*game));

    const QJsonArray portfolio = json_at(root, u"companies/0/portfolio"_s).toArray();
    QCOMPARE(portfolio, (QJsonArray{QJsonArray{5, 200}, QJsonArray{RICH_FIRST_SUBSIDIARY, 1000},
                                    QJsonArray{RICH_BANKRUPT, 300},
                                    QJsonArray{RICH_FIRST_SUBSIDIARY + 1, 1000}, QJsonArray{3, 600}}));
    // The first 0 is the player's place in the list and the second the number of shares left: an
    // emptied holding is still written.
    QCOMPARE(json_at(root, u"companies/7/owned_shares"_s).toArray(), (QJsonArray{QJsonArray{0, 0}}));
    QCOMPARE(json_at(root, u"companies/20/parent_company"_s).toInteger(), 0);
    QCOMPARE(json_at(root, u"companies/20/specialty"_s).toString(), u"solar"_s);

    const QJsonArray by_type = json_at(root, u"companies/1/current_year_sales_by_type"_s).toArray();
    QCOMPARE(by_type.size(), qsizetype(FACILITY_COUNT));
    // Each pair carries its facility key, and the keys follow the order of FACILITY_DATA, so place
    // i in the file is also index i in memory.
    for (int i = 0; i < FACILITY_COUNT; ++i)
        QCOMPARE(by_type[i].toArray()[0].toString(), FACILITY_DATA[size_t(i)].key);
    const QJsonArray profit = json_at(root, u"companies/1/history/9/profit_by_type"_s).toArray();
    QCOMPARE(profit[8].toArray()[0].toString(), u"waterworks"_s);
    QCOMPARE(profit[8].toArray()[1].toInteger(), game->companies[1]->history[9].profit_by_type[8]);

    const QJsonArray res = json_at(root, u"companies/1/res_stats"_s).toArray();
    QCOMPARE(res.size(), qsizetype(3));
    QCOMPARE(res[0].toArray()[0].toString(), u"power"_s);
    QCOMPARE(res[1].toArray()[0].toString(), u"water"_s);
    QCOMPARE(res[2].toArray()[0].toString(), u"food"_s);
    QCOMPARE(res[2].toArray()[1].toObject().value(u"trade_pl"_s).toInteger(),
             game->companies[1]->res(Resource::food).trade_pl);
}

// The comparison the round trips rely on must itself catch what a faulty load would get wrong.
void TestSaveRoundTrip::the_state_comparison_sees_each_kind_of_difference_data()
{
    // The column holds the place that the comparison must name. The row's tag does the rest: the
    // test below picks the change to make by that text, so both spellings have to agree.
    QTest::addColumn<QString>("where");
    QTest::newRow("economy in its last bit") << u"economy"_s;
    QTest::newRow("another player company") << u"player_company"_s;
    QTest::newRow("a name") << u"companies[6].name"_s;
    QTest::newRow("portfolio order") << u"companies[0].portfolio[0].company"_s;
    QTest::newRow("a parent copied out of the list") << u"companies[3].parent_company"_s;
    QTest::newRow("a history figure") << u"companies[4].history[2].sales"_s;
    QTest::newRow("a by-type figure") << u"companies[1].current_year_sales_by_type.wind"_s;
    QTest::newRow("a resource figure") << u"companies[2].res_stats.water.net"_s;
    QTest::newRow("a cell owner") << u"map[0][0].owner_idx"_s;
    QTest::newRow("a cell level") << u"map[0][0].level"_s;
    QTest::newRow("victory flags") << u"victory_flags.monopoly"_s;
}

// Builds the same game twice, spoils one detail of the second and expects the comparison to name
// that detail. A tag that matches no branch leaves the games equal, the difference stays empty and
// the check at the end fails.
void TestSaveRoundTrip::the_state_comparison_sees_each_kind_of_difference()
{
    QFETCH(QString, where);
    auto expected = make_rich_game();
    auto actual = make_rich_game();
    // The two builds must be equal to begin with, or the difference found later might not come
    // from the change made here.
    QCOMPARE(game_difference(*expected, *actual), QString());

    // A company that belongs to no list. Pointing a parent link at it imitates a load that copied
    // the parent instead of linking to the loaded one.
    Company stray;
    auto& list = actual->companies;
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "economy in its last bit")
        actual->economy_factor = std::nextafter(actual->economy_factor, 2.0);
    else if (tag == "another player company")
        actual->player_company = list[1].get();
    else if (tag == "a name")
        list[6]->name += u' ';
    else if (tag == "portfolio order") {
        // Removing the first holding and setting it again with the same count moves it to the end.
        // The contents stay equal, so only a comparison that respects order can see it.
        Company* first = actual->player_company->portfolio.entries()[0].first;
        const int count = actual->player_company->portfolio.value(first);
        actual->player_company->portfolio.remove(first);
        actual->player_company->portfolio.set(first, count);
    } else if (tag == "a parent copied out of the list")
        list[3]->parent_company = &stray;
    else if (tag == "a history figure")
        list[4]->history[2].sales += 1;
    else if (tag == "a by-type figure")
        list[1]->current_year_sales_by_type[size_t(index_of(FacilityKey::wind))] -= 1;
    else if (tag == "a resource figure")
        list[2]->res(Resource::water).net += 1;
    else if (tag == "a cell owner")
        actual->cell(0, 0).owner = list[2].get();
    else if (tag == "a cell level")
        actual->cell(0, 0).level = actual->cell(0, 0).level % 3 + 1;
    else if (tag == "victory flags")
        actual->victory_flags.monopoly = true;

    // The text must start with the expected place and a colon, so a change that is noticed but
    // reported under another field fails too.
    const QString diff = game_difference(*expected, *actual);
    QVERIFY2(diff.startsWith(where + u':'), qPrintable(diff));
    actual->companies[3]->parent_company = nullptr; // no dangling stray after the test
}

// The guiless main starts without a display, so the tests can run on a machine that has none. The
// moc include after it is needed because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_GUILESS_MAIN(TestSaveRoundTrip)
#include "test_save_round_trip.moc"
