/*
 * Feeds HTML to sanitise_log_html and compares what comes out with exact markup, or with limits on
 * lines, characters and runs. The _data slots fill tables, and Qt Test runs the slot of the same
 * name once for each row. P and para build the expected paragraphs, while lines_of and shown_text
 * take real output apart again so that a test can count what a reader would see. Several tests
 * sanitise the output a second time and require no change.
 */
#include "foreign_markup.h"
#include "model/random.h"
#include "save/log_html_sanitiser.h"
#include "sample_games.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Output is compared character for character, so this must match the sanitiser's own opening tag
// exactly. lines_of also relies on its length.
const QString P = u"<p style='margin-top:0px; margin-bottom:0px; white-space:pre-wrap;'>"_s;

// The inner text goes in as it stands: a row that expects an ampersand must write the entity
// itself.
QString para(const QString& inner)
{
    return P + inner + u"</p>"_s;
}

// HTML-ish soup: tags the log uses, tags it must never keep, entities, quotes and text.
QString soup(Random& random, int pieces)
{
    // Some pieces are cut short on purpose, such as "</" and "<x ". Joined with nothing between
    // them, they swallow or break whatever piece comes next.
    static const std::vector<QString> parts = {
        u"<p>"_s, u"</p>"_s, u"<b>"_s, u"</b>"_s, u"<span style=\" font-weight:700;\">"_s,
        u"<span style=\"color:#ff0000\">"_s, u"</span>"_s, u"<font color=blue>"_s, u"</font>"_s,
        u"<br>"_s, u"<br />"_s, u"<img src=\"/etc/passwd\">"_s, u"<a href=\"file:///x\">"_s,
        u"</a>"_s, u"<link rel=stylesheet href=/x>"_s, u"<style>"_s, u"</style>"_s,
        u"<script>"_s, u"</script>"_s, u"<head>"_s, u"</head>"_s, u"<!--"_s, u"-->"_s,
        u"<!DOCTYPE html>"_s, u"<div style=\"background:url(/x)\">"_s, u"</div>"_s,
        u"&amp;"_s, u"&lt;"_s, u"&#x41;"_s, u"&#0;"_s, u"&bogus;"_s, u"&"_s, u"<"_s, u">"_s,
        u"\""_s, u"'"_s, u"="_s, u" "_s, u"\n"_s, u"会社"_s, u"[2025年4月]"_s, u"$1,234"_s,
        u"<span style='color:url(x)'>"_s, u"<b/>"_s, u"</"_s, u"<x "_s, u"<?xml?>"_s};
    QString out;
    for (int i = 0; i < pieces; ++i)
        out += random.choice(parts);
    return out;
}

// The lines of sanitised output, each without its paragraph markup.
QStringList lines_of(const QString& safe)
{
    // Text in the output has its "<" written as an entity, so a literal "</p>" can only be the end
    // of a paragraph. Skipping empty parts drops the empty string after the last one, and empty
    // output gives an empty list.
    QStringList lines = safe.split(u"</p>"_s, Qt::SkipEmptyParts);
    // The opening tag is cut off by length without a look at what it is, so this suits sanitised
    // output and not other HTML.
    for (QString& line : lines)
        line.remove(0, P.size());
    return lines;
}

// What a line shows: its text with the markup taken out and entities read back.
QString shown_text(QString line)
{
    static const QRegularExpression tags(u"<[^>]*>"_s);
    // Line breaks must be turned into newlines before the tags go, or the pattern would remove
    // them too and they would not count as characters.
    line.replace(u"<br />"_s, u"\n"_s).remove(tags);
    // The ampersand comes last. Text shown as "&lt;" is stored as "&amp;lt;"; reading "&amp;"
    // first would make "&lt;" of it and then "<", a character the line does not show.
    return line.replace(u"&lt;"_s, u"<"_s).replace(u"&gt;"_s, u">"_s)
        .replace(u"&quot;"_s, u"\""_s).replace(u"&amp;"_s, u"&"_s);
}

// Rounds down to whole copies: a four-character piece and a total of 1,000,000 give 250,000
// copies. A piece longer than the total still appears once. The piece must not be empty, since its
// size is the divisor.
QString repeated(const QString& piece, qsizetype total_chars)
{
    return piece.repeated(qMax<qsizetype>(1, total_chars / piece.size()));
}

} // namespace

// A slot has to be declared under private slots for Qt Test to find it. One whose name ends in
// _data is not run as a test but called to fill the table of its partner.
class TestLogHtmlSanitiser : public QObject {
    Q_OBJECT
private slots:
    void the_log_keeps_text_bold_colour_and_lines_data();
    void the_log_keeps_text_bold_colour_and_lines();
    void nothing_that_loads_or_links_survives_data();
    void nothing_that_loads_or_links_survives();
    void a_log_exported_by_the_game_keeps_its_look();
    void sanitising_twice_gives_the_same_as_once();
    void hostile_logs_come_out_bounded_data();
    void hostile_logs_come_out_bounded();
    void a_long_log_keeps_its_last_lines();
    void a_long_line_keeps_its_start_data();
    void a_long_line_keeps_its_start();
};

void TestLogHtmlSanitiser::the_log_keeps_text_bold_colour_and_lines_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("safe");
    // No input gives no paragraph at all, not an empty one.
    QTest::newRow("nothing") << QString() << QString();
    QTest::newRow("plain text") << u"売却しました"_s << para(u"売却しました"_s);
    QTest::newRow("bold tag") << u"<b>[2025年4月]</b> 開始"_s
                              << para(u"<span style='font-weight:700;'>[2025年4月]</span> 開始"_s);
    QTest::newRow("strong tag") << u"<strong>x</strong>"_s << para(u"<span style='font-weight:700;'>x</span>"_s);
    // A weight of 600 already counts as bold and is written back as 700, so bold has one spelling
    // in the output.
    QTest::newRow("bold by weight") << u"<span style=\" font-weight:600;\">x</span>"_s
                                    << para(u"<span style='font-weight:700;'>x</span>"_s);
    QTest::newRow("font colour") << u"<font color='blue'>x</font>"_s << para(u"<span style='color:blue;'>x</span>"_s);
    // Each digit of the short form is doubled and put in lower case: #0F0 becomes #00ff00.
    QTest::newRow("short hex colour") << u"<span style=\"color:#0F0\">x</span>"_s
                                      << para(u"<span style='color:#00ff00;'>x</span>"_s);
    // Nested looks are flattened into one span, with the weight before the colour.
    QTest::newRow("bold and colour nested") << u"<b><span style=\"color:red\">x</span></b>"_s
                                            << para(u"<span style='font-weight:700; color:red;'>x</span>"_s);
    // A weight of 400 switches the outer bold off for "b", which leaves three runs, the middle one
    // without a span.
    QTest::newRow("normal weight inside bold") << u"<b>a<span style=\"font-weight:400\">b</span>c</b>"_s
                                               << para(u"<span style='font-weight:700;'>a</span>b<span style='font-weight:700;'>c</span>"_s);
    QTest::newRow("runs of one look merge") << u"<b>a</b><b>b</b>"_s << para(u"<span style='font-weight:700;'>ab</span>"_s);
    QTest::newRow("line break") << u"a<br>b<br/>c"_s << para(u"a<br />b<br />c"_s);
    // White space between two paragraphs makes no line of its own.
    QTest::newRow("paragraphs") << u"<p>a</p>\n  \n<p>b</p>"_s << para(u"a"_s) + para(u"b"_s);
    // A break is enough to keep a paragraph that has no text; the next row shows that one without
    // a break is dropped.
    QTest::newRow("empty line kept") << u"<p>a</p><p><br /></p>"_s << para(u"a"_s) + para(u"<br />"_s);
    QTest::newRow("empty paragraph dropped") << u"<p></p><p>a</p>"_s << para(u"a"_s);
    QTest::newRow("text after a block") << u"<div>a</div>b"_s << para(u"a"_s) + para(u"b"_s);
    QTest::newRow("spaces kept") << u"<p>税金  $-5,000 </p>"_s << para(u"税金  $-5,000 "_s);
    // Only characters that matter as markup stay entities. The apostrophe, the "A" and the
    // no-break space come out as plain characters.
    QTest::newRow("entities") << u"&lt;b&gt; &amp; &quot; &#39; &#x41; &nbsp;!"_s
                              << para(u"&lt;b&gt; &amp; &quot; ' A \u00a0!"_s);
    // Zero, a number past U+10FFFF and half of a surrogate pair each become one replacement
    // character.
    QTest::newRow("invalid character numbers") << u"&#0;&#x110000;&#xD800;"_s << para(u"\ufffd\ufffd\ufffd"_s);
    // A name the sanitiser does not decode keeps its letters, and its ampersand is escaped so that
    // the reader sees what was typed.
    QTest::newRow("unknown entity stays text") << u"&copy; &x"_s << para(u"&amp;copy; &amp;x"_s);
    QTest::newRow("bare markup characters") << u"a & b < c > d"_s << para(u"a &amp; b &lt; c &gt; d"_s);
    // The tab and the newline each turn into a space, while U+0001 and DEL vanish, so "c", "d" and
    // "e" close up.
    QTest::newRow("control characters") << u"a\tb\nc\u0001d\u007fe"_s << para(u"a b cde"_s);
    QTest::newRow("unterminated comment") << u"a<!-- b"_s << para(u"a"_s);
    QTest::newRow("unterminated tag") << u"a<span style=\"color:red"_s << para(u"a"_s);
    QTest::newRow("exported time stamp and colour")
        << u"<p style=\" margin-top:0px;\"><span style=\" font-weight:700;\">[2026年6月]</span> <span style=\" color:#008000;\">配当</span></p>"_s
        << para(u"<span style='font-weight:700;'>[2026年6月]</span> <span style='color:#008000;'>配当</span>"_s);
}

void TestLogHtmlSanitiser::the_log_keeps_text_bold_colour_and_lines()
{
    QFETCH(QString, html);
    // QTEST compares the result with the named column of the current row.
    QTEST(sanitise_log_html(html), "safe");
}

void TestLogHtmlSanitiser::nothing_that_loads_or_links_survives_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("safe");
    QTest::newRow("image") << u"a<img src=\"/etc/passwd\">b"_s << para(u"ab"_s);
    // Decoding the entities without escaping them again on the way out would turn this harmless
    // text into a real image tag.
    QTest::newRow("image in text form") << u"<p>&lt;img src=x&gt;</p>"_s << para(u"&lt;img src=x&gt;"_s);
    QTest::newRow("link target") << u"<a href=\"file:///etc/passwd\">x</a>"_s << para(u"x"_s);
    QTest::newRow("style sheet") << u"<style>p { background: url(/x) }</style>a"_s << para(u"a"_s);
    QTest::newRow("head with link and title")
        << u"<html><head><link rel=\"stylesheet\" href=\"/etc/passwd\"><title>t</title></head><body>a</body></html>"_s
        << para(u"a"_s);
    // All content up to the script's end tag is dropped, so the paragraph inside the string must
    // not show up.
    QTest::newRow("script with markup inside") << u"<script>x = \"<p>no</p>\";</script>a"_s << para(u"a"_s);
    QTest::newRow("background in a style") << u"<span style=\"background-image:url(/etc/passwd); color:red\">x</span>"_s
                                           << para(u"<span style='color:red;'>x</span>"_s);
    QTest::newRow("colour naming a file") << u"<span style=\"color:url(/x)\">x</span>"_s << para(u"x"_s);
    // The colour has to be valid as a whole. Starting with "red" does not save it, and the text is
    // left without a span.
    QTest::newRow("colour attribute smuggling css") << u"<font color=\"red;background:url(x)\">x</font>"_s << para(u"x"_s);
    QTest::newRow("comment hiding markup") << u"a<!-- <img src=x> -->b"_s << para(u"ab"_s);
    QTest::newRow("table and list markup") << u"<table background=\"/x\"><tr><td>a</td></tr></table>"_s << para(u"a"_s);
    // The first ">" stands inside single quotes and does not end the tag. A scan that stopped
    // there would leave "'>" in front of the "a".
    QTest::newRow("quotes in attributes") << u"<span title='\"><img src=x>'>a</span>"_s << para(u"a"_s);
}

void TestLogHtmlSanitiser::nothing_that_loads_or_links_survives()
{
    QFETCH(QString, html);
    QTEST(sanitise_log_html(html), "safe");
}

void TestLogHtmlSanitiser::a_log_exported_by_the_game_keeps_its_look()
{
    const QString safe = sanitise_log_html(sample_log_html());
    QCOMPARE(safe.count(P), qsizetype(3));
    // The company name contains markup characters of its own. They must arrive as entities, so
    // that the name is shown and not read as a bold tag.
    QVERIFY(safe.startsWith(para(u"<span style='font-weight:700;'>[2025年4月]</span> <span style='color:#0000ff;'>"
                                 u"ゲーム開始: 株式会社 &lt;b&gt;&quot;Velk&quot;&lt;/b&gt; &amp; 'co'</span>"_s)));
    QVERIFY(safe.endsWith(para(u"<span style='font-weight:700;'>[2036年12月]</span> <span style='color:#ff0000;'>"
                               u"税金  $-5,000 (二つの空白)</span>"_s)));
    // Nothing in it needs escaping in a JSON string, which keeps a long log quick to read.
    QVERIFY(!safe.contains(u'"') && !safe.contains(u'\\') && !safe.contains(u'\n'));
}

void TestLogHtmlSanitiser::sanitising_twice_gives_the_same_as_once()
{
    Random random(77);
    QStringList inputs = {sample_log_html()};
    // Lengths run from 1 to 40 pieces, ten soups of each length.
    for (int i = 0; i < 400; ++i)
        inputs << soup(random, 1 + i % 40);
    for (const QString& html : inputs) {
        const QString once = sanitise_log_html(html);
        // Escaping is where a second pass would go wrong most easily: "&amp;" must not grow into
        // "&amp;amp;".
        QCOMPARE(sanitise_log_html(once), once);
        const QString foreign = foreign_markup(once);
        QVERIFY2(foreign.isEmpty(), qPrintable(html + u" -> "_s + once));
    }
}

// Each input is a few megabytes of one hostile shape; a scan that searched the rest of the
// text at every step would not finish within the test's time limit.
void TestLogHtmlSanitiser::hostile_logs_come_out_bounded_data()
{
    // Counted in QString characters before rounding down to whole pieces: "<b>x</b>y" has nine, so
    // it is repeated 111,111 times.
    constexpr qsizetype SIZE = 1'000'000;
    QTest::addColumn<QString>("html");
    QTest::newRow("ampersands without semicolons") << repeated(u"&"_s, SIZE);
    QTest::newRow("entity starts without semicolons") << repeated(u"&#x4"_s, SIZE);
    QTest::newRow("ampersands in a style attribute")
        << u"<span style=\""_s + repeated(u"&"_s, SIZE) + u"\">x</span>"_s;
    QTest::newRow("an unclosed comment after text") << u"a<!--"_s + repeated(u"<p>-"_s, SIZE);
    QTest::newRow("many unclosed comments") << repeated(u"<!--x--"_s, SIZE);
    QTest::newRow("an unclosed quoted attribute") << u"<span title='"_s + repeated(u"<p>x"_s, SIZE);
    QTest::newRow("many attributes") << u"<span "_s + repeated(u"a=b "_s, SIZE) + u">x"_s;
    QTest::newRow("unclosed tags") << repeated(u"<b x='1' "_s, SIZE);
    QTest::newRow("deep nesting") << repeated(u"<span><b>x"_s, SIZE);
    // Each of the 250,000 end tags meets forty open tags and matches none of them.
    QTest::newRow("end tags matching nothing under deep nesting")
        << repeated(u"<b>"_s, 40) + repeated(u"</i>"_s, SIZE);
    QTest::newRow("a script never closed, full of end tags")
        << u"<script>"_s + repeated(u"</x>"_s, SIZE);
    QTest::newRow("many short paragraphs") << repeated(u"<p>x"_s, SIZE);
    QTest::newRow("one paragraph of a million characters") << repeated(u"x"_s, SIZE);
    QTest::newRow("line breaks") << repeated(u"<br>"_s, SIZE);
    QTest::newRow("a new look for every character") << repeated(u"<b>x</b>y"_s, SIZE);
    // Each quote grows from one character to the six of "&quot;", so the output is longer than the
    // input.
    QTest::newRow("quotes escaped on the way out") << repeated(u"<p>\"\"\"\""_s, SIZE);
}

void TestLogHtmlSanitiser::hostile_logs_come_out_bounded()
{
    QFETCH(QString, html);
    const QString safe = sanitise_log_html(html);
    const QStringList lines = lines_of(safe);
    QVERIFY(lines.size() <= MAX_LOG_LINES);
    for (const QString& line : lines) {
        // The limit is on shown characters, so "&quot;" counts as one and a break as one; markup
        // is not counted.
        QVERIFY2(shown_text(line).size() <= MAX_LOG_LINE_CHARS, qPrintable(line.left(200)));
        // Runs without a look have no span and are not counted here. The row "pieces past the
        // limit are dropped" covers those.
        QVERIFY(line.count(u"<span"_s) + line.count(u"<br />"_s) <= MAX_LOG_LINE_RUNS);
    }
    // The markup check reads whole lines: the first hundred thousand characters' worth.
    const qsizetype cut = safe.lastIndexOf(u"</p>"_s, qMin<qsizetype>(100'000, safe.size() - 1));
    QVERIFY(foreign_markup(safe.left(cut + 4)).isEmpty());
    QCOMPARE(sanitise_log_html(safe), safe);
}

void TestLogHtmlSanitiser::a_long_log_keeps_its_last_lines()
{
    QString html;
    for (int i = 0; i < MAX_LOG_LINES + 1000; ++i)
        html += u"<p><b>[2025年4月]</b> 行 %1</p>"_s.arg(i);
    const QStringList lines = lines_of(sanitise_log_html(html));
    QCOMPARE(lines.size(), qsizetype(MAX_LOG_LINES));
    QCOMPARE(shown_text(lines.first()), u"[2025年4月] 行 1000"_s);
    QCOMPARE(shown_text(lines.last()), u"[2025年4月] 行 %1"_s.arg(MAX_LOG_LINES + 999));
}

void TestLogHtmlSanitiser::a_long_line_keeps_its_start_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("shown");
    // Exactly as many characters as one line may show, so whatever a row adds is over the limit.
    const QString full = QString(MAX_LOG_LINE_CHARS, u'a');
    QTest::newRow("text past the limit is dropped") << full + u"bcd"_s << full;
    QTest::newRow("a line at the limit stays whole") << full << full;
    // Five characters of source show as one, so the ampersand still fits in the last place and "b"
    // does not.
    QTest::newRow("an entity counts as one character")
        << QString(MAX_LOG_LINE_CHARS - 1, u'a') + u"&amp;b"_s << QString(MAX_LOG_LINE_CHARS - 1, u'a') + u"&"_s;
    // The emoji takes two QString characters and one place is left. It is dropped whole, and the
    // line ends one short of the limit.
    QTest::newRow("a character of two halves is never split")
        << QString(MAX_LOG_LINE_CHARS - 1, u'a') + u"😀"_s << QString(MAX_LOG_LINE_CHARS - 1, u'a');
    // The break uses up the first place, so the last "a" falls off.
    QTest::newRow("a line break counts as a character")
        << u"<br>"_s + full << u"\n"_s + QString(MAX_LOG_LINE_CHARS - 1, u'a');
    QString styled;
    QString kept;
    // Plain and bold digits alternate, as in "0<b>1</b>2<b>3</b>", so neighbours cannot merge and
    // each digit is a run. The last four are past the limit and missing from the expected text.
    for (int i = 0; i < MAX_LOG_LINE_RUNS + 4; ++i) {
        styled += i % 2 ? u"<b>%1</b>"_s.arg(i % 10) : QString::number(i % 10);
        if (i < MAX_LOG_LINE_RUNS)
            kept += QString::number(i % 10);
    }
    QTest::newRow("pieces past the limit are dropped") << styled << kept;
    // The test compares the first line alone, so this row shows that a following paragraph adds
    // nothing to a full one.
    QTest::newRow("the next line starts afresh") << full + u"<p>b"_s << full;
}

void TestLogHtmlSanitiser::a_long_line_keeps_its_start()
{
    QFETCH(QString, html);
    QFETCH(QString, shown);
    const QString safe = sanitise_log_html(html);
    QCOMPARE(shown_text(lines_of(safe).first()), shown);
    // A line cut at the limit must count as within it when read again, or each pass would shorten
    // it further.
    QCOMPARE(sanitise_log_html(safe), safe);
}

// Supplies a main without a GUI. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestLogHtmlSanitiser)
#include "test_log_html_sanitiser.moc"
