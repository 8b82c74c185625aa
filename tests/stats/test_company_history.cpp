/*
 * Checks how a company's yearly records become chart series: lines for total assets and sales, and
 * stacked bars for profit per facility kind. The tests fill `history` directly through the `year`
 * helper, or through `archive_year` when the limit on kept years matters, and then build a
 * CompanyHistory from the company. Each series holds one value per year, oldest first, so the same
 * index means the same year in all of them.
 */
#include "model/company.h"
#include "stats/company_history.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Kinds left out of `profits` stay at zero, because the record's profit table is
// value-initialised. Each profit goes into the slot `index_of` gives for its kind, so the order of
// the pairs does not matter.
YearRecord year(int y, Money assets, Money sales,
                std::initializer_list<std::pair<FacilityKey, Money>> profits = {})
{
    YearRecord record{y, assets, sales, {}};
    for (const auto& [kind, profit] : profits)
        record.profit_by_type[size_t(index_of(kind))] = profit;
    return record;
}
}

class TestCompanyHistory : public QObject {
    Q_OBJECT
private slots:
    void before_the_first_year_end_the_data_is_still_being_collected();
    void one_year_gives_one_point_per_series();
    void lines_follow_the_years_oldest_first();
    void gains_and_losses_stack_separately_in_catalogue_order();
    void a_kind_at_zero_in_every_year_is_skipped();
};

void TestCompanyHistory::before_the_first_year_end_the_data_is_still_being_collected()
{
    Company company;
    const CompanyHistory history(&company);
    QVERIFY(history.empty());
    QVERIFY(history.stacks().empty());
    QCOMPARE(CompanyHistory::empty_text(), u"データ収集中..."_s);
    // A null company counts as having no history.
    QVERIFY(CompanyHistory(nullptr).empty());
}

void TestCompanyHistory::one_year_gives_one_point_per_series()
{
    Company company;
    company.history = {year(2025, 3'000'000, 400'000, {{FacilityKey::farm, 7'000}})};
    const CompanyHistory history(&company);
    QCOMPARE(history.years(), std::vector<int>{2025});
    QCOMPARE(history.assets(), std::vector<Money>{3'000'000});
    QCOMPARE(history.sales(), std::vector<Money>{400'000});
    QCOMPARE(history.stacks().size(), size_t(1));
    QCOMPARE(history.stacks()[0].gains, std::vector<Money>{7'000});
}

void TestCompanyHistory::lines_follow_the_years_oldest_first()
{
    Company company;
    // Twelve years are archived, 2025 to 2036, but ten are kept, so the series start at 2027.
    // Assets and sales are set before each `archive_year` call because it records their current
    // values.
    for (int y = 2025; y < 2037; ++y) {
        company.total_assets = Money(y) * 1000;
        company.current_year_sales = Money(y);
        company.archive_year(y);
    }
    const CompanyHistory history(&company);
    QCOMPARE(history.years(),
             std::vector<int>({2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035, 2036}));
    QCOMPARE(history.assets().front(), 2'027'000);
    QCOMPARE(history.sales().back(), 2036);
    QCOMPARE(CompanyHistory::line_title(), u"経営成績推移"_s);
    QCOMPARE(CompanyHistory::line_axis_label(), u"金額 ($)"_s);
    QCOMPARE(CompanyHistory::assets_label(), u"総資産"_s);
    QCOMPARE(CompanyHistory::sales_label(), u"年間売上"_s);
    QCOMPARE(CompanyHistory::year_axis_label(), u"年度"_s);
}

void TestCompanyHistory::gains_and_losses_stack_separately_in_catalogue_order()
{
    Company company;
    // Gains pile up from zero and losses pile down from zero, year by year. In 2026 housing's 50
    // and the factory's 20 reach 70, while solar's -5 starts at 0 because nothing before it lost
    // money.
    company.history = {
        year(2025, 0, 0,
             {{FacilityKey::housing, 100}, {FacilityKey::factory, -30}, {FacilityKey::solar, -10}}),
        year(2026, 0, 0,
             {{FacilityKey::housing, 50}, {FacilityKey::factory, 20}, {FacilityKey::solar, -5}}),
    };
    const CompanyHistory history(&company);
    const std::vector<ProfitStack>& stacks = history.stacks();
    QCOMPARE(stacks.size(), size_t(3));

    const ProfitStack& housing = stacks[0];
    QCOMPARE(housing.name, u"住居"_s);
    QCOMPARE(housing.color, u"#80cbc4"_s);
    QCOMPARE(housing.gains, std::vector<Money>({100, 50}));
    QCOMPARE(housing.gain_base, std::vector<Money>({0, 0}));
    QCOMPARE(housing.losses, std::vector<Money>({0, 0}));

    // The factory lost in 2025 and earned in 2026: below the line first, above it next.
    const ProfitStack& factory = stacks[1];
    QCOMPARE(factory.kind, FacilityKey::factory);
    QCOMPARE(factory.profit, std::vector<Money>({-30, 20}));
    QCOMPARE(factory.losses, std::vector<Money>({-30, 0}));
    QCOMPARE(factory.loss_base, std::vector<Money>({0, 0}));
    QCOMPARE(factory.gains, std::vector<Money>({0, 20}));
    // The base is the sum of the gains stacked earlier, and it is filled in even for a year
    // without a gain: in 2025 the factory has a gain of 0 on a base of 100.
    QCOMPARE(factory.gain_base, std::vector<Money>({100, 50}));

    const ProfitStack& solar = stacks[2];
    QCOMPARE(solar.losses, std::vector<Money>({-10, -5}));
    QCOMPARE(solar.loss_base, std::vector<Money>({-30, 0}));
    // The factory's loss of 30 in 2025 does not lower this base: it stays at 100, and only the
    // loss base moves to -30.
    QCOMPARE(solar.gain_base, std::vector<Money>({100, 70}));

    QCOMPARE(history.gain_total(), std::vector<Money>({100, 70}));
    QCOMPARE(history.loss_total(), std::vector<Money>({-40, -5}));
    QCOMPARE(CompanyHistory::stack_title(), u"業種別 損益 (積み上げ)"_s);
    QCOMPARE(CompanyHistory::stack_axis_label(), u"損益 ($)"_s);
}

void TestCompanyHistory::a_kind_at_zero_in_every_year_is_skipped()
{
    Company company;
    // One non-zero year of either sign is enough to keep a kind: wind has a single gain of 5 and
    // waterworks a single loss of 1. Farm is zero in all three years and is dropped.
    company.history = {
        year(2025, 0, 0, {{FacilityKey::farm, 0}, {FacilityKey::wind, 5}}),
        year(2026, 0, 0, {{FacilityKey::farm, 0}, {FacilityKey::wind, 0}}),
        year(2027, 0, 0, {{FacilityKey::farm, 0}, {FacilityKey::waterworks, -1}}),
    };
    const CompanyHistory history(&company);
    QCOMPARE(history.stacks().size(), size_t(2));
    QCOMPARE(history.stacks()[0].kind, FacilityKey::wind);
    QCOMPARE(history.stacks()[1].kind, FacilityKey::waterworks);

    // Years without any profit still count as history, so the lines can be drawn although there
    // are no stacks. The totals keep one zero per year and do not become empty.
    company.history = {year(2025, 1, 1), year(2026, 2, 2)};
    const CompanyHistory idle(&company);
    QVERIFY(!idle.empty());
    QVERIFY(idle.stacks().empty());
    QCOMPARE(idle.gain_total(), std::vector<Money>({0, 0}));
}

QTEST_GUILESS_MAIN(TestCompanyHistory)
#include "test_company_history.moc"
