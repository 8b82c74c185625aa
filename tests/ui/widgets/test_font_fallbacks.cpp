/*
 * Checks which installed faces stand in for a named font that is missing, both in the list
 * font_fallbacks_for returns and in the face Qt then resolves. The set-up installs the fallbacks
 * once for the whole class, and the slots only read the outcome. Tests of a missing face skip
 * themselves where that face is installed.
 */
#include "ui/widgets/font_fallbacks.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

using namespace Qt::StringLiterals;

// A named face that is not installed is drawn in the closest installed face of its style.
class TestFontFallbacks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void a_missing_face_is_drawn_in_an_installed_face_of_its_style_data();
    void a_missing_face_is_drawn_in_an_installed_face_of_its_style();
    void the_title_face_keeps_its_heavy_weight();
    void an_installed_or_unknown_face_gets_no_stand_in();
};

void TestFontFallbacks::initTestCase()
{
    install_font_fallbacks();
}

void TestFontFallbacks::a_missing_face_is_drawn_in_an_installed_face_of_its_style_data()
{
    QTest::addColumn<QString>("named");
    QTest::addColumn<QString>("style"); // a word the stand-in's family name carries
    QTest::newRow("title face") << u"Arial Black"_s << u"Sans"_s;
    QTest::newRow("interface face") << u"Meiryo UI"_s << u"Sans"_s;
    QTest::newRow("card heading face") << u"Yu Mincho"_s << u"Serif"_s;
}

void TestFontFallbacks::a_missing_face_is_drawn_in_an_installed_face_of_its_style()
{
    QFETCH(QString, named);
    QFETCH(QString, style);
    if (QFontDatabase::hasFamily(named))
        QSKIP("the named face itself is installed here");
    const QStringList stand_ins = font_fallbacks_for(named);
    QVERIFY2(!stand_ins.isEmpty(), "the set-up installs the CJK faces");
    // Only the first choice has to carry the style word; later entries are not checked for it.
    QVERIFY(stand_ins.first().contains(style));

    // QFont keeps the name that was asked for, while QFontInfo tells the face that was matched.
    const QString drawn = QFontInfo(QFont(named, 12)).family();
    QVERIFY2(stand_ins.contains(drawn), qPrintable(drawn));
}

void TestFontFallbacks::the_title_face_keeps_its_heavy_weight()
{
    if (QFontDatabase::hasFamily(u"Arial Black"_s))
        QSKIP("the named face itself is installed here");
    QLabel title(u"Corvane RTS"_s);
    title.setStyleSheet(u"font-family: 'Arial Black'; font-weight: 900; font-size: 80px;"_s);
    // The style sheet reaches the label's font only on polishing, so this must come before the
    // font is read.
    title.ensurePolished();
    QVERIFY(QFontInfo(title.font()).bold());
}

void TestFontFallbacks::an_installed_or_unknown_face_gets_no_stand_in()
{
    // An empty list covers two cases: a face expected to be present, and a name nothing is known
    // about.
    QVERIFY(font_fallbacks_for(u"Noto Sans CJK JP"_s).isEmpty());
    QVERIFY(font_fallbacks_for(u"No Such Face At All"_s).isEmpty());
}

QTEST_MAIN(TestFontFallbacks)
#include "test_font_fallbacks.moc"
