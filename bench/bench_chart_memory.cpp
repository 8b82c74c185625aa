#include "bench.h"
#include "../tests/support/ui/chart_soak.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int REFRESHES = 10'000;
// The allocator keeps some slack; a chart part leaked per refresh would be several times this.
constexpr double BUDGET_MB = 20;

// The memory a tab keeps after ten thousand refreshes over changing games.
BenchFigure soak(const QString& name, ChartSoak::Tab tab)
{
    ChartSoak run(tab);
    run.run(0, 499); // every lazily made part and cache exists first
    run.settle();
    const double before = resident_memory_mb();
    run.run(1, REFRESHES);
    run.settle();
    return {name, resident_memory_mb() - before, u"MB"_s, BUDGET_MB};
}

const BenchRegistration registration("chart_memory", [] {
    return std::vector<BenchFigure>{
        soak(u"market_tab_memory_10000_refreshes"_s, ChartSoak::Tab::market),
        soak(u"industry_tab_memory_10000_refreshes"_s, ChartSoak::Tab::industry),
        soak(u"analysis_tab_memory_10000_refreshes"_s, ChartSoak::Tab::analysis),
    };
});
}
