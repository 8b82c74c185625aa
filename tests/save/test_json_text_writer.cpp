/*
 * Pins down the exact bytes JsonTextWriter appends to its buffer, both for single texts and for
 * the layout of nested containers. Texts are compared with the expected bytes and then read back
 * through Qt's parser and SaveJsonReader, so that writer and loader are held to the same content.
 * The layout tests drive the writer call by call, as a save would: a key before its value inside
 * an object, and an end for each begin.
 */
#include "save/json_text_writer.h"
#include "save/save_json_reader.h"

#include <QJsonDocument>
#include <QTest>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QChar HIGH(char16_t(0xD83D));
const QChar LOW(char16_t(0xDE80));

QByteArray written(QStringView text)
{
    QByteArray out;
    JsonTextWriter json(out);
    json.value(text);
    return out;
}

// A log line as the message box writes it: longer than a company's name can be.
QString log_line()
{
    // The text has single quotes but no double quote and no backslash, so it needs no escapes at
    // all. The rows for long logs depend on that and put in their own special characters.
    return u"<p style='margin-top:0px; margin-bottom:0px;'><span style='color:blue;'>[2025年4月]"
           u" 配当金を受け取りました: $1,234,567 🚀</span></p>"_s;
}

} // namespace

class TestJsonTextWriter : public QObject {
    Q_OBJECT
private slots:
    void a_text_is_written_as_these_bytes_and_read_back_as_it_was_data();
    void a_text_is_written_as_these_bytes_and_read_back_as_it_was();
    void cells_and_pairs_keep_to_one_line_and_the_rest_is_indented();
    void deep_nesting_is_indented_four_spaces_a_level();
};

void TestJsonTextWriter::a_text_is_written_as_these_bytes_and_read_back_as_it_was_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("json");
    const QByteArray line = log_line().toUtf8();

    QTest::newRow("empty") << QString() << QByteArray(R"("")");
    QTest::newRow("plain ASCII") << u"Velk 2025"_s << QByteArray(R"("Velk 2025")");
    QTest::newRow("quotes and backslashes, the slash as it is")
        << u"a\"b\\c/d"_s << QByteArray(R"("a\"b\\c/d")");
    QTest::newRow("control characters with a short escape")
        << u"\n\r\t\b\f"_s << QByteArray(R"("\n\r\t\b\f")");
    // Below 0x20 JSON demands an escape, and those without a short form get four lower-case hex
    // digits. DEL, 0x7f, lies outside that range and stays a plain byte.
    QTest::newRow("other control characters; DEL as it is")
        << QString(QChar(u'\0')) + QChar(char16_t(0x1f)) + QChar(char16_t(0x7f))
        << QByteArray("\"\\u0000\\u001f\x7f\"");
    QTest::newRow("plain ASCII with DEL") << u"Velk"_s + QChar(char16_t(0x7f)) << QByteArray("\"Velk\x7f\"");
    QTest::newRow("plain ASCII up to a last quote") << u"Velk 2025\""_s << QByteArray(R"("Velk 2025\"")");
    QTest::newRow("Japanese") << u"帝都建設(株)"_s << QByteArray("\"帝都建設(株)\"");
    // 0x7ff is the last code point to fit two bytes, df bf, and 0x800 the first to need three, e0
    // a0 80. A bound off by one in the writer would show here.
    QTest::newRow("the edges of two- and three-byte UTF-8")
        << QString(QChar(char16_t(0x80))) + QChar(char16_t(0x7ff)) + QChar(char16_t(0x800)) + QChar(char16_t(0xffff))
        << QByteArray("\"\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf\"");
    QTest::newRow("ASCII, then Japanese, then ASCII") << u"Velk帝都 2025"_s
                                                       << QByteArray("\"Velk帝都 2025\"");
    QTest::newRow("emoji as surrogate pairs") << u"🚀😀"_s << QByteArray(R"("🚀😀")");
    // In UTF-16 this is the pair dbff dfff, the highest there is, and it becomes four bytes.
    QTest::newRow("the last code point") << u"\U0010FFFF"_s << QByteArray("\"\xf4\x8f\xbf\xbf\"");
    QTest::newRow("a lone high surrogate at the start") << QString(HIGH) + u"x"_s << QByteArray(R"("\ud83dx")");
    QTest::newRow("a lone high surrogate in the middle") << u"a"_s + HIGH + u"b"_s << QByteArray(R"("a\ud83db")");
    // A cut counts UTF-16 units, so the fortieth can be the first half of a pair. The 39 letters
    // take three bytes each, 117 in all, and the half that is left becomes an escape at the very
    // end, where no next unit may be looked at.
    QTest::newRow("a name cut at 40 characters inside a pair")
        << QString(39, u'あ') + HIGH << QByteArray("\"") + QString(39, u'あ').toUtf8() + QByteArray(R"(\ud83d")");
    QTest::newRow("a lone low surrogate at the start") << QString(LOW) + u"x"_s << QByteArray(R"("\ude80x")");
    QTest::newRow("a lone low surrogate in the middle") << u"a"_s + LOW + u"b"_s << QByteArray(R"("a\ude80b")");
    QTest::newRow("a lone low surrogate at the end") << u"a"_s + LOW << QByteArray(R"("a\ude80")");
    QTest::newRow("surrogates the wrong way round") << QString(LOW) + HIGH << QByteArray(R"("\ude80\ud83d")");
    // The first high half is followed by another high half, so it stands alone. The writer must
    // then look at the second one afresh, or it would miss the whole pair.
    QTest::newRow("a lone high surrogate before a whole pair")
        << QString(HIGH) + HIGH + LOW << QByteArray(R"("\ud83d🚀")");
    QTest::newRow("a long log without escapes") << log_line().repeated(3) << '"' + line.repeated(3) + '"';
    QTest::newRow("a long log with escapes")
        << log_line() + u"\"\\\n"_s + log_line() << '"' + line + R"(\"\\\n)" + line + '"';
    QTest::newRow("a long log with a lone surrogate")
        << log_line() + HIGH + log_line() + LOW << '"' + line + R"(\ud83d)" + line + R"(\ude80")";
}

// The loader reads the file with Qt's JSON parser and its own reader; what the writer wrote
// must come back unit for unit, or a name would change with every save and load.
void TestJsonTextWriter::a_text_is_written_as_these_bytes_and_read_back_as_it_was()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, json);
    const QByteArray bytes = written(text);
    QCOMPARE(bytes, json);

    QJsonParseError error;
    // Wrapped in an array because a QJsonDocument holds an array or an object at the top, not a
    // bare text.
    const QJsonDocument doc = QJsonDocument::fromJson('[' + bytes + ']', &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    SaveJsonReader reader;
    QCOMPARE(reader.text(doc.array().at(0)), text);
}

// The save's own layout, which diffs and byte-for-byte comparisons of saves depend on.
void TestJsonTextWriter::cells_and_pairs_keep_to_one_line_and_the_rest_is_indented()
{
    // The writer works on the caller's buffer, which can be compared once the last container is
    // closed. Commas, line breaks and indents come from the writer; the calls give just the
    // structure.
    QByteArray out;
    JsonTextWriter json(out);
    json.begin_object();
    json.key("version");
    json.value(1);
    json.key("economy");
    json.value(0.951951293632887);
    json.key("map");
    json.begin_array();
    json.begin_array();
    // The argument true keeps this container on one line. Its parents are begun without it, so
    // each cell still gets a line of its own.
    json.begin_object(true);
    json.key("terrain");
    json.value(u"plain"_s);
    json.key("owner_idx");
    json.null();
    json.end_object();
    json.begin_object(true);
    json.key("level");
    json.value(3);
    json.end_object();
    json.end_array();
    json.end_array();
    json.key("pairs");
    json.begin_array();
    json.begin_array(true);
    json.value(u"power"_s);
    json.begin_object(); // inside a one-line container, one line too
    json.key("net");
    // The smallest 64-bit number has no positive counterpart in its type, so writing it as a minus
    // sign and the negated value would overflow.
    json.value(std::numeric_limits<qint64>::min());
    json.end_object();
    json.end_array();
    json.begin_array(true);
    // A double without a fraction is written without a decimal point, 1.0 as 1. Infinity has no
    // form in JSON and becomes null.
    json.value(1.0);
    json.value(1e20);
    json.value(std::numeric_limits<double>::infinity());
    json.value(false);
    json.end_array();
    json.end_array();
    json.key("empty");
    // An empty container closes on the same line, with no break or indent inside.
    json.begin_array();
    json.end_array();
    json.key("none");
    json.begin_object();
    json.end_object();
    json.end_object();

    // The line breaks and spaces of this raw string are part of the expected bytes, so it must not
    // be re-indented with the code. There is no line break after the last brace.
    QCOMPARE(out, QByteArray(R"({
    "version": 1,
    "economy": 0.951951293632887,
    "map": [
        [
            {"terrain": "plain", "owner_idx": null},
            {"level": 3}
        ]
    ],
    "pairs": [
        ["power", {"net": -9223372036854775808}],
        [1, 1e+20, null, false]
    ],
    "empty": [],
    "none": {}
})"));
}

// Past the depth the writer puts together on the stack, the indent goes on growing.
void TestJsonTextWriter::deep_nesting_is_indented_four_spaces_a_level()
{
    constexpr int DEPTH = 24;
    QByteArray out;
    JsonTextWriter json(out);
    for (int i = 0; i < DEPTH; ++i)
        json.begin_array();
    json.value(7);
    json.value(8);
    for (int i = 0; i < DEPTH; ++i)
        json.end_array();

    QByteArray expected;
    // The inner parentheses matter: '[' + '\n' would add two character codes to one number before
    // any QByteArray is involved. In the same way "7," + '\n' below would move a pointer instead
    // of joining text.
    for (int i = 0; i < DEPTH; ++i)
        expected += '[' + ('\n' + QByteArray((i + 1) * 4, ' '));
    expected += "7," + ('\n' + QByteArray(DEPTH * 4, ' ')) + '8';
    // A closing bracket stands at the indent of the line that opened it, so the levels run from
    // 23, at 92 spaces, down to 0.
    for (int i = DEPTH - 1; i >= 0; --i)
        expected += '\n' + QByteArray(i * 4, ' ') + ']';
    QCOMPARE(out, expected);
    QJsonParseError error;
    QJsonDocument::fromJson(out, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
}

QTEST_GUILESS_MAIN(TestJsonTextWriter)
#include "test_json_text_writer.moc"
