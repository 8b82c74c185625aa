/*
 * Checks that Qt's standard message box buttons carry Japanese words once the translation is
 * loaded and installed, with one box built per button and never shown.
 */
#include "ui/widgets/qt_translation.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;

// The standard boxes speak Japanese, as the rest of the game does.
class TestQtTranslation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void standard_buttons_read_in_japanese_data();
    void standard_buttons_read_in_japanese();

private:
    // A member because installing does not hand over ownership: the translator has to live as long
    // as the tests that use it.
    QTranslator translator_;
};

void TestQtTranslation::initTestCase()
{
    QVERIFY(load_qt_japanese(translator_));
    // Loading comes first, as installing an empty translator fails.
    QVERIFY(QApplication::installTranslator(&translator_));
}

void TestQtTranslation::standard_buttons_read_in_japanese_data()
{
    QTest::addColumn<QMessageBox::StandardButton>("button");
    QTest::addColumn<QString>("word");
    QTest::newRow("Yes") << QMessageBox::Yes << u"はい"_s;
    QTest::newRow("No") << QMessageBox::No << u"いいえ"_s;
    QTest::newRow("OK") << QMessageBox::Ok << u"OK"_s;
    QTest::newRow("Cancel") << QMessageBox::Cancel << u"キャンセル"_s;
}

void TestQtTranslation::standard_buttons_read_in_japanese()
{
    QFETCH(QMessageBox::StandardButton, button);
    QFETCH(QString, word);
    QMessageBox box(QMessageBox::Question, u"確認"_s, u"よろしいですか？"_s, button);
    // The accelerator marks ("&", "(&Y)") are not part of what the player reads.
    QString shown = box.button(button)->text();
    // The bracketed form is tried first, so "はい(&Y)" becomes "はい"; removing the bare "&" first
    // would leave "はい(Y)".
    shown.remove(QRegularExpression(u"\\(&.\\)|&"_s));
    QCOMPARE(shown, word);
}

QTEST_MAIN(TestQtTranslation)
#include "test_qt_translation.moc"
