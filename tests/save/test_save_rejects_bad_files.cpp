/*
 * Builds spoiled or extreme save data and checks that loading it either fails with a fitting
 * reason or yields a game that can still be saved. One valid record, made once from the rich
 * sample game, is the shared starting point: the tests edit copies of it as JSON, or cut, pad and
 * flip its bytes, and mostly write the result to a temporary directory. Most refusals go through
 * refused_untouched(), which loads the file into a running game and compares that game with an
 * identically built twin. Paired slots split a test into a table of inputs with expected reasons
 * and a body that runs once per row. The reasons are matched as parts of the Japanese messages, so
 * rewording a message or changing a limit means changing the tables too.
 */
#include "hostile_paths.h"
#include "json_edit.h"
#include "save/save_decoder.h"
#include "save/save_encoder.h"
#include "save/save_file.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "save/save_state_check.h"
#include "sample_games.h"
#include "state_comparison.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <tuple>

using namespace Qt::StringLiterals;

namespace {

// Encodes the rich game on the first call and hands the same parsed object to every later one.
// Callers must treat it as the untouched original: json_with() and json_without() give edited
// copies, so one row's damage can't leak into the next.
const QJsonObject& rich_root()
{
    static const QJsonObject root = [] {
        auto game = make_rich_game();
        return QJsonDocument::fromJson(encode_save(SaveState::of(*game, u"<p>log</p>"_s)).bytes)
            .object();
    }();
    return root;
}

// Compact output matters to the callers that splice text: there is no white space after the
// opening brace or around colons, so mid(1) drops exactly the brace and a search for "portfolio":[
// finds its place.
QByteArray rich_bytes()
{
    return QJsonDocument(rich_root()).toJson(QJsonDocument::Compact);
}

// Opening with WriteOnly truncates, so a loop may reuse one path for contents of differing length
// without a tail of the previous file remaining. A short write counts as failure, and the
// destructor closes the file before the caller loads it.
bool write_file(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Loads `path` into a running game; a refusal must give a reason and leave the game as it
// was. Returns what went wrong, or an empty text.
QString refused_untouched(const QString& path, const QString& reason_part,
                          SaveFileStatus expected = SaveFileStatus::failed)
{
    // The two games are built alike and given the same flag, so they are equal before the load. A
    // loader that reset the flag, or changed anything else before noticing the error, would leave
    // them apart.
    auto running = make_rich_game();
    running->victory_flags.assets = true;
    auto twin = make_rich_game();
    twin->victory_flags.assets = true;
    const SaveFileLoad result = load_game_file(path, *running);
    // The status is checked first, and the message carries the decoder's own error, since a wrong
    // status usually makes the checks further down meaningless.
    if (result.status != expected)
        return u"status %1 (error \"%2\")"_s.arg(int(result.status)).arg(result.error);
    if (result.error.isEmpty())
        return u"no reason given"_s;
    // A refusal quotes a short prefix at most, never a control character.
    if (result.error.size() > 400)
        return u"a reason of %1 characters: \"%2…\""_s.arg(result.error.size()).arg(result.error.left(200));
    for (QChar c : result.error) {
        if (c.category() == QChar::Other_Control && c != u'\n')
            return u"a control character U+%1 in the reason"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
    }
    // An empty reason_part is contained in every text, so a caller that passes QString() asks only
    // for some reason, not a particular one.
    if (!result.error.contains(reason_part))
        return u"reason \"%1\" lacks \"%2\""_s.arg(result.error, reason_part);
    if (!result.logs.isEmpty())
        return u"a log came back from a refused file"_s;
    // Compared last, with the description of the difference returned, so that a failing row says
    // which part of the game was changed.
    const QString diff = game_difference(*twin, *running);
    return diff.isEmpty() ? QString() : u"game changed: "_s + diff;
}

// Puts the bytes into a fresh directory and expects the status failed. The directory goes away on
// return, so rows share no file.
QString bytes_refused_untouched(const QByteArray& bytes, const QString& reason_part)
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    if (!write_file(path, bytes))
        return u"could not write the test file"_s;
    return refused_untouched(path, reason_part);
}

// The first `count` companies of the rich game each holding `shares` of every other one,
// on both sides of the ledger, with `cash` each.
QJsonArray cross_held(int count, int shares, qint64 cash)
{
    // toArray() gives a separate array, so the shared root stays as it was while companies are
    // replaced in it.
    QJsonArray companies = json_at(rich_root(), u"companies"_s).toArray();
    // Companies from `count` on are visited too: their holdings are emptied and their parent
    // cleared, so nothing left over from the rich game can point at a ledger that was rewritten.
    // Only the first `count` get new cash and holdings.
    for (int i = 0; i < companies.size(); ++i) {
        QJsonObject c = companies[i].toObject();
        QJsonArray held;
        if (i < count) {
            for (int j = 0; j < count; ++j) {
                // A company is left out of its own list because own shares are refused by another
                // rule, which would hide the one under test.
                if (j != i)
                    held.append(QJsonArray{j, shares});
            }
            c[u"cash"_s] = cash;
        }
        // One list serves both fields because the pattern is symmetric: if i holds `shares` of j,
        // j also holds `shares` of i. The two sides therefore agree and only the totals can be
        // wrong. With count 3 and 600 shares, company 0 is held by 1 and 2, which makes 1200.
        c[u"owned_shares"_s] = held;
        c[u"portfolio"_s] = held;
        // Null means no parent. The member has to stay present, since a record without it is
        // refused for that instead.
        c[u"parent_company"_s] = QJsonValue();
        // c is a copy of the element, so it has to be stored back for the edits to count.
        companies[i] = c;
    }
    return companies;
}

// Returns the list with one more element at its end, used to push a list of just the permitted
// length over its limit. The list passed in is not changed.
QJsonArray repeated(const QJsonValue& array, const QJsonValue& extra)
{
    QJsonArray a = array.toArray();
    a.append(extra);
    return a;
}

} // namespace

// Qt Test finds the slots by name: a slot ending in _data fills the table for the slot without
// that ending, which then runs once per row. Renaming one of a pair without the other leaves the
// body without its columns.
class TestSaveRejectsBadFiles : public QObject {
    Q_OBJECT
private slots:
    void a_missing_file_is_told_apart_from_a_bad_one();
    void a_path_that_is_no_plain_file_is_refused_data();
    void a_path_that_is_no_plain_file_is_refused();
    void a_file_beyond_the_size_limit_is_refused_unread();
    void text_that_is_no_save_record_is_refused_data();
    void text_that_is_no_save_record_is_refused();
    void a_spoiled_record_is_refused_with_its_reason_data();
    void a_spoiled_record_is_refused_with_its_reason();
    void a_large_file_of_impossible_shape_is_refused_data();
    void a_large_file_of_impossible_shape_is_refused();
    void a_loaded_game_stays_saveable_whatever_months_follow_data();
    void a_loaded_game_stays_saveable_whatever_months_follow();
    void every_truncation_is_refused();
    void a_bankrupt_company_loads_as_its_bankruptcy_left_it();
    void a_flipped_bit_is_refused_or_loads_a_sound_game();
};

void TestSaveRejectsBadFiles::a_missing_file_is_told_apart_from_a_bad_one()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    QVERIFY(!save_file_exists(path));
    // read_save_file() must tell the same story as the load into a game below, so a caller can
    // treat an absent save as a normal start rather than as damage.
    QCOMPARE(read_save_file(path).status, SaveFileStatus::missing);
    // No particular wording is asked for, but the status has to be missing, the reason still must
    // not be empty, and the running game must be unchanged.
    const QString problem = refused_untouched(path, QString(), SaveFileStatus::missing);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestSaveRejectsBadFiles::a_path_that_is_no_plain_file_is_refused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a directory") << u"directory"_s << u"通常のファイルではありません"_s;
    // Opening a pipe for reading waits until somebody opens it for writing, and nobody does here.
    // The kind of file has to be found out without such a wait, or the test hangs instead of
    // failing.
    QTest::newRow("a named pipe (would block)") << u"fifo"_s << u"通常のファイルではありません"_s;
    // Reading this one never reaches an end, so it must be refused by its kind and not by reading
    // until the data stops.
    QTest::newRow("an endless device") << u"device"_s << u"通常のファイルではありません"_s;
    // A file of the system's that reports 0 bytes and streams without end: read no further
    // than the bound.
    QTest::newRow("a link to an endless file of size 0") << u"pagemap"_s << u"MB を超えます"_s;
    // Not taken for a missing file.
    QTest::newRow("a loop of links") << u"loop"_s << QString::fromLocal8Bit(std::strerror(ELOOP));
}

void TestSaveRejectsBadFiles::a_path_that_is_no_plain_file_is_refused()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Not const, because the device row replaces it with a path outside the temporary directory.
    QString path = save_file_path(dir.path());
    if (kind == u"directory"_s) {
        // The literal has to be the file name that save_file_path() puts under the directory. If
        // the two drifted apart, nothing would exist at `path` and the existence check below would
        // stop the row.
        QVERIFY(QDir(dir.path()).mkdir(u"savegame.dat"_s));
    } else if (kind == u"fifo"_s) {
        // Gives the pipe owner-only rights. encodeName() turns the path into the bytes the system
        // call expects, as QFile itself does for its paths.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == u"pagemap"_s) {
        // Not every system offers such a file. QSKIP leaves only this row, and the remaining rows
        // still run.
        if (!link_to_endless_file(path))
            QSKIP("no endless file of size 0 to link to here");
    } else if (kind == u"loop"_s) {
        QVERIFY(make_link_loop(path));
    } else {
        path = u"/dev/zero"_s;
    }
    // Each kind counts as existing, even the loop of links that can't be followed. This is what
    // separates these rows from a missing save: the loader must report a failure, not an absence.
    QVERIFY(save_file_exists(path));
    const QString problem = refused_untouched(path, reason);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

void TestSaveRejectsBadFiles::a_file_beyond_the_size_limit_is_refused_unread()
{
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    {
        // The inner block closes the file before it is loaded. One byte over the limit is enough,
        // which pins the limit as inclusive on the accepting side.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.resize(SaveLimits::MAX_FILE_BYTES + 1)); // sparse: nothing is written
    }
    const QString problem = refused_untouched(path, u"MB を超えます"_s);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The decoder keeps the bound itself and does not rely on the file reader for it. Blanks alone
    // would not be JSON either, so the mention of MB shows that the size was judged before the
    // text.
    QVERIFY(decode_save(QByteArray(SaveLimits::MAX_FILE_BYTES + 1, ' ')).error.contains(u"MB"_s));
}

void TestSaveRejectsBadFiles::text_that_is_no_save_record_is_refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("empty") << QByteArray() << u"ファイルが空です"_s;
    QTest::newRow("plain text") << QByteArray("セーブデータ") << u"JSON として読めません"_s;
    QTest::newRow("an opening brace") << QByteArray("{") << u"JSON として読めません"_s;
    QTest::newRow("a list") << QByteArray("[1, 2]") << u"最上位がオブジェクトではありません"_s;
    // A bare null is expected to fail as JSON, while the list above is read and then refused for
    // not being an object.
    QTest::newRow("null") << QByteArray("null") << u"JSON として読めません"_s;
    // The length is given because the third byte is NUL: without it the array would end there and
    // hold two bytes instead of four.
    QTest::newRow("bytes that are no text") << QByteArray("\xff\xfe\x00\x01", 4)
                                            << u"JSON として読めません"_s;
    QTest::newRow("an empty object") << QByteArray("{}") << u"version: 項目がありません"_s;
    // None of the 5000 brackets is closed, yet the reason is the depth and not broken JSON, so the
    // nesting has to be judged before the text is known to be complete.
    QTest::newRow("deep nesting") << QByteArray(5000, '[') << u"入れ子が深すぎます (最大 7 段)"_s;
    // The format's own depth is 7 (a yearly record's [kind, amount] pair); one more is refused.
    QTest::newRow("eight levels") << QByteArray(R"({"a":[{"b":[{"c":[[[1]]]}]}]})") << u"a[0].b[0].c[0][0]: 入れ子が深すぎます"_s;
    // Both values are the same and it is still refused. A QJsonObject holds one value per key, so
    // a repeated key has to be noticed in the text, before it becomes an object.
    QTest::newRow("a key twice") << QByteArray(R"({"version":1,"year":2030,"version":1})") << u"項目 version が二度あります"_s;
    // The same key in two different objects is fine; the repetition counts within one object only.
    // The first company is therefore accepted and the reason points at companies[1].
    QTest::newRow("a key twice deep inside") << QByteArray(R"({"companies":[{"cash":1},{"cash":1,"name":"a","cash":2}]})") << u"companies[1]: 項目 cash が二度あります"_s;
    QTest::newRow("a key spelt with an escape") << QByteArray(R"({"vers\u0069on":1})") << u"項目名 \"vers\\u0069on\" はセーブデータにありません"_s;
    QTest::newRow("a key with a control character") << QByteArray("{\"a\x1b[2Jb\":1}") << u"項目名 \"a\\u001b[2Jb\""_s;
    // Builds k0 to k32, which is one member more than the limit of 32. The names are unknown to
    // the format as well, but the count is what must be reported.
    QTest::newRow("33 members") << [] {
        QByteArray b = "{";
        for (int i = 0; i < 33; ++i)
            b += "\"k" + QByteArray::number(i) + "\":0,";
        // Removes the comma after the last member, so that the text is proper JSON and can only
        // fail by its count.
        b.chop(1);
        return b + "}";
    }() << u"項目が多すぎます (最大 32 個)"_s;
    // 500 times "0," and a final 0 make 501 elements. They are numbers and not companies, so the
    // count must be refused before any element is looked at.
    QTest::newRow("a list of 501") << "{\"companies\":[" + QByteArray("0,").repeated(500) + "0]}" << u"companies: 要素が多すぎます (最大 500 個)"_s;
}

void TestSaveRejectsBadFiles::text_that_is_no_save_record_is_refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    const QString problem = bytes_refused_untouched(bytes, reason);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// Each row names one place in the rich record, the value to put there and part of the expected
// reason. Paths are parts joined by slashes, a number being an index into a list, while the
// reasons write the same place as companies[3].cash. All other fields stay valid, so the one edit
// must explain the refusal.
void TestSaveRejectsBadFiles::a_spoiled_record_is_refused_with_its_reason_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value"); // undefined: remove the member
    QTest::addColumn<QString>("reason");
    // Undefined stands for removal and is not the same as QJsonValue(), which is null and is
    // written to the file as such.
    const QJsonValue gone(QJsonValue::Undefined);
    const QJsonObject& root = rich_root();
    const QJsonValue cell = json_at(root, u"map/5/0"_s);
    // Appended to the same company's history further down. That history already has ten entries,
    // so the repeated year makes eleven.
    const QJsonValue year = json_at(root, u"companies/1/history/0"_s);

    // Calendar and economy.
    QTest::newRow("version missing") << u"version"_s << gone << u"version: 項目がありません"_s;
    QTest::newRow("year as text") << u"year"_s << QJsonValue(u"2037"_s) << u"year: 数値ではありません"_s;
    QTest::newRow("year with a fraction") << u"year"_s << QJsonValue(2037.5) << u"year: 整数ではありません"_s;
    // 1e20 is above the largest 64-bit integer, about 9.22e18, so it is refused as not being an
    // integer before a range comes into play.
    QTest::newRow("year beyond 64 bits") << u"year"_s << QJsonValue(1e20) << u"year: 整数ではありません"_s;
    QTest::newRow("year beyond 32 bits") << u"year"_s << QJsonValue(qint64(1) << 33) << u"year: "_s;
    QTest::newRow("year before the start") << u"year"_s << QJsonValue(2024) << u"year: 2024 は 2025 から 1000000000 の範囲外です"_s;
    QTest::newRow("year beyond 32 bits named by the calendar's range") << u"year"_s << QJsonValue(qint64(1) << 33) << u"year: 8589934592 は 2025 から 1000000000 の範囲外です"_s;
    QTest::newRow("month 0") << u"month"_s << QJsonValue(0) << u"month: 0 は 1 から 12 の範囲外です"_s;
    QTest::newRow("month 13") << u"month"_s << QJsonValue(13) << u"month: 13 は 1 から 12 の範囲外です"_s;
    QTest::newRow("month missing") << u"month"_s << gone << u"month: 項目がありません"_s;
    QTest::newRow("economy as text") << u"economy"_s << QJsonValue(u"1.0"_s) << u"economy: 数値ではありません"_s;
    QTest::newRow("economy below 0.8") << u"economy"_s << QJsonValue(0.7999999) << u"economy: 景気係数"_s;
    // Every digit the value needs, so the message shows why it is out of range.
    QTest::newRow("economy just below 0.8") << u"economy"_s << QJsonValue(0.7999999999999999) << u"economy: 景気係数 0.7999999999999999 は 0.8 から 1.2 の範囲外です"_s;
    // This is the next double after 1.2. Printed with six digits it would read 1.2, and the
    // message would claim that 1.2 is outside 0.8 to 1.2.
    QTest::newRow("economy just above 1.2") << u"economy"_s << QJsonValue(1.2000000000000002) << u"economy: 景気係数 1.2000000000000002 は"_s;
    QTest::newRow("economy above 1.2") << u"economy"_s << QJsonValue(1.2000001) << u"economy: 景気係数"_s;
    QTest::newRow("economy huge") << u"economy"_s << QJsonValue(1e308) << u"economy: 景気係数"_s;
    QTest::newRow("logs as a number") << u"logs"_s << QJsonValue(5) << u"logs: 文字列ではありません"_s;
    QTest::newRow("logs missing") << u"logs"_s << gone << u"logs: 項目がありません"_s;

    // The player's company.
    QTest::newRow("player_idx past the list") << u"player_idx"_s << QJsonValue(22) << u"player_idx: 22 は 0 から 21"_s;
    QTest::newRow("player_idx negative") << u"player_idx"_s << QJsonValue(-1) << u"player_idx: -1 は"_s;
    // The index itself is in range here; it is refused because the company it points at is not
    // marked as the player.
    QTest::newRow("player_idx at a rival") << u"player_idx"_s << QJsonValue(1)
                                           << u"player_idx: companies[1] は is_player ではありません"_s;
    // player_idx still points at a proper player, so only counting the marked companies reveals
    // the second one.
    QTest::newRow("two players") << u"companies/4/is_player"_s << QJsonValue(true)
                                 << u"is_player の会社が 2 社"_s;
    QTest::newRow("no player") << u"companies/0/is_player"_s << QJsonValue(false)
                               << u"player_idx: companies[0] は is_player ではありません"_s;

    // The company list and one company's fields.
    QTest::newRow("no companies") << u"companies"_s << QJsonValue(QJsonArray()) << u"companies: 会社の数 0"_s;
    QJsonArray crowd;
    // The bound is inclusive, which gives MAX_COMPANIES + 1 copies, the smallest list that is too
    // long.
    for (int i = 0; i <= SaveLimits::MAX_COMPANIES; ++i)
        crowd.append(json_at(root, u"companies/1"_s));
    QTest::newRow("too many companies") << u"companies"_s << QJsonValue(crowd) << u"companies: 要素が多すぎます (最大 500 個)"_s;
    QTest::newRow("companies not a list") << u"companies"_s << QJsonValue(QJsonObject()) << u"companies: リストではありません"_s;
    QTest::newRow("a company not an object") << u"companies/3"_s << QJsonValue(5) << u"companies[3]: オブジェクトではありません"_s;
    QTest::newRow("name as a number") << u"companies/2/name"_s << QJsonValue(5) << u"companies[2].name: 文字列ではありません"_s;
    // A name may have 40 characters, and the mark (倒産) adds 4, so 44 is the most that any company
    // carries. 45 is refused here with the limit of 40, because company 2 is not bankrupt.
    QTest::newRow("name longer than a bankrupt company's") << u"companies/2/name"_s << QJsonValue(QString(Company::MAX_CARRIED_NAME_LENGTH + 1, u'x'))
                                                     << u"companies[2].name: 社名が 45 文字あります (最大 40 文字)"_s;
    // Only a bankrupt company's name may carry the mark beyond 40 characters: any other
    // would gain it at bankruptcy and could never be saved again.
    QTest::newRow("name of 41 on a company not bankrupt") << u"companies/2/name"_s << QJsonValue(QString(41, u'x'))
                                                         << u"companies[2].name: 社名が 41 文字あります (最大 40 文字)"_s;
    // The mark in the name does not earn the longer limit by itself; the company also has to be
    // bankrupt.
    QTest::newRow("name of 44 with the mark, not bankrupt") << u"companies/2/name"_s << QJsonValue(QString(40, u'x') + u"(倒産)"_s)
                                                           << u"companies[2].name: 社名が 44 文字あります (最大 40 文字)"_s;
    // Nor does bankruptcy alone: without the mark the limit stays at 40.
    QTest::newRow("bankrupt name of 41 without the mark") << u"companies/%1/name"_s.arg(RICH_BANKRUPT) << QJsonValue(QString(41, u'x'))
                                                         << u"companies[%1].name: 社名が 41 文字あります (最大 40 文字)"_s.arg(RICH_BANKRUPT);
    // With both, the limit is 44, and 41 letters plus the 4 of the mark go one over it.
    QTest::newRow("bankrupt name of 45 with the mark") << u"companies/%1/name"_s.arg(RICH_BANKRUPT) << QJsonValue(QString(41, u'x') + u"(倒産)"_s)
                                                      << u"companies[%1].name: 社名が 45 文字あります (最大 44 文字)"_s.arg(RICH_BANKRUPT);
    // Each emoji takes two UTF-16 units, so the text has 82 units, well within 160. It is refused
    // for its 41 visible characters, which shows that characters and not units are counted against
    // 40.
    QTest::newRow("name of 41 emoji") << u"companies/2/name"_s << QJsonValue(u"😀"_s.repeated(41)) << u"社名が 41 文字あります (最大 40 文字)"_s;
    // The opposite case: one visible character made of 201 units. The second limit of 160 units,
    // four for each of the 40 characters, catches what the character count lets pass.
    QTest::newRow("name of one letter under 200 accents") << u"companies/2/name"_s << QJsonValue(u"e"_s + QString(200, QChar(0x0301)))
                                                          << u"社名が UTF-16 で 201 単位あります (最大 40 文字、160 単位)"_s;
    QTest::newRow("name with an escape sequence") << u"companies/2/name"_s << QJsonValue(u"a\x1b[2Jb"_s) << u"companies[2].name: 社名に制御文字か不完全な文字があります (\"a\\u001b[2Jb\")"_s;
    QTest::newRow("name with NUL") << u"companies/2/name"_s << QJsonValue(u"a"_s + QChar(0) + u"b"_s) << u"(\"a\\u0000b\")"_s;
    QTest::newRow("name with a line break") << u"companies/2/name"_s << QJsonValue(u"a\nb"_s) << u"(\"a\\u000ab\")"_s;
    // The reason speaks of units rather than characters, so the unit limit applies first and a
    // very long name is refused by its plain size.
    QTest::newRow("name of 100,000 characters") << u"companies/2/name"_s << QJsonValue(QString(100'000, u'x'))
                                                << u"companies[2].name: 社名が UTF-16 で 100000 単位あります (最大 40 文字、160 単位)"_s;
    QTest::newRow("cash missing") << u"companies/3/cash"_s << gone << u"companies[3].cash: 項目がありません"_s;
    QTest::newRow("cash as text") << u"companies/3/cash"_s << QJsonValue(u"100"_s) << u"companies[3].cash: 数値ではありません"_s;
    // Null is present but of the wrong type, so the reason differs from that of the row where the
    // member is missing.
    QTest::newRow("cash null") << u"companies/3/cash"_s << QJsonValue() << u"companies[3].cash: 数値ではありません"_s;
    QTest::newRow("cash with a fraction") << u"companies/3/cash"_s << QJsonValue(0.5) << u"companies[3].cash: 整数ではありません"_s;
    QTest::newRow("cash over 10^15") << u"companies/3/cash"_s << QJsonValue(SaveLimits::MAX_AMOUNT + 1) << u"companies[3].cash: 金額"_s;
    QTest::newRow("cash under -10^15") << u"companies/3/cash"_s << QJsonValue(-SaveLimits::MAX_AMOUNT - 1) << u"companies[3].cash: 金額"_s;
    // The largest 64-bit integer is still an integer and is refused as an amount; the 9.3e18 of
    // the next row lies above it and is refused as no integer.
    QTest::newRow("cash at the 64-bit limit") << u"companies/3/cash"_s << QJsonValue(std::numeric_limits<qint64>::max()) << u"companies[3].cash: 金額"_s;
    QTest::newRow("cash beyond 64 bits") << u"companies/3/cash"_s << QJsonValue(9.3e18) << u"companies[3].cash: 整数ではありません"_s;
    QTest::newRow("total assets over 10^15") << u"companies/3/total_assets"_s << QJsonValue(SaveLimits::MAX_AMOUNT + 1) << u"companies[3].total_assets: 金額"_s;
    QTest::newRow("stock price negative") << u"companies/3/stock_price"_s << QJsonValue(-1) << u"companies[3].stock_price: 株価"_s;
    QTest::newRow("stock price over its bound") << u"companies/3/stock_price"_s << QJsonValue(SaveLimits::MAX_STOCK_PRICE + 1) << u"companies[3].stock_price: 株価"_s;
    QTest::newRow("last price over its bound") << u"companies/3/last_month_stock_price"_s << QJsonValue(SaveLimits::MAX_STOCK_PRICE + 1) << u"companies[3].last_month_stock_price: 株価"_s;
    QTest::newRow("shares outstanding 999") << u"companies/3/shares_outstanding"_s << QJsonValue(999) << u"companies[3].shares_outstanding"_s;
    // The text starts with an acceptable looking colour, so the whole value has to match and not
    // just its beginning.
    QTest::newRow("colour escaping a style sheet") << u"companies/3/color"_s << QJsonValue(u"#fff; background-image: url(/etc/passwd)"_s) << u"companies[3].color"_s;
    QTest::newRow("colour as a name") << u"companies/3/color"_s << QJsonValue(u"red"_s) << u"companies[3].color"_s;
    // A # followed by hex digits is not enough; their number matters too.
    QTest::newRow("colour of five digits") << u"companies/3/color"_s << QJsonValue(u"#12345"_s) << u"companies[3].color"_s;
    QTest::newRow("colour with an escape sequence") << u"companies/3/color"_s << QJsonValue(u"#\x1b[31m"_s) << u"companies[3].color: 色 \"#\\u001b[31m\""_s;
    QTest::newRow("unknown specialty") << u"companies/3/specialty"_s << QJsonValue(u"casino"_s) << u"companies[3].specialty: 不明な施設"_s;
    QTest::newRow("specialty as a number") << u"companies/3/specialty"_s << QJsonValue(6) << u"companies[3].specialty: 文字列ではありません"_s;
    // Two ranges apply to this field. A value outside 0 to 3 is refused for any company and named
    // with that range; 3 itself is allowed only once the company is bankrupt, as the row for a
    // solvent company shows.
    QTest::newRow("bankruptcy count negative") << u"companies/5/bankruptcy_count"_s << QJsonValue(-1) << u"companies[5].bankruptcy_count: -1 は 0 から 3 の範囲外です"_s;
    // The low 32 bits of 2^40 are all zero, so a reader that narrowed the number before checking
    // it would see an acceptable 0. The full value in the reason shows that the range is checked
    // first.
    QTest::newRow("bankruptcy count beyond 32 bits") << u"companies/5/bankruptcy_count"_s << QJsonValue(qint64(1) << 40) << u"companies[5].bankruptcy_count: 1099511627776 は 0 から 3"_s;
    // The next red month would count to 4 and bankrupt it; a count of 4 could not be saved.
    QTest::newRow("bankruptcy count 3 while solvent") << u"companies/5/bankruptcy_count"_s << QJsonValue(3) << u"companies[5].bankruptcy_count: 3 は 0 から 2 の範囲外です"_s;
    QTest::newRow("is_bankrupt as a number") << u"companies/9/is_bankrupt"_s << QJsonValue(1) << u"companies[9].is_bankrupt: true/false ではありません"_s;

    // References between companies.
    QTest::newRow("parent past the list") << u"companies/3/parent_company"_s << QJsonValue(22) << u"companies[3].parent_company: 22 は 0 から 21"_s;
    // No parent is written as null, so -1 is just an index out of range.
    QTest::newRow("parent as minus one") << u"companies/3/parent_company"_s << QJsonValue(-1) << u"companies[3].parent_company: -1 は"_s;
    QTest::newRow("parent as text") << u"companies/3/parent_company"_s << QJsonValue(u"0"_s) << u"companies[3].parent_company: 数値ではありません"_s;
    QTest::newRow("parent itself") << u"companies/3/parent_company"_s << QJsonValue(3) << u"companies[3].parent_company: 自分自身"_s;
    QTest::newRow("parent missing") << u"companies/3/parent_company"_s << gone << u"companies[3].parent_company: 項目がありません"_s;
    QTest::newRow("holding past the list") << u"companies/0/portfolio/0/0"_s << QJsonValue(99) << u"companies[0].portfolio[0][0]: 99 は"_s;
    QTest::newRow("holding of three") << u"companies/0/portfolio/0"_s << QJsonValue(QJsonArray{5, 200, 1}) << u"companies[0].portfolio[0]: 要素が 3 個"_s;
    QTest::newRow("holding as an object") << u"companies/0/portfolio/0"_s << QJsonValue(QJsonObject{{u"5"_s, 200}}) << u"companies[0].portfolio[0]: リストではありません"_s;
    // A holding is a pair of company index and share count, so the last 1 of the path picks the
    // count. The entry belongs to company 20, which the reason names instead of the position in
    // the list.
    QTest::newRow("holding count over 1000") << u"companies/0/portfolio/1/1"_s << QJsonValue(1001) << u"companies[0].portfolio: companies[20] の株数 1001"_s;
    QTest::newRow("holding count negative") << u"companies/7/owned_shares/0/1"_s << QJsonValue(-100) << u"companies[7].owned_shares: companies[0] の株数 -100"_s;
    // Repeats the first entry exactly. Even an agreeing repetition is refused, since adding the
    // two up or dropping one would both be guesses.
    QTest::newRow("holding listed twice") << u"companies/0/portfolio/1"_s << QJsonValue(QJsonArray{5, 200}) << u"companies[0].portfolio[1]: 同じ会社が二度"_s;
    // Company 5 still lists 200 shares held by company 0. Every holding is stored on both sides
    // and the counts must match.
    QTest::newRow("holding counts disagree") << u"companies/0/portfolio/0/1"_s << QJsonValue(300) << u"companies[0].portfolio: companies[5] の 300 株が"_s;
    // Here the holder's side is intact and the target's entry is gone; the reason is given from
    // the side that still has the shares.
    QTest::newRow("holding missing on the target") << u"companies/5/owned_shares/0"_s << gone << u"companies[0].portfolio: companies[5] の 200 株が"_s;
    QTest::newRow("own shares held") << u"companies/5/owned_shares/0/0"_s << QJsonValue(5) << u"companies[5].owned_shares: 自社の株"_s;
    QTest::newRow("own shares in the portfolio") << u"companies/0/portfolio/0/0"_s << QJsonValue(0) << u"companies[0].portfolio: 自社の株"_s;
    // Each company is held by 19 others with 1000 shares apiece, which makes 19000. Each single
    // holding is within 1000 and both sides agree, so only the sum over all holders can give it
    // away.
    QTest::newRow("twenty companies holding every share of each other")
        << u"companies"_s << QJsonValue(cross_held(20, 1000, SaveLimits::MAX_AMOUNT / 2))
        << u"owned_shares: 保有されている株数の合計 19000 が 1000 株を超えます"_s;
    QTest::newRow("two holders of 600 shares each")
        << u"companies"_s << QJsonValue(cross_held(3, 600, 0))
        << u"companies[0].owned_shares: 保有されている株数の合計 1200"_s;
    // The reverse direction: the count is raised on the held company's side, and company 0's
    // portfolio does not confirm the 500 shares.
    QTest::newRow("a sold holding with shares left") << u"companies/7/owned_shares/0/1"_s << QJsonValue(500) << u"companies[7].owned_shares: companies[0] の 500 株が"_s;

    // History, by-type maps and resources.
    QTest::newRow("history of eleven years") << u"companies/1/history"_s << QJsonValue(repeated(json_at(root, u"companies/1/history"_s), year)) << u"companies[1].history: 11 年分"_s;
    QTest::newRow("history year as text") << u"companies/1/history/0/year"_s << QJsonValue(u"2027"_s) << u"companies[1].history[0].year: 数値ではありません"_s;
    QTest::newRow("history year before the start") << u"companies/1/history/0/year"_s << QJsonValue(2000) << u"companies[1].history[0].year: 2000 は 2025 から 1000000000 の範囲外です"_s;
    QTest::newRow("by-type unknown kind") << u"companies/1/current_year_sales_by_type/0/0"_s << QJsonValue(u"casino"_s) << u"companies[1].current_year_sales_by_type[0]: 不明な施設"_s;
    QTest::newRow("by-type kind twice") << u"companies/1/current_year_sales_by_type/1/0"_s << QJsonValue(u"housing"_s) << u"施設 \"housing\" が二度"_s;
    // Once the kind of an entry is known, the reason names it by that, waterworks, and not by its
    // position 8.
    QTest::newRow("by-type amount over 10^15") << u"companies/1/current_year_profit_by_type/8/1"_s << QJsonValue(SaveLimits::MAX_AMOUNT + 1) << u"companies[1].current_year_profit_by_type.waterworks: 金額"_s;
    QTest::newRow("resources without food") << u"companies/1/res_stats/2"_s << gone << u"companies[1].res_stats: 資源が 2 種類"_s;
    QTest::newRow("unknown resource") << u"companies/1/res_stats/0/0"_s << QJsonValue(u"oil"_s) << u"companies[1].res_stats[0]: 不明な資源"_s;
    QTest::newRow("resource twice") << u"companies/1/res_stats/1/0"_s << QJsonValue(u"power"_s) << u"資源 \"power\" が二度"_s;
    // A resource entry is a pair of kind and record, hence the 1 before the member name.
    QTest::newRow("resource record without net") << u"companies/1/res_stats/0/1/net"_s << gone << u"companies[1].res_stats[0][1].net: 項目がありません"_s;

    // The map.
    QTest::newRow("map of 39 rows") << u"map/39"_s << gone << u"map: 要素が 39 個"_s;
    QTest::newRow("map of 41 rows") << u"map"_s << QJsonValue(repeated(json_at(root, u"map"_s), json_at(root, u"map/0"_s))) << u"map: 要素が 41 個"_s;
    QTest::newRow("row of 39 cells") << u"map/5/39"_s << gone << u"map[5]: 要素が 39 個"_s;
    // The extra cell is a valid one taken from the same row, so nothing but the length of the row
    // is wrong.
    QTest::newRow("row of 41 cells") << u"map/5"_s << QJsonValue(repeated(json_at(root, u"map/5"_s), cell)) << u"map[5]: 要素が 41 個"_s;
    QTest::newRow("map not a list") << u"map"_s << QJsonValue(QJsonObject()) << u"map: リストではありません"_s;
    QTest::newRow("cell not an object") << u"map/2/3"_s << QJsonValue(QJsonArray()) << u"map[2][3]: オブジェクトではありません"_s;
    QTest::newRow("unknown terrain") << u"map/2/3/terrain"_s << QJsonValue(u"lava"_s) << u"map[2][3].terrain: 不明な地形"_s;
    QTest::newRow("terrain as an index") << u"map/2/3/terrain"_s << QJsonValue(0) << u"map[2][3].terrain: 文字列ではありません"_s;
    QTest::newRow("unknown facility") << u"map/2/3/facility"_s << QJsonValue(u"casino"_s) << u"map[2][3].facility: 不明な施設"_s;
    QTest::newRow("facility missing") << u"map/2/3/facility"_s << gone << u"map[2][3].facility: 項目がありません"_s;
    QTest::newRow("level 0") << u"map/2/3/level"_s << QJsonValue(0) << u"map[2][3].level: 0 は 1 から 3 の範囲外です"_s;
    QTest::newRow("level 4") << u"map/2/3/level"_s << QJsonValue(4) << u"map[2][3].level: 4 は 1 から 3 の範囲外です"_s;
    QTest::newRow("level beyond 32 bits") << u"map/2/3/level"_s << QJsonValue(qint64(1) << 32) << u"map[2][3].level: 4294967296 は 1 から 3 の範囲外です"_s;
    QTest::newRow("owner as text") << u"map/2/3/owner_idx"_s << QJsonValue(u"0"_s) << u"map[2][3].owner_idx: 数値ではありません"_s;
    QTest::newRow("owner missing") << u"map/2/3/owner_idx"_s << gone << u"map[2][3].owner_idx: 項目がありません"_s;
}

void TestSaveRejectsBadFiles::a_spoiled_record_is_refused_with_its_reason()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    QFETCH(QString, reason);
    // An undefined value selects removal. Passing it to json_with() is avoided, so the meaning
    // given in the table is decided here alone.
    const QJsonObject root = value.isUndefined() ? json_without(rich_root(), path)
                                                 : json_with(rich_root(), path, value);
    // Stops a row whose path or value changed nothing. Without this check the valid record would
    // load and the failure would seem to lie with the decoder.
    QVERIFY(root != rich_root());
    // toJson() is called without the compact format, so the decoder also meets indented text here.
    const QString problem = bytes_refused_untouched(QJsonDocument(root).toJson(), reason);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The opposite of a refusal: assets, a share price and land on a bankrupt company are accepted and
// cleared while decoding. The values are set above zero first, so the zeros found afterwards must
// come from the decoder.
void TestSaveRejectsBadFiles::a_bankrupt_company_loads_as_its_bankruptcy_left_it()
{
    QJsonObject root = json_with(rich_root(), u"companies/%1/total_assets"_s.arg(RICH_BANKRUPT), 5'000'000);
    root = json_with(root, u"companies/%1/stock_price"_s.arg(RICH_BANKRUPT), 5'000);
    root = json_with(root, u"map/0/0/facility"_s, u"housing"_s);
    root = json_with(root, u"map/0/0/level"_s, 2);
    // Gives the cell to the bankrupt company. The decoder is expected to drop only this ownership
    // and to keep the facility and its level.
    root = json_with(root, u"map/0/0/owner_idx"_s, RICH_BANKRUPT);
    const SaveDecoding decoded = decode_save(QJsonDocument(root).toJson());
    QVERIFY2(decoded.ok(), qPrintable(decoded.error));
    const Company& bankrupt = *decoded.record->companies[RICH_BANKRUPT];
    QCOMPARE(bankrupt.total_assets, 0);
    QCOMPARE(bankrupt.stock_price, 0);
    // Cells are kept in one flat list, and map/0/0 is its first entry.
    const Cell& cell = decoded.record->cells[0];
    QCOMPARE(cell.owner, nullptr);
    QCOMPARE(cell.facility_key, FacilityKey::housing); // the building stays, without owner
    QCOMPARE(cell.level, 2);
}

void TestSaveRejectsBadFiles::a_large_file_of_impossible_shape_is_refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    const QByteArray whole = rich_bytes();
    // `items` inserted as the first member of the top object.
    const auto with_extra = [&whole](const QByteArray& items) {
        // mid(1) drops the original opening brace. Each item ends in a comma, so the 0 before the
        // closing bracket completes the list and the text remains valid JSON.
        return "{\"extra\":[" + items + "0]," + whole.mid(1);
    };
    // One piece is 500 + 500 + 1 = 1001 bytes, and 15,000 of them make about 15 MB. Depth 8 is
    // reached at the sixth bracket inside extra: the object is level 1, extra level 2, and
    // extra[0] level 3.
    const QByteArray deep = QByteArray(500, '[') + QByteArray(500, ']') + ',';
    QTest::newRow("500-deep nesting, repeated") << with_extra(deep.repeated(15'000)) << u"extra[0][0][0][0][0][0]: 入れ子が深すぎます (最大 7 段)"_s;
    const QByteArray twenty = QByteArray(20, '[') + QByteArray(20, ']') + ',';
    QTest::newRow("20-deep nesting, repeated") << with_extra(twenty.repeated(350'000)) << u"入れ子が深すぎます (最大 7 段)"_s;
    // One list holds 499 + 1 zeros, and `lists` holds 499 such lists and a 0, so neither exceeds
    // 500 elements nor the depth limit. Fifteen repeats give over 3.7 million values in about 7.5
    // MB, so the total over the whole file is the only limit left to stop them.
    const QByteArray list = '[' + QByteArray("0,").repeated(499) + "0],";
    const QByteArray lists = '[' + list.repeated(499) + "0],";
    QTest::newRow("lists of lists of 500 zeros") << with_extra(lists.repeated(15)) << u"値が多すぎます (ファイル全体で最大 2000000 個)"_s;
    // 13 is the length of the searched text, which puts the position right behind the opening
    // bracket. The first match lies in company 0, as the expected reason says.
    const qsizetype portfolio = whole.indexOf("\"portfolio\":[") + 13;
    // The entries would also exceed the total number of values, but the limit of 500 for a single
    // list is met first and must be the one reported.
    QTest::newRow("2 million entries in a portfolio")
        << whole.left(portfolio) + QByteArray("[5,1],").repeated(2'000'000) + whole.mid(portfolio)
        << u"companies[0].portfolio: 要素が多すぎます (最大 500 個)"_s;
    QTest::newRow("a key of a megabyte") << "{\"" + QByteArray(1'000'000, 'k') + "\":0," + whole.mid(1) << u"項目名 \"kkkk"_s;

    // A value of 15 MB is quoted by a short prefix at most (the colour, the name); the other
    // places take 2 MB, to keep the table's memory small.
    const QJsonValue huge(QString(15'000'000, u'x'));
    const QJsonValue large(QString(2'000'000, u'x'));
    // What a message may show of a long text: its first 32 characters and an ellipsis, in quotes.
    // This keeps the reason far below the 400 characters that refused_untouched() allows.
    const QString prefix = u"\""_s + QString(32, u'x') + u"…\""_s;
    const std::tuple<const char*, QJsonValue, QString> places[] = {
        {"companies/3/color", huge, u"companies[3].color: 色 "_s + prefix},
        {"companies/2/name", huge, u"companies[2].name: 社名が UTF-16 で 15000000 単位あります"_s},
        {"companies/3/specialty", large, u"companies[3].specialty: 不明な施設 "_s + prefix},
        {"map/2/3/facility", large, u"map[2][3].facility: 不明な施設 "_s + prefix},
        {"map/2/3/terrain", large, u"map[2][3].terrain: 不明な地形 "_s + prefix},
        {"companies/1/res_stats/0/0", large, u"companies[1].res_stats[0]: 不明な資源 "_s + prefix},
        {"companies/1/current_year_sales_by_type/0/0", large, u"current_year_sales_by_type[0]: 不明な施設 "_s + prefix},
        {"companies/1/history/0/profit_by_type/3/0", large, u"profit_by_type[3]: 不明な施設 "_s + prefix},
    };
    for (const auto& [path, value, reason] : places) {
        // The row name is formatted from the value's length, such as "15 MB at companies/3/color",
        // so it stays right if the sizes are changed.
        QTest::addRow("%d MB at %s", int(value.toString().size() / 1'000'000), path)
            << QJsonDocument(json_with(rich_root(), QString::fromLatin1(path), value)).toJson(QJsonDocument::Compact)
            << reason;
    }
}

void TestSaveRejectsBadFiles::a_large_file_of_impossible_shape_is_refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // Within the file limit, so the refusal has to come from the contents and not from the size;
    // the next check keeps a row from shrinking to something small unnoticed.
    QVERIFY(bytes.size() <= SaveLimits::MAX_FILE_BYTES);
    QVERIFY(bytes.size() > 1'000'000);
    const QString problem = bytes_refused_untouched(bytes, reason);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// These rows sit on the accepting side of the limits that the spoiled records overstep. Each value
// must load and must also remain valid once the game has moved on from it.
void TestSaveRejectsBadFiles::a_loaded_game_stays_saveable_whatever_months_follow_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QJsonValue>("value");
    QTest::newRow("a name of 40 letters") << u"companies/2/name"_s << QJsonValue(QString(40, u'x'));
    QTest::newRow("a name of 40 emoji") << u"companies/2/name"_s << QJsonValue(u"😀"_s.repeated(40));
    // A flag is one visible character of two symbols, each taking two UTF-16 units. Forty flags
    // therefore use 40 × 4 = 160 units and meet both limits of a name at once.
    QTest::newRow("a name of 40 flags, every code unit it may take") << u"companies/2/name"_s << QJsonValue(u"🇯🇵"_s.repeated(40));
    // One letter and 159 accents are exactly 160 units, the most that a single visible character
    // may take.
    QTest::newRow("a name of one letter under 159 accents") << u"companies/2/name"_s << QJsonValue(u"e"_s + QString(159, QChar(0x0301)));
    QTest::newRow("a bankrupt name of 44 with the mark") << u"companies/%1/name"_s.arg(RICH_BANKRUPT) << QJsonValue(QString(40, u'x') + u"(倒産)"_s);
    // 3 is refused for a solvent company but is a proper count for one that is already bankrupt.
    QTest::newRow("a bankrupt company counted to 3") << u"companies/%1/bankruptcy_count"_s.arg(RICH_BANKRUPT) << QJsonValue(3);
    QTest::newRow("the economy at its floor") << u"economy"_s << QJsonValue(0.8);
    QTest::newRow("the economy at its ceiling") << u"economy"_s << QJsonValue(1.2);
    // The 14 months played below cross at least one year end, so the calendar must not step to a
    // year that the save format refuses.
    QTest::newRow("the last year the calendar counts") << u"year"_s << QJsonValue(SaveLimits::MAX_YEAR);
}

void TestSaveRejectsBadFiles::a_loaded_game_stays_saveable_whatever_months_follow()
{
    QFETCH(QString, path);
    QFETCH(QJsonValue, value);
    // Company 2 is two red months in and deep in debt: the next month bankrupts it, and its
    // name gains the mark.
    QJsonObject root = json_with(rich_root(), u"companies/2/cash"_s, -SaveLimits::MAX_AMOUNT / 2);
    // 2 is the highest count that a solvent company may be loaded with, so a single further red
    // month is enough.
    root = json_with(root, u"companies/2/bankruptcy_count"_s, 2);
    // The row's own edit comes last. A row that changes the name therefore acts on the very
    // company about to gain the mark: 40 letters grow to 44, which is just allowed for a bankrupt
    // company.
    root = json_with(root, path, value);
    auto game = make_rich_game();
    QTemporaryDir dir;
    const QString file = save_file_path(dir.path());
    QVERIFY(write_file(file, QJsonDocument(root).toJson()));
    const SaveFileLoad loaded = load_game_file(file, *game);
    QVERIFY2(loaded.status == SaveFileStatus::ok, qPrintable(loaded.error));
    // Fourteen months are more than a year, so the yearly steps are run through whatever month the
    // rich game starts in.
    for (int m = 0; m < 14; ++m) {
        game->process_month();
        // Encoding happens after each month and not just at the end, because a state that can't be
        // saved might last for one month only. The loaded logs are passed along unchanged.
        const SaveEncoding saved = encode_save(SaveState::of(*game, loaded.logs));
        QVERIFY2(saved.ok(), qPrintable(u"month %1: %2"_s.arg(m + 1).arg(saved.error)));
    }
    // Confirms that the setup worked. Had the company survived, the loop would have passed without
    // ever saving a name that gained the mark.
    QVERIFY(game->companies[2]->is_bankrupt);
    QVERIFY(game->companies[2]->name.endsWith(u"(倒産)"_s));
}

void TestSaveRejectsBadFiles::every_truncation_is_refused()
{
    const QByteArray whole = rich_bytes();
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    // One running game takes all the cut files and is compared with its twin once at the end, as a
    // change made by an earlier cut would still be there.
    auto running = make_rich_game();
    auto twin = make_rich_game();

    // Densely at the start and the end, where the structure is; spread over the middle.
    QList<qsizetype> cuts;
    // The record must be longer than 4096 bytes for this: left() with a greater length returns the
    // whole text, which would load and fail the test.
    for (qsizetype n = 0; n < 4096; n += 11)
        cuts << n;
    // About 200 steps over the rest. The loop is entered only when the record is longer than 4160
    // bytes, so the step can't be zero.
    for (qsizetype n = 4096; n < whole.size() - 64; n += whole.size() / 200)
        cuts << n;
    // Covers each of the last 64 lengths. The final one lacks a single byte, the closing brace;
    // the full length is left out because that file is valid.
    for (qsizetype n = whole.size() - 64; n < whole.size(); ++n)
        cuts << n;

    for (qsizetype n : cuts) {
        QVERIFY(write_file(path, whole.left(n)));
        const SaveFileLoad result = load_game_file(path, *running);
        QVERIFY2(result.status == SaveFileStatus::failed, qPrintable(u"cut at %1"_s.arg(n)));
        QVERIFY(!result.error.isEmpty());
    }
    const QString diff = game_difference(*twin, *running);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
}

void TestSaveRejectsBadFiles::a_flipped_bit_is_refused_or_loads_a_sound_game()
{
    const QByteArray whole = rich_bytes();
    QTemporaryDir dir;
    const QString path = save_file_path(dir.path());
    auto running = make_rich_game();
    auto twin = make_rich_game();
    int refused = 0;
    int loaded = 0;
    // `at` walks densely through the first 6000 bytes and then in about 150 strides per file
    // length, while i counts the flips. Taking the bit from i and not from `at` makes successive
    // flips go through all eight bits.
    for (qsizetype at = 0, i = 0; at < whole.size(); at += (at < 6000 ? 13 : whole.size() / 150), ++i) {
        QByteArray spoiled = whole;
        // The first flip turns the opening brace, 0x7B, into z, 0x7A. A flip of the lowest bit in
        // a digit, say 4 to 5, leaves valid JSON with another number, which is why both outcomes
        // are allowed.
        spoiled[at] = char(spoiled[at] ^ (1 << (i % 8)));
        QVERIFY(write_file(path, spoiled));
        const SaveFileLoad result = load_game_file(path, *running);
        const QString where = u"bit %1 of byte %2"_s.arg(i % 8).arg(at);
        if (result.status == SaveFileStatus::ok) {
            // A flip that still makes sense (a digit, a letter of a name) loads a sound game.
            ++loaded;
            const QString problem = save_state_problem(SaveState::of(*running));
            QVERIFY2(problem.isEmpty(), qPrintable(where + u": "_s + problem));
            // The loaded game has replaced the old state. A fresh one is needed so that the
            // comparison with the twin after a later refusal starts from equal games again.
            running = make_rich_game();
            continue;
        }
        ++refused;
        QVERIFY2(result.status == SaveFileStatus::failed && !result.error.isEmpty(), qPrintable(where));
        // Compared after each refusal rather than once at the end, so the message can name the bit
        // and byte responsible.
        const QString diff = game_difference(*twin, *running);
        QVERIFY2(diff.isEmpty(), qPrintable(where + u": "_s + diff));
    }
    // A decoder that accepted everything would never reach the checks for refusals. How many flips
    // load is only printed, since it depends on the contents of the sample.
    QVERIFY(refused > 0);
    qInfo("%d flips refused, %d loaded a sound game", refused, loaded);
}

// Runs with a core application only, so no display is needed. The class is declared in this source
// file, which is why its generated moc code has to be included below.
QTEST_GUILESS_MAIN(TestSaveRejectsBadFiles)
#include "test_save_rejects_bad_files.moc"
