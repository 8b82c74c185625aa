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

inline Money magnitude(Money amount) { return amount < 0 ? -amount : amount; }

bool stays_inside_limit(Money to, Money magnitude_sum)
{
    return magnitude(to) <= MONEY_LIMIT && magnitude_sum <= MONEY_LIMIT - magnitude(to);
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

    // One pass over the map collects each owner's cells and counts its buildings.
    owner_index_.begin(companies, int(cells_.size()));
    building_counts_.begin(owner_index_.slot_count());
    for (size_t i = 0; i < cells_.size(); ++i) {
        const Cell& cell = cells_[i];
        if (!cell.facility_key || cell.owner == nullptr)
            continue; // an ownerless building earns and costs nothing
        const int slot = owner_index_.add(cell.owner, int(i));
        if (slot < 0)
            book_cell(*cell.owner, cell, rates); // an owner outside the list: never in play
        else if (cell.level >= 1 && cell.level <= MAX_LEVEL)
            building_counts_.add(slot, index_of(*cell.facility_key), cell.level);
        else
            building_counts_.add_irregular(slot);
    }

    for (auto& company : companies) {
        Company& owner = *company;
        const int slot = owner_index_.slot(&owner);
        if (slot < 0 || !building_counts_.used(slot))
            continue;
        if (building_counts_.irregular(slot)) {
            for (int i = owner_index_.first(&owner); i >= 0; i = owner_index_.next(i))
                book_cell(owner, cells_[size_t(i)], rates);
        } else {
            book_counts(owner, slot, rates);
        }
    }
}

void Game::book_counts(Company& owner, int slot, const MonthRateTable& rates)
{
    for (std::uint32_t kinds = building_counts_.kinds(slot); kinds != 0; kinds &= kinds - 1) {
        const int k = std::countr_zero(kinds);
        const auto& rate = rates[size_t(k)];
        const int special = owner.specialty == FACILITY_KEYS[size_t(k)] ? 1 : 0;
        // Everything but the income is a level-1 figure times the level: book the level sum.
        qint64 level_sum = 0;
        Money sales = 0;
        Money sales_size = 0;
        Money profit_size = 0;
        for (int level = 1; level <= MAX_LEVEL; ++level) {
            const qint64 n = building_counts_.count(slot, k, level);
            const Money income = rate[size_t(level)].income[special];
            level_sum += n * level;
            sales += n * income;
            sales_size += n * magnitude(income);
            profit_size += n * magnitude(income - rate[size_t(level)].upkeep);
        }
        const MonthRate& one = rate[1];
        const Money upkeep = one.upkeep * level_sum;
        owner.building_assets += one.assets * level_sum;
        for (int res = 0; res < RESOURCE_COUNT; ++res) {
            ResourceRecord& rec = owner.res_stats[size_t(res)];
            rec.prod += one.prod[res] * level_sum;
            rec.cons += one.cons[res] * level_sum;
        }
        owner.monthly_sales += sales;
        owner.monthly_cost += upkeep;
        const Money profit = sales - upkeep;

        Money& profit_by_type = owner.current_year_profit_by_type[size_t(k)];
        Money& sales_by_type = owner.current_year_sales_by_type[size_t(k)];
        if (stays_inside_limit(profit_by_type, profit_size)
            && stays_inside_limit(sales_by_type, sales_size)) {
            profit_by_type += profit;
            sales_by_type += sales;
            continue;
        }
        // Near the limit the order of the buildings matters: add them one by one, in map order.
        for (int i = owner_index_.first(&owner); i >= 0; i = owner_index_.next(i)) {
            const Cell& cell = cells_[size_t(i)];
            if (index_of(*cell.facility_key) != k)
                continue;
            const MonthRate& r = rates[size_t(k)][size_t(cell.level)];
            add_capped(profit_by_type, r.income[special] - r.upkeep);
            add_capped(sales_by_type, r.income[special]);
        }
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
