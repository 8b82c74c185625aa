/*
 * Checks the tooltip that a palette button builds for a facility key, by constructing a
 * PaletteButton on the spot and reading toolTip(). The table-driven test takes one row per
 * facility and compares the first five lines of the text, in order, with literal Japanese strings.
 * The other tests walk FACILITY_KEYS, so they follow that list when it changes, while the table
 * must be extended by hand.
 */
#include "ui/map/palette_button.h"

#include <QTest>
#include <QTextDocument>

using namespace Qt::StringLiterals;

// QTest keeps table cells as QVariant values, so the key's type has to be known to the meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(FacilityKey)

// The figures are written out here rather than read from the catalogue, so a changed price
// or a swapped sign shows up as a difference.
class TestPaletteTooltips : public QObject {
    Q_OBJECT
private slots:
    void each_palette_button_tells_price_upkeep_resources_and_terrain_data();
    void each_palette_button_tells_price_upkeep_resources_and_terrain();
    void only_the_waterworks_mentions_the_water_neighbour();
    void the_tooltip_stays_plain_text();
};

void TestPaletteTooltips::each_palette_button_tells_price_upkeep_resources_and_terrain_data()
{
    QTest::addColumn<FacilityKey>("key");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cost");
    // Income and upkeep share this column because they stand on the same tooltip line: the whole
    // string replaces %1, and the per-level suffix follows it.
    QTest::addColumn<QString>("money");
    QTest::addColumn<QString>("resources");
    QTest::addColumn<QString>("terrain");

    QTest::newRow("housing") << FacilityKey::housing << u"【住居】 業種: 不動産"_s
        << u"$100,000"_s << u"$15,000 / 月維持費: $3,000"_s
        << u"電力: 消費 2 | 水: 消費 2 | 食料: 消費 2"_s << u"平地・低地"_s;
    QTest::newRow("commercial") << FacilityKey::commercial << u"【商業】 業種: 小売・サービス"_s
        << u"$300,000"_s << u"$50,000 / 月維持費: $10,000"_s
        << u"電力: 消費 5 | 水: 消費 3 | 食料: 消費 5"_s << u"平地"_s;
    QTest::newRow("factory") << FacilityKey::factory << u"【工場】 業種: 製造"_s
        << u"$800,000"_s << u"$120,000 / 月維持費: $30,000"_s
        << u"電力: 消費 15 | 水: 消費 10 | 食料: なし"_s << u"平地"_s;
    QTest::newRow("farm") << FacilityKey::farm << u"【田畑】 業種: 農業"_s
        << u"$80,000"_s << u"$8,000 / 月維持費: $1,000"_s
        << u"電力: なし | 水: 消費 2 | 食料: 生産 20"_s << u"平地・低地"_s;
    QTest::newRow("forestry") << FacilityKey::forestry << u"【植林場】 業種: 林業"_s
        << u"$200,000"_s << u"$12,000 / 月維持費: $500"_s
        << u"電力: なし | 水: なし | 食料: なし"_s << u"山地"_s;
    QTest::newRow("aquaculture") << FacilityKey::aquaculture << u"【養殖場】 業種: 水産業"_s
        << u"$250,000"_s << u"$30,000 / 月維持費: $5,000"_s
        << u"電力: 消費 2 | 水: なし | 食料: 生産 30"_s << u"水源"_s;
    QTest::newRow("solar") << FacilityKey::solar << u"【太陽光】 業種: エネルギー"_s
        << u"$400,000"_s << u"$20,000 / 月維持費: $5,000"_s
        << u"電力: 生産 20 | 水: なし | 食料: なし"_s << u"平地・低地"_s;
    QTest::newRow("wind") << FacilityKey::wind << u"【風力】 業種: エネルギー"_s
        << u"$600,000"_s << u"$40,000 / 月維持費: $10,000"_s
        << u"電力: 生産 35 | 水: なし | 食料: なし"_s << u"平地・山地"_s;
    QTest::newRow("waterworks") << FacilityKey::waterworks << u"【水道】 業種: インフラ"_s
        << u"$500,000"_s << u"$30,000 / 月維持費: $8,000"_s
        << u"電力: 消費 5 | 水: 生産 50 | 食料: なし"_s << u"平地・低地"_s;
}

void TestPaletteTooltips::each_palette_button_tells_price_upkeep_resources_and_terrain()
{
    QFETCH(FacilityKey, key);
    QFETCH(QString, heading);
    QFETCH(QString, cost);
    QFETCH(QString, money);
    QFETCH(QString, resources);
    QFETCH(QString, terrain);

    const QStringList lines = PaletteButton(key).toolTip().split(u'\n');
    // Stops the test before an index runs past the list. More than five lines are allowed, since
    // the waterworks adds its neighbour hint after them.
    QVERIFY(lines.size() >= 5);
    QCOMPARE(lines[0], heading);
    QCOMPARE(lines[1], u"建設費: "_s + cost);
    QCOMPARE(lines[2], u"月収入: %1 (レベルごと)"_s.arg(money));
    QCOMPARE(lines[3], resources + u" (レベルごと・毎月)"_s);
    QCOMPARE(lines[4], u"建設できる地形: "_s + terrain);
}

void TestPaletteTooltips::only_the_waterworks_mentions_the_water_neighbour()
{
    for (FacilityKey key : FACILITY_KEYS) {
        const QString tip = PaletteButton(key).toolTip();
        // Comparing two booleans fails both ways: when the waterworks lacks the hint, and when
        // another facility shows it.
        QCOMPARE(tip.contains(u"上下左右"_s), key == FacilityKey::waterworks);
    }
}

void TestPaletteTooltips::the_tooltip_stays_plain_text()
{
    // Qt renders a tooltip as HTML once the text looks like markup, and then the line breaks
    // between the figures would collapse into spaces.
    for (FacilityKey key : FACILITY_KEYS)
        QVERIFY(!Qt::mightBeRichText(PaletteButton(key).toolTip()));
}

QTEST_MAIN(TestPaletteTooltips)
#include "test_palette_tooltips.moc"
