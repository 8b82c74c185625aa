#include "model/random.h"

#include <QTest>
#include <random>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void the_engine_is_the_standard_mersenne_twister();
    void a_fixed_seed_gives_fixed_reals();
    void a_fixed_seed_gives_fixed_ranges();
    void a_fixed_seed_gives_fixed_integers();
    void a_fixed_seed_gives_fixed_choices();
    void draws_stay_within_their_bounds();
    void every_range_takes_one_value_from_the_engine_data();
    void every_range_takes_one_value_from_the_engine();
    void reseeding_replays_the_sequence();
    void system_seeded_sources_differ();
};

void TestRandom::the_engine_is_the_standard_mersenne_twister()
{
    // The standard fixes the 10,000th value of a default-seeded mt19937_64.
    std::mt19937_64 engine;
    engine.discard(9999);
    QCOMPARE(quint64(engine()), 9981545732273789042ULL);
}

void TestRandom::a_fixed_seed_gives_fixed_reals()
{
    Random r(42);
    const QList<double> golden = {0.75515553295453897, 0.63903139385469743, 0.7521452007480266, 0.13627268363243705, 0.90326896642837828, 0.094068311762837031};
    for (double expected : golden) {
        const double got = r.real01();
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17)));
    }
}

void TestRandom::a_fixed_seed_gives_fixed_ranges()
{
    Random r(42);
    const QList<double> golden = {0.025515553295453894, 0.013903139385469748, 0.025214520074802668, -0.036372731636756299, 0.040326896642837826, -0.040593168823716302};
    for (double expected : golden) {
        const double got = r.real(-0.05, 0.05);
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17)));
    }
}

void TestRandom::a_fixed_seed_gives_fixed_integers()
{
    Random r(2025);
    const QList<qint64> golden = {4826638, 6133169, 2829277, 4659962, 4053509, 2431027};
    for (qint64 expected : golden)
        QCOMPARE(r.integer(2'000'000, 8'000'000), expected);
}

void TestRandom::a_fixed_seed_gives_fixed_choices()
{
    Random r(7);
    const std::vector<int> items = {10, 20, 30, 40, 50};
    const QList<int> golden = {10, 10, 40, 20, 20, 40, 50, 40, 20, 10};
    for (int expected : golden)
        QCOMPARE(r.choice(items), expected);
}

void TestRandom::draws_stay_within_their_bounds()
{
    Random r(99);
    for (int i = 0; i < 20000; ++i) {
        const double x = r.real01();
        QVERIFY(x >= 0.0 && x < 1.0);
        const double y = r.real(-0.05, 0.05);
        QVERIFY(y >= -0.05 && y < 0.05);
        const qint64 n = r.integer(100, 200);
        QVERIFY(n >= 100 && n <= 200);
    }
    QCOMPARE(r.integer(5, 5), 5);
}

void TestRandom::every_range_takes_one_value_from_the_engine_data()
{
    QTest::addColumn<qint64>("lo");
    QTest::addColumn<qint64>("hi");
    QTest::newRow("one value") << 5LL << 5LL;
    QTest::newRow("a choice from a one-item list") << 0LL << 0LL;
    QTest::newRow("one negative value") << -3LL << -3LL;
    QTest::newRow("two values") << 0LL << 1LL;
    QTest::newRow("a colour channel") << 100LL << 200LL;
}

void TestRandom::every_range_takes_one_value_from_the_engine()
{
    QFETCH(qint64, lo);
    QFETCH(qint64, hi);
    // None of these ranges rejects a value for seed 11, so each takes exactly one.
    Random ranged(11);
    Random plain(11);
    const qint64 value = ranged.integer(lo, hi);
    QVERIFY(value >= lo && value <= hi);
    plain.real01();
    QCOMPARE(ranged.real01(), plain.real01());
}

void TestRandom::reseeding_replays_the_sequence()
{
    Random a(123);
    QList<qint64> first;
    for (int i = 0; i < 10; ++i)
        first << a.integer(0, 39);
    a.reseed(123);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(a.integer(0, 39), first[i]);
    QCOMPARE(a.seed(), 123ULL);
}

void TestRandom::system_seeded_sources_differ()
{
    Random a;
    Random b;
    QVERIFY(a.seed() != b.seed());
}

QTEST_GUILESS_MAIN(TestRandom)
#include "test_random.moc"
