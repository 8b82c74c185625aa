/*
 * Compares the two forms of encode_save: one returns the whole record, the other hands it to a
 * sink piece by piece. The sink returns true to go on and false to stop. Joined pieces must equal
 * the whole record, and a state that cannot be saved must be refused before the sink is called.
 */
#include "save/save_encoder.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "sample_games.h"

#include <QTest>

using namespace Qt::StringLiterals;

// A save handed over piece by piece as it is made must be the very record made whole.
class TestSaveInPieces : public QObject {
    Q_OBJECT

private slots:
    void the_pieces_make_the_whole_record_data();
    void the_pieces_make_the_whole_record();
    void a_sink_that_refuses_stops_the_record();
    void a_state_that_cannot_be_saved_hands_over_nothing();
};

void TestSaveInPieces::the_pieces_make_the_whole_record_data()
{
    QTest::addColumn<QString>("logs");
    QTest::newRow("no log") << QString();
    QString long_log = u"<html><body>"_s;
    // 3000 paragraphs make the log alone longer than a piece; the month runs from 1 to 12.
    for (int i = 0; i < 3000; ++i)
        long_log += u"<p style=\"color:#c00000\"><b>[2030年%1月]</b> 北斗商事が太陽光発電所を建てました</p>"_s.arg(i % 12 + 1);
    long_log += u"</body></html>"_s;
    QTest::newRow("a log longer than a piece") << long_log;
}

void TestSaveInPieces::the_pieces_make_the_whole_record()
{
    QFETCH(QString, logs);
    const auto game = make_rich_game();
    const SaveState state = SaveState::of(*game, logs);
    const SaveEncoding whole = encode_save(state);
    QVERIFY2(whole.ok(), qPrintable(whole.error));

    QList<QByteArray> pieces;
    const QString error = encode_save(state, [&pieces](const QByteArray& piece) {
        pieces << piece;
        return true;
    });
    QCOMPARE(error, QString());
    // With a single piece the loop below would check nothing. This holds for the row without a log
    // too.
    QVERIFY(pieces.size() > 1);
    QCOMPARE(pieces.join(), whole.bytes);
    // Each piece but the last is cut at a record's end once it has grown to the piece size.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        QVERIFY(pieces[i].size() >= SAVE_PIECE_BYTES);
        QVERIFY(pieces[i].endsWith('}') || pieces[i].endsWith(']'));
    }
    QVERIFY(!pieces.last().isEmpty());
}

void TestSaveInPieces::a_sink_that_refuses_stops_the_record()
{
    const auto game = make_rich_game();
    int calls = 0;
    const QString error = encode_save(SaveState::of(*game, QString()), [&calls](const QByteArray&) {
        ++calls;
        return false;
    });
    // One refusal is enough: no further piece may be offered.
    QCOMPARE(calls, 1);
    QCOMPARE(error, QString()); // the sink says why it refused
}

void TestSaveInPieces::a_state_that_cannot_be_saved_hands_over_nothing()
{
    auto game = make_rich_game();
    // The limit is exceeded by one, in a company that is not the first.
    game->companies[2]->cash = SaveLimits::MAX_AMOUNT + 1;
    int calls = 0;
    const QString error = encode_save(SaveState::of(*game, QString()), [&calls](const QByteArray&) {
        ++calls;
        return true;
    });
    // The check has to come before any output: a sink that had already written a piece would be
    // left with half a record.
    QCOMPARE(calls, 0);
    QVERIFY2(error.contains(u"companies[2].cash"_s), qPrintable(error));
    // Both forms must report the same reason for the same state.
    QCOMPARE(error, encode_save(SaveState::of(*game, QString())).error);
}

QTEST_GUILESS_MAIN(TestSaveInPieces)
#include "test_save_in_pieces.moc"
