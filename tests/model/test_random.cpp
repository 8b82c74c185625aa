/*
 * Checks the random numbers layer by layer: the engine against std::mt19937_64, the range
 * reduction against plain division, and Random against stored results for fixed seeds. Exact
 * values matter because a draw that takes one engine value more or fewer, or maps it differently,
 * shifts the later results for that seed. Tests that compare two generators therefore seed both
 * alike and keep them in step, draw for draw.
 */
#include "model/mersenne_twister.h"
#include "model/random.h"
#include "model/uniform_range.h"

#include <QTest>
#include <limits>
#include <random>

class TestRandom : public QObject {
    Q_OBJECT
private slots:
    void the_engine_is_the_standard_mersenne_twister();
    void the_engine_gives_the_standard_sequence_data();
    void the_engine_gives_the_standard_sequence();
    void a_fixed_seed_gives_fixed_reals();
    void a_fixed_seed_gives_fixed_ranges();
    void a_fixed_seed_gives_fixed_integers();
    void a_fixed_seed_gives_fixed_choices();
    void draws_stay_within_their_bounds();
    void every_range_takes_one_value_from_the_engine_data();
    void every_range_takes_one_value_from_the_engine();
    void integers_follow_the_written_rule_data();
    void integers_follow_the_written_rule();
    void the_quick_remainder_equals_the_division_data();
    void the_quick_remainder_equals_the_division();
    void reseeding_replays_the_sequence();
    void system_seeded_sources_differ();
};

void TestRandom::the_engine_is_the_standard_mersenne_twister()
{
    // The standard fixes the 10,000th value of a default-seeded mt19937_64.
    std::mt19937_64 engine;
    // Skipping 9,999 values makes the next call return the 10,000th.
    engine.discard(9999);
    QCOMPARE(quint64(engine()), 9981545732273789042ULL);
    MersenneTwister64 own;
    for (int i = 0; i < 9999; ++i)
        own();
    QCOMPARE(own(), 9981545732273789042ULL);
}

void TestRandom::the_engine_gives_the_standard_sequence_data()
{
    QTest::addColumn<quint64>("seed");
    // 5489 is the standard engine's default seed; zero, the top bit alone and all bits set are the
    // extreme patterns.
    for (const quint64 seed : {0ULL, 1ULL, 5489ULL, 2025ULL, 0x8000000000000000ULL, ~0ULL})
        QTest::newRow(qPrintable(QString::number(seed))) << seed;
}

void TestRandom::the_engine_gives_the_standard_sequence()
{
    QFETCH(quint64, seed);
    std::mt19937_64 standard(seed);
    MersenneTwister64 own(seed);
    // Past several refills of the 312-word state.
    for (int i = 0; i < 2000; ++i)
        QCOMPARE(own(), quint64(standard()));
    // Seeding again starts the sequence over.
    own.seed_with(seed + 1);
    standard.seed(seed + 1);
    for (int i = 0; i < 700; ++i)
        QCOMPARE(own(), quint64(standard()));
}

void TestRandom::a_fixed_seed_gives_fixed_reals()
{
    Random r(42);
    const QList<double> golden = {0.75515553295453897, 0.63903139385469743, 0.7521452007480266, 0.13627268363243705, 0.90326896642837828, 0.094068311762837031};
    for (double expected : golden) {
        const double got = r.real01();
        // The comparison is exact, where QCOMPARE would accept a close double. 17 digits are
        // enough to tell two different doubles apart in the message.
        QVERIFY2(got == expected, qPrintable(QString::number(got, 'g', 17)));
    }
}

void TestRandom::a_fixed_seed_gives_fixed_ranges()
{
    Random r(42);
    // Same seed as for the plain reals, so each value is one of those scaled into the range: -0.05
    // + 0.1 * 0.7551555 = 0.0255155.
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
        // Reals leave out the upper bound; integers include both ends.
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
    // One real takes one engine value. If integer took none for a range of a single value, or took
    // two, the next reals of the two sources would differ.
    plain.real01();
    QCOMPARE(ranged.real01(), plain.real01());
}

void TestRandom::integers_follow_the_written_rule_data()
{
    QTest::addColumn<QList<qint64>>("sizes");
    QTest::newRow("map coordinates") << QList<qint64>{40};
    QTest::newRow("sizes sharing their low bits, in turn") << QList<qint64>{40, 8, 16, 24, 40, 3};
    QTest::newRow("lists of every length") << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // Near half the 64-bit range a draw is rejected about half the time.
    QTest::newRow("ranges that reject often")
        << QList<qint64>{qint64(0x8000000000000001), 3, qint64(0xC000000000000000), 40};
    // Sizes are kept as signed bit patterns and read back as unsigned. The first one here leaves
    // out a single value of the 64-bit range.
    QTest::newRow("the widest ranges") << QList<qint64>{qint64(0xFFFFFFFFFFFFFFFF), 0, 1};
}

void TestRandom::integers_follow_the_written_rule()
{
    QFETCH(QList<qint64>, sizes);
    // The rule as written: threshold = (0 - n) % n, draw until x >= threshold, lo + x % n;
    // n = 0 stands for the full 64-bit range, which gives the engine's value as it is.
    std::mt19937_64 engine(4242);
    const qint64 lo = std::numeric_limits<qint64>::min(); // every size fits above it
    auto by_rule = [&engine, lo](quint64 n) -> qint64 {
        if (n == 0)
            return qint64(engine());
        // The subtraction wraps to 2^64 - n, so the threshold equals 2^64 % n, which is 16 for n =
        // 40. Rejecting the values below it leaves a count divisible by n, and every remainder is
        // equally likely.
        const quint64 threshold = (quint64(0) - n) % n;
        quint64 x = engine();
        while (x < threshold)
            x = engine();
        return qint64(quint64(lo) + x % n);
    };
    Random r(4242);
    for (int i = 0; i < 20000; ++i) {
        // The size changes from draw to draw in most rows, so a result computed for an earlier
        // size and wrongly reused would show.
        const quint64 n = quint64(sizes[i % sizes.size()]);
        // Unsigned arithmetic wraps here too: n = 0 gives lo - 1, which becomes the largest qint64
        // and so the full range, while n = 1 gives hi = lo.
        const qint64 hi = qint64(quint64(lo) + n - 1);
        const qint64 expected = by_rule(n);
        QCOMPARE(r.integer(lo, hi), expected);
    }
}

void TestRandom::the_quick_remainder_equals_the_division_data()
{
    QTest::addColumn<quint64>("n");
    for (const quint64 n : {1ULL, 2ULL, 3ULL, 7ULL, 40ULL, 1000ULL, 0xFFFFFFFFULL, 0x100000001ULL,
                            0x8000000000000000ULL, 0x8000000000000001ULL, 0xFFFFFFFFFFFFFFC5ULL,
                            0xFFFFFFFFFFFFFFFFULL})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestRandom::the_quick_remainder_equals_the_division()
{
    QFETCH(quint64, n);
    const UniformRange range(n);
    QCOMPARE(range.threshold(), (quint64(0) - n) % n);
    // A remainder jumps from n - 1 to 0 at the multiples of n, so the values next to them are
    // tried first. For large n, sums such as 2 * n wrap; that does no harm, since whatever x
    // results is compared with x % n.
    std::vector<quint64> xs = {0, 1, n - 1, n, n + 1, 2 * n - 1, 2 * n, ~quint64(0), ~quint64(0) - 1,
                               quint64(1) << 63, (quint64(1) << 63) - 1};
    std::mt19937_64 engine(n);
    for (int i = 0; i < 5000; ++i)
        xs.push_back(engine());
    for (const quint64 x : xs)
        QCOMPARE(range.remainder(x), x % n);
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
    // The seed reads back unchanged after the draws.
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
