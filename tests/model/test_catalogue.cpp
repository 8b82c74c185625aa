/*
 * Checks the catalogue's fixed tables against values written out by hand: facility rows, terrain
 * records, industry lists, company names and game constants. A slot with a _data twin runs once
 * for each row of that twin, and QFETCH and QTEST look the columns up by name, so the names in
 * both halves must agree. The lookups rest on one shared order: position i in FACILITY_KEYS, in
 * FACILITY_DATA and in the kind list means the same facility. No state passes from one slot to
 * another.
 */
#include "model/catalogue.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestCatalogue : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this slot with the test below by the _data suffix alone, so both must be
    // renamed together or the test loses its rows.
    void facilities_stand_in_catalogue_order_with_their_figures_data();
    void facilities_stand_in_catalogue_order_with_their_figures();
    void every_kind_has_its_row_in_catalogue_order();
    void icons_are_the_given_code_points();
    void terrain_keys_follow_the_members();
    void placement_follows_the_terrain_lists_data();
    void placement_follows_the_terrain_lists();
    void industries_come_in_both_orders();
    void energy_is_the_only_industry_with_two_facilities();
    void facility_keys_round_trip_and_unknown_keys_miss();
    void company_names_and_constants_are_as_published();
};

void TestCatalogue::facilities_stand_in_catalogue_order_with_their_figures_data()
{
    // Each row must stream values of exactly these types in this order, which is why money carries
    // LL and text carries _s. A mismatch shows only when the test runs, not when it compiles.
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("color");
    QTest::addColumn<qint64>("cost");
    QTest::addColumn<qint64>("income");
    QTest::addColumn<qint64>("maintenance");
    QTest::addColumn<int>("power");
    QTest::addColumn<int>("water");
    QTest::addColumn<int>("food");
    QTest::addColumn<QStringList>("terrain");
    QTest::addColumn<QString>("industry");
    QTest::addColumn<bool>("needs_water_beside");
    QTest::addColumn<bool>("built_at_random");

    // Power, water and food are signed. The farm's -2 water and 20 food, for instance, become a
    // 4,500 cost and a 10,000 gain in the month worked out in test_distress.cpp.
    QTest::newRow("housing") << 0 << u"housing"_s << u"住居"_s << u"#80cbc4"_s << 100000LL << 15000LL << 3000LL << -2 << -2 << -2 << QStringList{u"plain"_s, u"lowland"_s} << u"不動産"_s << false << true;
    QTest::newRow("commercial") << 1 << u"commercial"_s << u"商業"_s << u"#ffe082"_s << 300000LL << 50000LL << 10000LL << -5 << -3 << -5 << QStringList{u"plain"_s} << u"小売・サービス"_s << false << true;
    QTest::newRow("factory") << 2 << u"factory"_s << u"工場"_s << u"#b0bec5"_s << 800000LL << 120000LL << 30000LL << -15 << -10 << 0 << QStringList{u"plain"_s} << u"製造"_s << false << true;
    QTest::newRow("farm") << 3 << u"farm"_s << u"田畑"_s << u"#e6ee9c"_s << 80000LL << 8000LL << 1000LL << 0 << -2 << 20 << QStringList{u"plain"_s, u"lowland"_s} << u"農業"_s << false << true;
    QTest::newRow("forestry") << 4 << u"forestry"_s << u"植林場"_s << u"#d7ccc8"_s << 200000LL << 12000LL << 500LL << 0 << 0 << 0 << QStringList{u"mountain"_s} << u"林業"_s << false << true;
    QTest::newRow("aquaculture") << 5 << u"aquaculture"_s << u"養殖場"_s << u"#80deea"_s << 250000LL << 30000LL << 5000LL << -2 << 0 << 30 << QStringList{u"water"_s} << u"水産業"_s << false << true;
    QTest::newRow("solar") << 6 << u"solar"_s << u"太陽光"_s << u"#fff59d"_s << 400000LL << 20000LL << 5000LL << 20 << 0 << 0 << QStringList{u"plain"_s, u"lowland"_s} << u"エネルギー"_s << false << true;
    QTest::newRow("wind") << 7 << u"wind"_s << u"風力"_s << u"#b3e5fc"_s << 600000LL << 40000LL << 10000LL << 35 << 0 << 0 << QStringList{u"plain"_s, u"mountain"_s} << u"エネルギー"_s << false << true;
    // This row has both flags the other way round from the eight above: it needs water beside it
    // and is not built at random.
    QTest::newRow("waterworks") << 8 << u"waterworks"_s << u"水道"_s << u"#81d4fa"_s << 500000LL << 30000LL << 8000LL << -5 << 50 << 0 << QStringList{u"plain"_s, u"lowland"_s} << u"インフラ"_s << true << false;
}

void TestCatalogue::facilities_stand_in_catalogue_order_with_their_figures()
{
    QFETCH(int, index);
    const FacilityRecord& f = FACILITY_DATA[size_t(index)];
    // Ties the enum to the table: index_of must give back the position a key was read from, or
    // FACILITY_DATA[index_of(key)] would return another facility's row.
    QCOMPARE(index_of(FACILITY_KEYS[size_t(index)]), index);
    QTEST(f.key, "key");
    QTEST(f.name, "name");
    QTEST(f.color, "color");
    QTEST(f.cost, "cost");
    QTEST(f.income, "income");
    QTEST(f.maintenance, "maintenance");
    QTEST(f.power, "power");
    QTEST(f.water, "water");
    QTEST(f.food, "food");
    QTEST(f.terrain, "terrain");
    QTEST(f.industry, "industry");
    QTEST(f.needs_water_beside, "needs_water_beside");
    QTEST(f.built_at_random, "built_at_random");
}

void TestCatalogue::every_kind_has_its_row_in_catalogue_order()
{
    // A kind added to the list without its row (or with a row out of place) shows here.
#define CORVANE_KIND_NAME(name) QStringLiteral(#name),
    // The helper macro turns each kind into its name as a string plus a comma, so the whole list
    // expands into one initializer. The expected order thus comes from the kind list itself and
    // not from the table under test.
    const QStringList kinds = {CORVANE_FACILITY_KINDS(CORVANE_KIND_NAME)};
#undef CORVANE_KIND_NAME
    // QCOMPARE leaves the slot on failure, so this check also keeps the loop from reading past the
    // end of a shorter list.
    QCOMPARE(kinds.size(), qsizetype(FACILITY_COUNT));
    for (int i = 0; i < FACILITY_COUNT; ++i) {
        QCOMPARE(FACILITY_DATA[size_t(i)].key, kinds[i]);
        // Comparing whole optionals makes a failed lookup a plain mismatch, with no empty value
        // dereferenced.
        QCOMPARE(facility_from_key(kinds[i]), std::optional(FACILITY_KEYS[size_t(i)]));
        QVERIFY(!FACILITY_DATA[size_t(i)].name.isEmpty());
        QVERIFY(!FACILITY_DATA[size_t(i)].terrain.isEmpty());
    }
}

void TestCatalogue::icons_are_the_given_code_points()
{
    // Code points in catalogue order. toUcs4 counts a character stored as two UTF-16 units as one
    // number; entry 6 still has two, because 0xFE0F is a separate variation selector that asks for
    // the emoji form.
    const QList<QList<uint>> expected = {
        {0x1F3E0}, {0x1F3E2}, {0x1F3ED}, {0x1F33E}, {0x1F332},
        {0x1F41F}, {0x2600, 0xFE0F}, {0x1F4A8}, {0x1F6B0},
    };
    for (int i = 0; i < FACILITY_COUNT; ++i)
        QCOMPARE(FACILITY_DATA[size_t(i)].icon.toUcs4(), expected[i]);

    QCOMPARE(terrain_info(TerrainType::PLAIN).icon.toUcs4(), QList<uint>{0x2B1C});
    QCOMPARE(terrain_info(TerrainType::LOWLAND).icon.toUcs4(), QList<uint>{0x1F33F});
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments;
    // the one-element lists around it need none.
    QCOMPARE(terrain_info(TerrainType::MOUNTAIN).icon.toUcs4(), (QList<uint>{0x26F0, 0xFE0F}));
    QCOMPARE(terrain_info(TerrainType::WATER).icon.toUcs4(), QList<uint>{0x1F4A7});
}

void TestCatalogue::terrain_keys_follow_the_members()
{
    QCOMPARE(terrain_key(TerrainType::PLAIN), u"plain"_s);
    QCOMPARE(terrain_key(TerrainType::LOWLAND), u"lowland"_s);
    QCOMPARE(terrain_key(TerrainType::MOUNTAIN), u"mountain"_s);
    QCOMPARE(terrain_key(TerrainType::WATER), u"water"_s);

    QCOMPARE(terrain_info(TerrainType::PLAIN).name, u"平地"_s);
    QCOMPARE(terrain_info(TerrainType::PLAIN).color, u"#fafafa"_s);
    QCOMPARE(terrain_info(TerrainType::LOWLAND).name, u"低地"_s);
    QCOMPARE(terrain_info(TerrainType::LOWLAND).color, u"#e8f5e9"_s);
    QCOMPARE(terrain_info(TerrainType::MOUNTAIN).name, u"山地"_s);
    QCOMPARE(terrain_info(TerrainType::MOUNTAIN).color, u"#efebe9"_s);
    QCOMPARE(terrain_info(TerrainType::WATER).name, u"水源"_s);
    QCOMPARE(terrain_info(TerrainType::WATER).color, u"#e1f5fe"_s);
}

void TestCatalogue::placement_follows_the_terrain_lists_data()
{
    // The terrain travels as an int and is cast back to TerrainType in the test body.
    QTest::addColumn<int>("terrain");
    QTest::addColumn<QStringList>("allowed");
    // These lists are the terrain column of the facility rows turned round: wind stands under both
    // plain and mountain because its row names both. They must be in catalogue order, as the
    // comparison is sensitive to order.
    QTest::newRow("plain") << int(TerrainType::PLAIN)
        << QStringList{u"housing"_s, u"commercial"_s, u"factory"_s, u"farm"_s, u"solar"_s, u"wind"_s, u"waterworks"_s};
    QTest::newRow("lowland") << int(TerrainType::LOWLAND)
        << QStringList{u"housing"_s, u"farm"_s, u"solar"_s, u"waterworks"_s};
    QTest::newRow("mountain") << int(TerrainType::MOUNTAIN) << QStringList{u"forestry"_s, u"wind"_s};
    QTest::newRow("water") << int(TerrainType::WATER) << QStringList{u"aquaculture"_s};
}

void TestCatalogue::placement_follows_the_terrain_lists()
{
    QFETCH(int, terrain);
    QStringList allowed;
    // Walking FACILITY_KEYS gathers the accepted keys in catalogue order, so a facility wrongly
    // allowed or wrongly refused changes the list.
    for (FacilityKey k : FACILITY_KEYS) {
        if (facility_allowed_on(k, TerrainType(terrain)))
            allowed << facility(k).key;
    }
    QTEST(allowed, "allowed");
}

void TestCatalogue::industries_come_in_both_orders()
{
    // An industry is listed once, where it first appears. Solar and wind share one, so nine
    // facilities give eight names.
    QCOMPARE(industries_by_appearance(),
             (QStringList{u"不動産"_s, u"小売・サービス"_s, u"製造"_s, u"農業"_s, u"林業"_s,
                          u"水産業"_s, u"エネルギー"_s, u"インフラ"_s}));
    // Plain code point order puts the katakana names (U+30xx) before the kanji ones, and 不
    // (U+4E0D) before 農 (U+8FB2). Sorting by a locale's rules could give another order.
    QCOMPARE(industries_by_code_point(),
             (QStringList{u"インフラ"_s, u"エネルギー"_s, u"不動産"_s, u"小売・サービス"_s,
                          u"林業"_s, u"水産業"_s, u"製造"_s, u"農業"_s}));
}

void TestCatalogue::energy_is_the_only_industry_with_two_facilities()
{
    for (const QString& industry : industries_by_appearance()) {
        const auto keys = facilities_of_industry(industry);
        // The expected vector fixes the order as well: solar comes before wind, as in the
        // catalogue.
        if (industry == u"エネルギー"_s)
            QCOMPARE(keys, (std::vector<FacilityKey>{FacilityKey::solar, FacilityKey::wind}));
        else
            QCOMPARE(keys.size(), size_t(1));
    }
}

void TestCatalogue::facility_keys_round_trip_and_unknown_keys_miss()
{
    for (FacilityKey k : FACILITY_KEYS)
        QCOMPARE(facility_from_key(facility(k).key), std::optional<FacilityKey>(k));
    QVERIFY(!facility_from_key(u"castle"_s));
    // The lookup is case sensitive, so a capital letter is enough to miss.
    QVERIFY(!facility_from_key(u"Housing"_s));
    QVERIFY(!facility_from_key(QString()));
}

void TestCatalogue::company_names_and_constants_are_as_published()
{
    QCOMPARE(COMPANY_NAMES.size(), size_t(20));
    QCOMPARE(COMPANY_NAMES[0], u"帝都建設(株)"_s);
    QCOMPARE(COMPANY_NAMES[14], u"スターダスト・エンタメ"_s);
    QCOMPARE(COMPANY_NAMES[17], u"銀河鉄道(株)"_s);
    QCOMPARE(COMPANY_NAMES[18], u"コスモ・テック"_s);
    QCOMPARE(COMPANY_NAMES[19], u"エターナル生命"_s);
    // The brackets must be the ASCII ones; full-width brackets look much alike but are other
    // characters.
    QVERIFY(COMPANY_NAMES[0].contains(u'(') && COMPANY_NAMES[0].contains(u')'));
    QCOMPARE(RIVAL_COLORS[0], u"#f44336"_s);
    QCOMPARE(RIVAL_COLORS[18], u"#3e2723"_s);
    QCOMPARE(VICTORY_ASSET_GOAL, Money(1'000'000'000));
    QCOMPARE(VICTORY_YEAR_MIN, 10);
    QCOMPARE(START_YEAR, 2025);
    QCOMPARE(START_MONTH, 4);
}

// Runs without a GUI application, so no display is needed. The moc file is included after it
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "test_catalogue.moc"
