#include "app/perceptual_volume.h"

#include <QTest>
#include <limits>

// The volume box is heard on a perceptual scale: its ends stay silent and full, and an even
// travel rises evenly in loudness instead of being loud for most of the way.
class TestPerceptualVolume : public QObject {
    Q_OBJECT
private slots:
    void the_ends_and_what_lies_outside_them_data();
    void the_ends_and_what_lies_outside_them();
    void the_gain_rises_steadily_and_stays_soft_below_the_middle();
};

void TestPerceptualVolume::the_ends_and_what_lies_outside_them_data()
{
    QTest::addColumn<double>("setting");
    QTest::addColumn<double>("gain");
    QTest::newRow("silent") << 0.0 << 0.0;
    QTest::newRow("full") << 1.0 << 1.0;
    QTest::newRow("below the box") << -0.5 << 0.0;
    QTest::newRow("above the box") << 2.0 << 1.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
}

void TestPerceptualVolume::the_ends_and_what_lies_outside_them()
{
    QFETCH(double, setting);
    QFETCH(double, gain);
    QCOMPARE(perceptual_gain(setting), gain);
}

void TestPerceptualVolume::the_gain_rises_steadily_and_stays_soft_below_the_middle()
{
    double before = 0.0;
    for (int step = 1; step <= 100; ++step) {
        const double gain = perceptual_gain(step / 100.0);
        QVERIFY2(gain > before, qPrintable(QString::number(step)));
        before = gain;
    }
    // On a linear scale half the travel was already half the amplitude, loud to the ear.
    QVERIFY(perceptual_gain(0.5) < 0.25);
}

QTEST_MAIN(TestPerceptualVolume)
#include "test_perceptual_volume.moc"
