/*
 * Checks that a log saved as HTML and passed through sanitise_log_html comes back looking the
 * same, can be added to, and requests no outside resource. The first two tests send a log through
 * toHtml, the sanitiser and setHtml into a second box and compare the two or append to the copy.
 * The last feeds in hand-written HTML and records what the box tries to load.
 */
#include "save/log_html_sanitiser.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {

// A log box that records every resource its content asks for and hands out none.
class RecordingLog : public QTextEdit {
public:
    QStringList asked;

protected:
    // The document asks its text edit for images and style sheets through this call. The empty
    // result means nothing is read from disk, even for the unsanitised content.
    QVariant loadResource(int type, const QUrl& name) override
    {
        asked << u"%1:%2"_s.arg(type).arg(name.toString());
        return {};
    }
};

// Each character's text, weight and colour, block by block.
QStringList looks(const QTextDocument& doc)
{
    // One string for each block, so a lost or added paragraph shows up too. A blue span of normal
    // weight gives "[一行目|normal|#0000ff]"; "-" means no colour was set, which differs from an
    // explicit black.
    QStringList out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        QString line;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const QTextCharFormat format = f.charFormat();
            line += u"[%1|%2|%3]"_s.arg(f.text())
                        .arg(format.fontWeight() >= QFont::Bold ? u"bold"_s : u"normal"_s)
                        .arg(format.hasProperty(QTextFormat::ForegroundBrush)
                                 ? format.foreground().color().name()
                                 : u"-"_s);
        }
        out << line;
    }
    return out;
}

void add_log(QTextEdit& log, const QString& date, const QString& text, const QString& color)
{
    // Escaping makes tags in the text show as characters. The three values go in with a single arg
    // call, so a "%1" within the text is not replaced in turn.
    log.append(u"<b>[%1]</b> <span style='color:%2'>%3</span>"_s.arg(date, color, text.toHtmlEscaped()));
}

} // namespace

class TestSavedLogInRichText : public QObject {
    Q_OBJECT
private slots:
    void a_saved_log_shows_the_same_text_bold_and_colours();
    void new_lines_follow_a_restored_log();
    void a_restored_log_asks_for_no_resource();
};

void TestSavedLogInRichText::a_saved_log_shows_the_same_text_bold_and_colours()
{
    QTextEdit log;
    // The lines cover what a round trip could damage: quotes, ampersands and tags as text, two
    // spaces in a row that HTML would fold into one, and a line without any markup.
    add_log(log, u"2025年4月"_s, u"ゲーム開始: <b>\"Velk\"</b> & 'co'"_s, u"blue"_s);
    add_log(log, u"2026年6月"_s, u"配当  二つの空白"_s, u"green"_s);
    add_log(log, u"2026年12月"_s, u"<img src=\"/etc/passwd\">"_s, u"red"_s);
    log.append(u"plain"_s);

    QTextEdit restored;
    restored.setHtml(sanitise_log_html(log.toHtml()));
    QCOMPARE(restored.toPlainText(), log.toPlainText());
    QCOMPARE(looks(*restored.document()), looks(*log.document()));
}

void TestSavedLogInRichText::new_lines_follow_a_restored_log()
{
    QTextEdit log;
    add_log(log, u"2025年4月"_s, u"一行目"_s, u"blue"_s);
    QTextEdit restored;
    restored.setHtml(sanitise_log_html(log.toHtml()));
    add_log(restored, u"2025年5月"_s, u"二行目"_s, u"orange"_s);
    // Exactly one line break: the new entry neither joins the restored line nor leaves an empty
    // paragraph before it.
    QCOMPARE(restored.toPlainText(), u"[2025年4月] 一行目\n[2025年5月] 二行目"_s);
}

void TestSavedLogInRichText::a_restored_log_asks_for_no_resource()
{
    const QString hostile =
        u"<html><head><link rel=\"stylesheet\" href=\"/etc/passwd\"></head><body>"
        u"<p><img src=\"/dev/zero\"> <a href=\"file:///etc/passwd\">link</a>"
        u"<span style=\"background-image:url(/etc/hosts)\">x</span></p></body></html>"_s;

    // Unsanitised, the box would fetch them: the recorder sees that.
    RecordingLog raw;
    raw.setHtml(hostile);
    // Asking for the size forces the layout, which is when images are requested.
    raw.document()->documentLayout()->documentSize();
    QVERIFY(!raw.asked.isEmpty());

    RecordingLog safe;
    safe.resize(400, 300);
    safe.setHtml(sanitise_log_html(hostile));
    safe.document()->documentLayout()->documentSize();
    safe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&safe));
    QCOMPARE(safe.asked, QStringList());
    // The image is gone, while the space after it and the texts of the link and the span remain.
    QCOMPARE(safe.toPlainText(), u" linkx"_s);
}

QTEST_MAIN(TestSavedLogInRichText)
#include "test_saved_log_in_rich_text.moc"
