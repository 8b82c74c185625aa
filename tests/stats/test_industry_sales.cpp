/*
 * Checks the sales figures of one industry: a ranking of companies, the top ten bars, the market
 * size and the pie of market shares. Companies are given yearly sales per facility kind, and an
 * IndustrySales built from the list and an industry name adds up the kinds belonging to that
 * industry. Bars and pie follow the same order, largest first with ties in list order, but
 * companies without sales appear in the bars and not in the pie.
 */
#include "model/company.h"
#include "stats/industry_sales.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using CompanyList = std::vector<std::unique_ptr<Company>>;

// Sales go to a single facility kind; a test that needs more kinds writes to the table through the
// returned pointer. That pointer remains valid as the list grows, since the list holds the
// companies by unique_ptr.
Company* add(CompanyList& list, const QString& name, Money sales = 0,
             FacilityKey kind = FacilityKey::solar)
{
    auto company = std::make_unique<Company>();
    company->name = name;
    // Gives each company in a short list its own colour, so a slice can be traced to its owner.
    // The size is read before the push, so the third company has index 2 and gets #222222.
    company->color = u"#%1"_s.arg(list.size() * 111111 % 1000000, 6, 10, QChar(u'0'));
    company->current_year_sales_by_type[size_t(index_of(kind))] = sales;
    list.push_back(std::move(company));
    return list.back().get();
}

QStringList labels(const std::vector<ChartEntry>& entries)
{
    QStringList out;
    for (const ChartEntry& e : entries)
        out << e.label;
    return out;
}

QList<Money> values(const std::vector<ChartEntry>& entries)
{
    QList<Money> out;
    for (const ChartEntry& e : entries)
        out << e.value;
    return out;
}
}

class TestIndustrySales : public QObject {
    Q_OBJECT
private slots:
    void sales_add_up_over_the_facilities_of_the_industry();
    void with_no_sales_there_are_ten_zero_bars_and_no_market();
    void the_pie_groups_sellers_beyond_the_fifth_as_others_data();
    void the_pie_groups_sellers_beyond_the_fifth_as_others();
    void equal_sales_keep_their_list_order_in_bars_and_pie();
    void a_bankrupt_company_is_left_out_of_the_ranking();
    void titles_name_the_industry();
};

void TestIndustrySales::sales_add_up_over_the_facilities_of_the_industry()
{
    CompanyList list;
    Company* a = add(list, u"A"_s, 300, FacilityKey::solar);
    // Solar 300 and wind 400 make A's 700 in energy. The 10'000 from the factory counts for
    // manufacturing alone, so it must not show up in the market size of 1200.
    a->current_year_sales_by_type[size_t(index_of(FacilityKey::wind))] = 400;
    a->current_year_sales_by_type[size_t(index_of(FacilityKey::factory))] = 10'000;
    add(list, u"B"_s, 500, FacilityKey::wind);

    const IndustrySales energy(list, u"エネルギー"_s);
    QCOMPARE(labels(energy.ranking()), QStringList({u"A"_s, u"B"_s}));
    QCOMPARE(values(energy.ranking()), QList<Money>({700, 500}));
    QCOMPARE(energy.market_size(), 1200);
    QCOMPARE(energy.ranking().front().color, a->color);

    const IndustrySales manufacturing(list, u"製造"_s);
    // B sells nothing here but keeps its place in the ranking with 0.
    QCOMPARE(values(manufacturing.ranking()), QList<Money>({10'000, 0}));
}

void TestIndustrySales::with_no_sales_there_are_ten_zero_bars_and_no_market()
{
    CompanyList list;
    for (int i = 0; i < 20; ++i)
        add(list, u"C%1"_s.arg(i));
    for (const QString& industry : industries_by_code_point()) {
        const IndustrySales sales(list, industry);
        const std::vector<ChartEntry> bars = sales.bars();
        QCOMPARE(bars.size(), size_t(10));
        // The parentheses matter: they make ten zeros, whereas braces would make a list of the two
        // values 10 and 0.
        QCOMPARE(values(bars), QList<Money>(10, 0));
        QCOMPARE(bars.front().label, u"C0"_s);
        QCOMPARE(bars.back().label, u"C9"_s);
        QCOMPARE(sales.market_size(), 0);
        QVERIFY(sales.slices().empty());
    }
    QCOMPARE(IndustrySales::empty_text(), u"市場規模ゼロ"_s);
}

void TestIndustrySales::the_pie_groups_sellers_beyond_the_fifth_as_others_data()
{
    QTest::addColumn<QList<Money>>("sales"); // in list order
    QTest::addColumn<QStringList>("slices");
    QTest::addColumn<QList<Money>>("slice_values");

    // A single company beyond the fifth is enough for the group: the sixth seller loses its own
    // name even though the slice holds its sales alone.
    QTest::newRow("six sellers")
        << QList<Money>{60, 50, 40, 30, 20, 10}
        << QStringList{u"C0"_s, u"C1"_s, u"C2"_s, u"C3"_s, u"C4"_s, u"その他"_s}
        << QList<Money>{60, 50, 40, 30, 20, 10};
    // Idle companies do not use up the five named places, and with exactly five sellers there is
    // no group slice.
    QTest::newRow("five sellers among idle companies")
        << QList<Money>{0, 10, 0, 20, 30, 0, 40, 50}
        << QStringList{u"C7"_s, u"C6"_s, u"C4"_s, u"C3"_s, u"C1"_s}
        << QList<Money>{50, 40, 30, 20, 10};
    // The group adds up 3 + 2 + 1 = 6 and stays last, although it is larger than the named slices
    // worth 5 and 4.
    QTest::newRow("eight sellers, listed cheapest first")
        << QList<Money>{1, 2, 3, 4, 5, 6, 7, 8}
        << QStringList{u"C7"_s, u"C6"_s, u"C5"_s, u"C4"_s, u"C3"_s, u"その他"_s}
        << QList<Money>{8, 7, 6, 5, 4, 6};
    QTest::newRow("one seller") << QList<Money>{0, 0, 99} << QStringList{u"C2"_s}
                                << QList<Money>{99};
}

void TestIndustrySales::the_pie_groups_sellers_beyond_the_fifth_as_others()
{
    QFETCH(QList<Money>, sales);
    QFETCH(QStringList, slices);
    QFETCH(QList<Money>, slice_values);

    CompanyList list;
    // The number in the name is the list index, which lets the colour check below get from a label
    // such as C1 back to list[1].
    for (qsizetype i = 0; i < sales.size(); ++i)
        add(list, u"C%1"_s.arg(i), sales[i], FacilityKey::farm);
    const IndustrySales farming(list, u"農業"_s);
    QCOMPARE(labels(farming.slices()), slices);
    QCOMPARE(values(farming.slices()), slice_values);
    if (slices.last() == u"その他"_s)
        QCOMPARE(farming.slices().back().color, u"#9e9e9e"_s);
    else
        QCOMPARE(farming.slices().back().color, list[size_t(slices.last().mid(1).toInt())]->color);
}

void TestIndustrySales::equal_sales_keep_their_list_order_in_bars_and_pie()
{
    // The player and the subsidiary get no precedence by name or position: 200 goes before 100,
    // and within each pair the earlier list entry comes first.
    CompanyList list;
    add(list, u"Player"_s, 100, FacilityKey::housing);
    add(list, u"R1"_s, 200, FacilityKey::housing);
    add(list, u"R2"_s, 100, FacilityKey::housing);
    add(list, u"Sub"_s, 200, FacilityKey::housing);
    const IndustrySales housing(list, u"不動産"_s);
    const QStringList order = {u"R1"_s, u"Sub"_s, u"Player"_s, u"R2"_s};
    QCOMPARE(labels(housing.bars()), order);
    QCOMPARE(labels(housing.slices()), order);
}

void TestIndustrySales::a_bankrupt_company_is_left_out_of_the_ranking()
{
    CompanyList list;
    add(list, u"A"_s, 10, FacilityKey::waterworks);
    Company* gone = add(list, u"B"_s, 500, FacilityKey::waterworks);
    // B's 500 would lead the ranking, but it disappears from the bars, the pie and the market
    // size, which leaves A's 10. C is solvent with no sales, so it keeps a bar but gets no slice.
    gone->is_bankrupt = true;
    add(list, u"C"_s, 0, FacilityKey::waterworks);
    const IndustrySales infra(list, u"インフラ"_s);
    QCOMPARE(labels(infra.bars()), QStringList({u"A"_s, u"C"_s}));
    QCOMPARE(infra.market_size(), 10);
    QCOMPARE(labels(infra.slices()), QStringList({u"A"_s}));
}

void TestIndustrySales::titles_name_the_industry()
{
    // With no companies the bars are empty and not padded to ten, while the titles still work
    // because they need just the industry name.
    const CompanyList list;
    const IndustrySales retail(list, u"小売・サービス"_s);
    QCOMPARE(retail.bar_title(), u"小売・サービス 業界 売上ランキング (Top 10)"_s);
    QCOMPARE(retail.pie_title(), u"小売・サービス 市場シェア"_s);
    QCOMPARE(IndustrySales::axis_label(), u"年間売上 ($)"_s);
    QVERIFY(retail.bars().empty());
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestIndustrySales)
#include "test_industry_sales.moc"
