/*
 * Turns a checked game state into the JSON bytes of a save. encode_save refuses a state that fails
 * save_state_problem, numbers the companies by their place in the list, and has the helpers build
 * the company and map parts as Qt JSON values. Links between companies, and from map cells to
 * owners, are written as these numbers instead of pointers, so the index must be complete before
 * the first helper runs. readable_json then lays out the text, and its size is measured last.
 */
#include "rules/save_encoder.h"

#include "model/game.h"
#include "rules/save_json_writer.h"
#include "rules/save_limits.h"
#include "rules/save_state.h"
#include "rules/save_state_check.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

using Index = QHash<const Company*, int>;

// Goes through the qint64 constructor of QJsonValue, so a large sum stays an exact integer:
// 9007199254740993 would lose its last digit as a double.
QJsonValue amount(qint64 value)
{
    return QJsonValue(value);
}

// Pairs in an array keep the order of FACILITY_KEYS, which an object would lose by sorting its
// keys. Types with a value of zero are written too.
QJsonArray by_type_pairs(const ByType& values)
{
    QJsonArray pairs;
    for (FacilityKey key : FACILITY_KEYS)
        pairs.append(QJsonArray{facility(key).key, amount(values[size_t(index_of(key))])});
    return pairs;
}

// index.value gives 0 for a company it does not know, the same number as the first company, so
// each company held must be in the saved list.
QJsonArray holding_pairs(const Holdings& holdings, const Index& index)
{
    QJsonArray pairs;
    for (const auto& [company, count] : holdings)
        pairs.append(QJsonArray{index.value(company), count});
    return pairs;
}

QJsonArray resource_pairs(const Company& company)
{
    QJsonArray pairs;
    for (Resource r : RESOURCES) {
        const ResourceRecord& rec = company.res(r);
        // RESOURCE_KEYS is read by the enum's numeric value, so its order must follow that of
        // Resource.
        pairs.append(QJsonArray{RESOURCE_KEYS[size_t(r)],
                                QJsonObject{{u"prod"_s, amount(rec.prod)},
                                            {u"cons"_s, amount(rec.cons)},
                                            {u"net"_s, amount(rec.net)},
                                            {u"trade_pl"_s, amount(rec.trade_pl)}}});
    }
    return pairs;
}

QJsonArray history_list(const Company& company)
{
    QJsonArray list;
    for (const YearRecord& y : company.history) {
        list.append(QJsonObject{{u"year"_s, y.year},
                                {u"assets"_s, amount(y.assets)},
                                {u"sales"_s, amount(y.sales)},
                                {u"profit_by_type"_s, by_type_pairs(y.profit_by_type)}});
    }
    return list;
}

QJsonObject company_object(const Company& c, const Index& index)
{
    QJsonObject o;
    o.insert(u"name"_s, c.name);
    o.insert(u"color"_s, c.color);
    o.insert(u"is_player"_s, c.is_player);
    o.insert(u"specialty"_s, c.specialty ? QJsonValue(facility(*c.specialty).key) : QJsonValue());
    o.insert(u"cash"_s, amount(c.cash));
    o.insert(u"building_assets"_s, amount(c.building_assets));
    o.insert(u"stock_assets"_s, amount(c.stock_assets));
    o.insert(u"total_assets"_s, amount(c.total_assets));
    o.insert(u"stock_price"_s, amount(c.stock_price));
    o.insert(u"last_month_stock_price"_s, amount(c.last_month_stock_price));
    o.insert(u"shares_outstanding"_s, c.shares_outstanding);
    o.insert(u"monthly_sales"_s, amount(c.monthly_sales));
    o.insert(u"monthly_cost"_s, amount(c.monthly_cost));
    o.insert(u"monthly_profit"_s, amount(c.monthly_profit));
    o.insert(u"current_year_sales"_s, amount(c.current_year_sales));
    o.insert(u"current_year_profit"_s, amount(c.current_year_profit));
    o.insert(u"last_year_profit"_s, amount(c.last_year_profit));
    // Null stands for no parent, since 0 is the number of a real company.
    o.insert(u"parent_company"_s,
             c.parent_company ? QJsonValue(index.value(c.parent_company)) : QJsonValue());
    o.insert(u"owned_shares"_s, holding_pairs(c.owned_shares, index));
    o.insert(u"portfolio"_s, holding_pairs(c.portfolio, index));
    o.insert(u"is_bankrupt"_s, c.is_bankrupt);
    o.insert(u"bankruptcy_count"_s, c.bankruptcy_count);
    o.insert(u"res_stats"_s, resource_pairs(c));
    o.insert(u"history"_s, history_list(c));
    o.insert(u"current_year_profit_by_type"_s, by_type_pairs(c.current_year_profit_by_type));
    o.insert(u"current_year_sales_by_type"_s, by_type_pairs(c.current_year_sales_by_type));
    return o;
}

QJsonArray map_rows(const std::vector<Cell>& cells, const Index& index)
{
    // The four cell objects repeat for most cells: make the terrain texts once.
    std::array<QJsonValue, TERRAIN_COUNT> terrains;
    for (int t = 0; t < TERRAIN_COUNT; ++t)
        terrains[size_t(t)] = terrain_key(TerrainType(t));

    QJsonArray rows;
    for (int r = 0; r < Game::ROWS; ++r) {
        QJsonArray row;
        for (int c = 0; c < Game::COLS; ++c) {
            // Cells lie row after row: the cell below this one is COLS places further on.
            const Cell& cell = cells[size_t(r * Game::COLS + c)];
            // An owner outside the list is saved as none.
            const int owner = cell.owner ? index.value(cell.owner, -1) : -1;
            row.append(QJsonObject{
                {u"terrain"_s, terrains[size_t(int(cell.terrain))]},
                {u"facility"_s, cell.facility_key ? QJsonValue(facility(*cell.facility_key).key)
                                                  : QJsonValue()},
                {u"level"_s, cell.level},
                {u"owner_idx"_s, owner}});
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

SaveEncoding encode_save(const SaveState& state)
{
    // Must come first: the code below dereferences the companies and cells pointers without a test
    // of its own.
    if (QString problem = save_state_problem(state); !problem.isEmpty())
        return {{}, problem};

    // Filled in a pass of its own, because a company may refer to one later in the list.
    Index index;
    const auto& companies = *state.companies;
    for (size_t i = 0; i < companies.size(); ++i)
        index.insert(companies[i].get(), int(i));

    QJsonArray company_list;
    for (const auto& c : companies)
        company_list.append(company_object(*c, index));

    QJsonObject root;
    root.insert(u"version"_s, 1);
    root.insert(u"year"_s, state.year);
    root.insert(u"month"_s, state.month);
    root.insert(u"economy"_s, state.economy);
    root.insert(u"player_idx"_s, index.value(state.player));
    root.insert(u"companies"_s, company_list);
    root.insert(u"map"_s, map_rows(*state.cells, index));
    root.insert(u"logs"_s, state.logs ? *state.logs : QString());

    SaveEncoding result;
    result.bytes = readable_json(root);
    // Only the finished text shows the size in bytes. A text of exactly the limit passes; a longer
    // one is cleared, so a result with this error carries no bytes.
    if (result.bytes.size() > SaveLimits::MAX_FILE_BYTES) {
        result.bytes.clear();
        // The shift by 20 turns bytes into whole units of 1048576: 8388608 would be shown as 8.
        result.error = u"セーブデータが %1 MB を超えます"_s.arg(SaveLimits::MAX_FILE_BYTES >> 20);
    }
    return result;
}
