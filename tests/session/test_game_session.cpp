/*
 * Drives a GameSession without a page and listens to its signals. One test steps months by hand
 * and records the order in which the signals arrive. The other raises the game's own bankruptcy
 * signal and looks at the clock from inside the game_over handler.
 */
#include "actions/victory.h"
#include "model/company.h"
#include "model/catalogue.h"
#include "session/game_session.h"

#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

// The session is what the page and the simulator share: the month, then the victory check.
class TestGameSession : public QObject {
    Q_OBJECT
private slots:
    void a_month_ends_before_its_victory_and_each_victory_comes_once();
    void the_players_bankruptcy_stops_the_clock();
};

void TestGameSession::a_month_ends_before_its_victory_and_each_victory_comes_once()
{
    GameSession session(u"株式会社Velk"_s, 2'000'000, std::make_unique<Random>(7));
    QStringList heard;
    connect(&session, &GameSession::month_ended, &session, [&] { heard << u"month"_s; });
    connect(&session, &GameSession::victory, &session,
            [&](const QString& title, const QString&) { heard << title; });

    session.game().player_company->cash = VICTORY_ASSET_GOAL;
    session.step_month();
    QCOMPARE(heard.size(), 2);
    QCOMPARE(heard[0], u"month"_s);
    // Ties the test to the order of victory::conditions(): the goal in cash must meet its first
    // entry and no other.
    QCOMPARE(heard[1], victory::conditions()[0].title);

    // Still rich a month later: the flag remembers it was announced.
    session.game().player_company->cash = VICTORY_ASSET_GOAL;
    session.step_month();
    QCOMPARE(heard, (QStringList{u"month"_s, victory::conditions()[0].title, u"month"_s}));
}

void TestGameSession::the_players_bankruptcy_stops_the_clock()
{
    GameSession session(u"株式会社Velk"_s, 2'000'000, std::make_unique<Random>(7));
    int over = 0;
    connect(&session, &GameSession::game_over, &session, [&] {
        // Checked inside the handler, because the clock must already stand when listeners hear of
        // the end. A failed QVERIFY leaves just the lambda, before the count, so the check on
        // `over` fails as well.
        QVERIFY(!session.running());
        ++over;
    });
    session.set_speed(4.0);
    QCOMPARE(session.clock().interval(), GameSession::BASE_INTERVAL_MS / 4);
    QCOMPARE(session.speed_word(), u"x4"_s);

    emit session.game().player_bankrupt();
    // No event loop runs here, so the signal must have passed through the session before emit
    // returned.
    QCOMPARE(over, 1);
    QCOMPARE(session.speed_word(), u"停止"_s);
    QCOMPARE(session.resume_speed(), 4.0); // Space would resume at the speed it last ran
}

QTEST_MAIN(TestGameSession)
#include "test_game_session.moc"
