/*
 * Compares WrappedLabel::heightForWidth with QLabel's own answer at three widths, before and after
 * a change of style sheet or text.
 */
#include "ui/widgets/wrapped_label.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// A wrapped label's kept heights are the ones QLabel measures, also after its look changes.
class TestWrappedLabel : public QObject {
    Q_OBJECT
private slots:
    void the_kept_heights_follow_the_text_and_the_style_data();
    void the_kept_heights_follow_the_text_and_the_style();
};

void TestWrappedLabel::the_kept_heights_follow_the_text_and_the_style_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("text");
    // An empty column means no change, so each row alters either the look or the text, never both.
    QTest::newRow("style sheet") << u"font-size: 24px;"_s << QString();
    QTest::newRow("padding") << u"padding: 20px;"_s << QString();
    QTest::newRow("text") << QString() << u"キー: [Space] 停止/再開"_s.repeated(4);
}

void TestWrappedLabel::the_kept_heights_follow_the_text_and_the_style()
{
    QFETCH(QString, sheet);
    QFETCH(QString, text);
    WrappedLabel label(u"操作: [Z] 拡大 / [X] 縮小 | 青枠:自社 / 緑枠:子会社 / 他色枠:ライバル"_s);
    label.ensurePolished();
    const QList<int> widths = {80, 200, 600};
    // The qualified call bypasses the override and measures afresh. This first pass also asks for
    // the same widths as the last one, so an outdated height would show there.
    for (int width : widths)
        QCOMPARE(label.heightForWidth(width), label.QLabel::heightForWidth(width));
    const int narrow = label.heightForWidth(80);
    if (!sheet.isEmpty())
        label.setStyleSheet(sheet);
    if (!text.isEmpty())
        label.setText(text);
    label.ensurePolished();
    // Proves the change really altered the height; otherwise a stale value would pass the loop
    // below.
    QVERIFY(label.QLabel::heightForWidth(80) != narrow);
    for (int width : widths)
        QCOMPARE(label.heightForWidth(width), label.QLabel::heightForWidth(width));
}

QTEST_MAIN(TestWrappedLabel)
#include "test_wrapped_label.moc"
