#include "model/game.h"
#include "model/month_rate.h"

#include <algorithm>
#include <bit>

namespace {
// The by-type sums stop at the ledger's limit after every single building, so a month's
// sum may be added at once only where no partial sum could reach the limit.
inline void add_capped(Money& to, Money amount)
{
    to = std::clamp(to + amount, -MONEY_LIMIT, MONEY_LIMIT);
}

// Whether `to` moved by at most `magnitude_sum` (never negative) stays inside the limit: in
// unsigned arithmetic, where the sum of the two sizes cannot wrap.
bool stays_inside_limit(Money to, Money magnitude_sum)
{
    const quint64 size = to < 0 ? 0 - quint64(to) : quint64(to);
    return size + quint64(magnitude_sum) <= quint64(MONEY_LIMIT);
}

MonthRate rate_of(const MonthRateTable& rates, int kind, int level, double economy_factor)
{
    // Levels outside the catalogue's range come only from a foreign file; worked out on the
    // spot rather than widening the table.
    return level >= 1 && level <= MAX_LEVEL
        ? rates[size_t(kind)][size_t(level)]
        : month_rate(FACILITY_DATA[size_t(kind)], level, economy_factor);
}
}

void Game::book_facilities()
{
    const MonthRateTable rates = month_rates(economy_factor);
    const MonthRateSizes sizes = month_rate_sizes(rates);
    census_.update(companies, cells_);
    if (census_.foreign_cells() > 0)
        book_foreign_cells(rates);

    const OwnerIndex& index = census_.index();
    const BuildingCounts& counts = census_.counts();
    for (auto& company : companies) {
        Company& owner = *company;
        const int slot = index.slot(&owner);
        if (slot < 0 || !counts.used(slot))
            continue;
        if (counts.irregular(slot)) {
            for (const int i : index.cells_of(slot))
                book_cell(owner, cells_[size_t(i)], rates);
        } else {
            book_counts(owner, slot, rates, sizes);
        }
    }
}

void Game::book_foreign_cells(const MonthRateTable& rates)
{
    // An owner outside the list is never in play; its buildings are booked as they stand.
    for (const Cell& cell : cells_) {
        if (cell.facility_key && cell.owner != nullptr && census_.index().slot(cell.owner) < 0)
            book_cell(*cell.owner, cell, rates);
    }
}

void Game::book_counts(Company& owner, int slot, const MonthRateTable& rates,
                       const MonthRateSizes& sizes)
{
    const BuildingCounts& counts = census_.counts();
    const int* const by_kind = counts.counts_of(slot);
    const int specialty = owner.specialty ? index_of(*owner.specialty) : -1;
    Money sales_sum = 0;
    for (std::uint32_t kinds = counts.kinds(slot); kinds != 0; kinds &= kinds - 1) {
        const int k = std::countr_zero(kinds);
        const auto& rate = rates[size_t(k)];
        const size_t special = k == specialty ? 1 : 0;
        const int* const n = by_kind + size_t(k) * BuildingCounts::LEVELS;
        // Only the income depends on the month (and is truncated per level); the rest
        // comes from the counts' totals.
        qint64 buildings = 0;
        qint64 level_sum = 0;
        Money sales = 0;
        for (int level = 1; level <= MAX_LEVEL; ++level) {
            buildings += n[level];
            level_sum += qint64(n[level]) * level;
            sales += n[level] * rate[size_t(level)].income[special];
        }
        const Money upkeep = rate[1].upkeep * level_sum;
        sales_sum += sales;
        const Money profit = sales - upkeep;

        Money& profit_by_type = owner.current_year_profit_by_type[size_t(k)];
        Money& sales_by_type = owner.current_year_sales_by_type[size_t(k)];
        if (stays_inside_limit(profit_by_type, buildings * sizes.profit[size_t(k)][special])
            && stays_inside_limit(sales_by_type, buildings * sizes.sales[size_t(k)][special])) {
            profit_by_type += profit;
            sales_by_type += sales;
            continue;
        }
        // Near the limit the order of the buildings matters: add them one by one, in map order.
        for (const int i : census_.index().cells_of(slot)) {
            const Cell& cell = cells_[size_t(i)];
            if (index_of(*cell.facility_key) != k)
                continue;
            const MonthRate& r = rates[size_t(k)][size_t(cell.level)];
            add_capped(profit_by_type, r.income[special] - r.upkeep);
            add_capped(sales_by_type, r.income[special]);
        }
    }
    const BuildingCounts::Totals& totals = counts.totals(slot);
    owner.building_assets += totals.assets;
    owner.monthly_sales += sales_sum;
    owner.monthly_cost += totals.upkeep;
    for (int res = 0; res < RESOURCE_COUNT; ++res) {
        ResourceRecord& rec = owner.res_stats[size_t(res)];
        rec.prod += totals.prod[size_t(res)];
        rec.cons += totals.cons[size_t(res)];
    }
}

void Game::book_cell(Company& owner, const Cell& cell, const MonthRateTable& rates)
{
    const FacilityKey key = *cell.facility_key;
    const int k = index_of(key);
    const int special = owner.specialty == key ? 1 : 0;
    const MonthRate r = rate_of(rates, k, cell.level, economy_factor);

    owner.building_assets += r.assets;
    const Money income = r.income[special];
    for (int res = 0; res < RESOURCE_COUNT; ++res) {
        ResourceRecord& rec = owner.res_stats[size_t(res)];
        rec.prod += r.prod[res];
        rec.cons += r.cons[res];
    }
    owner.monthly_sales += income;
    owner.monthly_cost += r.upkeep;
    add_capped(owner.current_year_profit_by_type[size_t(k)], income - r.upkeep);
    add_capped(owner.current_year_sales_by_type[size_t(k)], income);
}
