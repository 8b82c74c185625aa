#include "state_comparison.h"

#include "model/game.h"
#include "save/save_state.h"

#include <QHash>
#include <bit>

using namespace Qt::StringLiterals;

namespace {

// A reference as its place in the list: -1 for none, -2 for a company outside the list.
using Index = QHash<const Company*, int>;

Index index_of_list(const std::vector<std::unique_ptr<Company>>& companies)
{
    Index index;
    for (size_t i = 0; i < companies.size(); ++i) {
        if (!index.contains(companies[i].get()))
            index.insert(companies[i].get(), int(i));
    }
    return index;
}

int place(const Index& index, const Company* company)
{
    return company ? index.value(company, -2) : -1;
}

QString describe(qint64 v) { return QString::number(v); }
QString describe(int v) { return QString::number(v); }
QString describe(bool v) { return v ? u"true"_s : u"false"_s; }
QString describe(const QString& v) { return u'"' + v + u'"'; }
QString describe(double v) { return QString::number(v, 'g', 17); }
QString describe(TerrainType t) { return terrain_key(t); }
QString describe(const std::optional<FacilityKey>& k)
{
    return k ? facility(*k).key : u"none"_s;
}
QString describe_place(int p)
{
    return p == -1 ? u"none"_s : p == -2 ? u"a company outside the list"_s : u"companies[%1]"_s.arg(p);
}

class Comparison {
public:
    Comparison(const Index& expected, const Index& actual) : e_index_(expected), a_index_(actual) {}

    bool failed() const { return !text.isEmpty(); }

    template <typename T>
    void same(const QString& path, const T& expected, const T& actual)
    {
        if (!failed() && !(expected == actual))
            text = u"%1: expected %2, got %3"_s.arg(path, describe(expected), describe(actual));
    }

    void same_bits(const QString& path, double expected, double actual)
    {
        if (!failed() && std::bit_cast<quint64>(expected) != std::bit_cast<quint64>(actual))
            text = u"%1: expected %2, got %3"_s.arg(path, describe(expected), describe(actual));
    }

    void same_reference(const QString& path, const Company* expected, const Company* actual)
    {
        const int e = place(e_index_, expected);
        const int a = place(a_index_, actual);
        if (!failed() && e != a)
            text = u"%1: expected %2, got %3"_s.arg(path, describe_place(e), describe_place(a));
    }

    void same_holdings(const QString& path, const Holdings& expected, const Holdings& actual)
    {
        same(path + u".size"_s, qint64(expected.size()), qint64(actual.size()));
        for (qsizetype i = 0; i < expected.size() && !failed(); ++i) {
            const auto& [e_company, e_count] = expected.entries()[size_t(i)];
            const auto& [a_company, a_count] = actual.entries()[size_t(i)];
            const QString at = u"%1[%2]"_s.arg(path).arg(i);
            same_reference(at + u".company"_s, e_company, a_company);
            same(at + u".count"_s, e_count, a_count);
        }
    }

    void same_by_type(const QString& path, const ByType& expected, const ByType& actual)
    {
        for (FacilityKey key : FACILITY_KEYS) {
            const size_t i = size_t(index_of(key));
            same(path + u'.' + facility(key).key, expected[i], actual[i]);
        }
    }

    void same_company(const QString& path, const Company& e, const Company& a)
    {
        same(path + u".name"_s, e.name, a.name);
        same(path + u".color"_s, e.color, a.color);
        same(path + u".is_player"_s, e.is_player, a.is_player);
        same(path + u".specialty"_s, e.specialty, a.specialty);
        same(path + u".cash"_s, e.cash, a.cash);
        same(path + u".building_assets"_s, e.building_assets, a.building_assets);
        same(path + u".stock_assets"_s, e.stock_assets, a.stock_assets);
        same(path + u".total_assets"_s, e.total_assets, a.total_assets);
        same(path + u".stock_price"_s, e.stock_price, a.stock_price);
        same(path + u".last_month_stock_price"_s, e.last_month_stock_price, a.last_month_stock_price);
        same(path + u".shares_outstanding"_s, e.shares_outstanding, a.shares_outstanding);
        same(path + u".monthly_sales"_s, e.monthly_sales, a.monthly_sales);
        same(path + u".monthly_cost"_s, e.monthly_cost, a.monthly_cost);
        same(path + u".monthly_profit"_s, e.monthly_profit, a.monthly_profit);
        same(path + u".current_year_sales"_s, e.current_year_sales, a.current_year_sales);
        same(path + u".current_year_profit"_s, e.current_year_profit, a.current_year_profit);
        same(path + u".last_year_profit"_s, e.last_year_profit, a.last_year_profit);
        same_reference(path + u".parent_company"_s, e.parent_company, a.parent_company);
        same_holdings(path + u".owned_shares"_s, e.owned_shares, a.owned_shares);
        same_holdings(path + u".portfolio"_s, e.portfolio, a.portfolio);
        same(path + u".is_bankrupt"_s, e.is_bankrupt, a.is_bankrupt);
        same(path + u".bankruptcy_count"_s, e.bankruptcy_count, a.bankruptcy_count);
        for (Resource r : RESOURCES) {
            const QString rp = path + u".res_stats."_s + RESOURCE_KEYS[size_t(r)];
            same(rp + u".prod"_s, e.res(r).prod, a.res(r).prod);
            same(rp + u".cons"_s, e.res(r).cons, a.res(r).cons);
            same(rp + u".net"_s, e.res(r).net, a.res(r).net);
            same(rp + u".trade_pl"_s, e.res(r).trade_pl, a.res(r).trade_pl);
        }
        same(path + u".history.size"_s, qint64(e.history.size()), qint64(a.history.size()));
        for (size_t h = 0; h < e.history.size() && !failed(); ++h) {
            const QString hp = u"%1.history[%2]"_s.arg(path).arg(h);
            same(hp + u".year"_s, e.history[h].year, a.history[h].year);
            same(hp + u".assets"_s, e.history[h].assets, a.history[h].assets);
            same(hp + u".sales"_s, e.history[h].sales, a.history[h].sales);
            same_by_type(hp + u".profit_by_type"_s, e.history[h].profit_by_type,
                         a.history[h].profit_by_type);
        }
        same_by_type(path + u".current_year_profit_by_type"_s, e.current_year_profit_by_type,
                     a.current_year_profit_by_type);
        same_by_type(path + u".current_year_sales_by_type"_s, e.current_year_sales_by_type,
                     a.current_year_sales_by_type);
    }

    void same_cells(const std::vector<Cell>& expected, const std::vector<Cell>& actual, int cols)
    {
        same(u"map.size"_s, qint64(expected.size()), qint64(actual.size()));
        for (size_t i = 0; i < expected.size() && !failed(); ++i) {
            const Cell& e = expected[i];
            const Cell& a = actual[i];
            const QString path = u"map[%1][%2]"_s.arg(i / size_t(cols)).arg(i % size_t(cols));
            same(path + u".x"_s, e.x, a.x);
            same(path + u".y"_s, e.y, a.y);
            same(path + u".terrain"_s, e.terrain, a.terrain);
            same(path + u".facility"_s, e.facility_key, a.facility_key);
            same(path + u".level"_s, e.level, a.level);
            same_reference(path + u".owner"_s, e.owner, a.owner);
        }
    }

    QString text;

private:
    const Index& e_index_;
    const Index& a_index_;
};

} // namespace

QString state_difference(const SaveState& expected, const SaveState& actual)
{
    if (!expected.companies || !actual.companies || !expected.cells || !actual.cells)
        return u"a state without companies or cells"_s;
    const Index e_index = index_of_list(*expected.companies);
    const Index a_index = index_of_list(*actual.companies);
    Comparison cmp(e_index, a_index);
    cmp.same(u"year"_s, expected.year, actual.year);
    cmp.same(u"month"_s, expected.month, actual.month);
    cmp.same_bits(u"economy"_s, expected.economy, actual.economy);
    cmp.same(u"companies.size"_s, qint64(expected.companies->size()), qint64(actual.companies->size()));
    cmp.same_reference(u"player_company"_s, expected.player, actual.player);
    for (size_t i = 0; i < expected.companies->size() && !cmp.failed(); ++i) {
        cmp.same_company(u"companies[%1]"_s.arg(i), *(*expected.companies)[i],
                         *(*actual.companies)[i]);
    }
    cmp.same_cells(*expected.cells, *actual.cells, Game::COLS);
    if (expected.logs && actual.logs)
        cmp.same(u"logs"_s, *expected.logs, *actual.logs);
    return cmp.text;
}

QString game_difference(const Game& expected, const Game& actual)
{
    if (QString d = state_difference(SaveState::of(expected), SaveState::of(actual)); !d.isEmpty())
        return d;
    const Index none;
    Comparison cmp(none, none);
    cmp.same(u"player_name"_s, expected.player_name, actual.player_name);
    cmp.same(u"start_cash"_s, expected.start_cash, actual.start_cash);
    for (size_t r = 0; r < expected.base_prices.size(); ++r)
        cmp.same(u"base_prices."_s + RESOURCE_KEYS[r], expected.base_prices[r], actual.base_prices[r]);
    cmp.same(u"victory_flags.assets"_s, expected.victory_flags.assets, actual.victory_flags.assets);
    cmp.same(u"victory_flags.monopoly"_s, expected.victory_flags.monopoly,
             actual.victory_flags.monopoly);
    cmp.same(u"victory_flags.industry"_s, expected.victory_flags.industry,
             actual.victory_flags.industry);
    cmp.same(u"is_perfect_clear"_s, expected.is_perfect_clear, actual.is_perfect_clear);
    return cmp.text;
}
