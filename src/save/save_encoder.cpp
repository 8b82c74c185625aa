#include "save/save_encoder.h"

#include "model/game.h"
#include "save/json_text_writer.h"
#include "save/log_html_sanitiser.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "save/save_state_check.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Index = QHash<const Company*, int>;

// A facility-keyed map as a list of [key, amount] pairs in catalogue order.
void write_by_type(JsonTextWriter& json, const char* key, const ByType& values)
{
    json.key(key);
    json.begin_array();
    for (FacilityKey k : FACILITY_KEYS) {
        json.begin_array(true);
        json.value(facility(k).key);
        json.value(values[size_t(index_of(k))]);
        json.end_array();
    }
    json.end_array();
}

// Holdings as [company index, shares] pairs in their order.
void write_holdings(JsonTextWriter& json, const char* key, const Holdings& holdings, const Index& index)
{
    json.key(key);
    json.begin_array();
    for (const auto& [company, count] : holdings) {
        json.begin_array(true);
        json.value(index.value(company));
        json.value(count);
        json.end_array();
    }
    json.end_array();
}

void write_res_stats(JsonTextWriter& json, const Company& company)
{
    json.key("res_stats");
    json.begin_array();
    for (Resource r : RESOURCES) {
        const ResourceRecord& rec = company.res(r);
        json.begin_array(true);
        json.value(RESOURCE_KEYS[size_t(r)]);
        json.begin_object();
        json.key("prod");
        json.value(rec.prod);
        json.key("cons");
        json.value(rec.cons);
        json.key("net");
        json.value(rec.net);
        json.key("trade_pl");
        json.value(rec.trade_pl);
        json.end_object();
        json.end_array();
    }
    json.end_array();
}

void write_history(JsonTextWriter& json, const Company& company)
{
    json.key("history");
    json.begin_array();
    for (const YearRecord& y : company.history) {
        json.begin_object();
        json.key("year");
        json.value(y.year);
        json.key("assets");
        json.value(y.assets);
        json.key("sales");
        json.value(y.sales);
        write_by_type(json, "profit_by_type", y.profit_by_type);
        json.end_object();
    }
    json.end_array();
}

void write_company(JsonTextWriter& json, const Company& c, const Index& index)
{
    const auto amount = [&json](const char* key, Money value) {
        json.key(key);
        json.value(value);
    };
    json.begin_object();
    json.key("name");
    json.value(c.name);
    json.key("color");
    json.value(c.color);
    json.key("is_player");
    json.value(c.is_player);
    json.key("specialty");
    if (c.specialty)
        json.value(facility(*c.specialty).key);
    else
        json.null();
    amount("cash", c.cash);
    amount("building_assets", c.building_assets);
    amount("stock_assets", c.stock_assets);
    amount("total_assets", c.total_assets);
    amount("stock_price", c.stock_price);
    amount("last_month_stock_price", c.last_month_stock_price);
    json.key("shares_outstanding");
    json.value(c.shares_outstanding);
    amount("monthly_sales", c.monthly_sales);
    amount("monthly_cost", c.monthly_cost);
    amount("monthly_profit", c.monthly_profit);
    amount("current_year_sales", c.current_year_sales);
    amount("current_year_profit", c.current_year_profit);
    amount("last_year_profit", c.last_year_profit);
    json.key("parent_company");
    if (c.parent_company)
        json.value(index.value(c.parent_company));
    else
        json.null();
    write_holdings(json, "owned_shares", c.owned_shares, index);
    write_holdings(json, "portfolio", c.portfolio, index);
    json.key("is_bankrupt");
    json.value(c.is_bankrupt);
    json.key("bankruptcy_count");
    json.value(c.bankruptcy_count);
    write_res_stats(json, c);
    write_history(json, c);
    write_by_type(json, "current_year_profit_by_type", c.current_year_profit_by_type);
    write_by_type(json, "current_year_sales_by_type", c.current_year_sales_by_type);
    json.end_object();
}

void write_map(JsonTextWriter& json, const std::vector<Cell>& cells, const Index& index)
{
    std::array<QString, TERRAIN_COUNT> terrains;
    for (int t = 0; t < TERRAIN_COUNT; ++t)
        terrains[size_t(t)] = terrain_key(TerrainType(t));

    json.key("map");
    json.begin_array();
    for (int r = 0; r < Game::ROWS; ++r) {
        json.begin_array();
        for (int c = 0; c < Game::COLS; ++c) {
            const Cell& cell = cells[size_t(r * Game::COLS + c)];
            json.begin_object(true);
            json.key("terrain");
            json.value(terrains[size_t(int(cell.terrain))]);
            json.key("facility");
            if (cell.facility_key)
                json.value(facility(*cell.facility_key).key);
            else
                json.null();
            json.key("level");
            json.value(cell.level);
            json.key("owner_idx");
            // An owner outside the list is saved as none.
            json.value(cell.owner ? index.value(cell.owner, -1) : -1);
            json.end_object();
        }
        json.end_array();
    }
    json.end_array();
}

} // namespace

SaveEncoding encode_save(const SaveState& state)
{
    if (QString problem = save_state_problem(state); !problem.isEmpty())
        return {{}, problem};

    Index index;
    const auto& companies = *state.companies;
    for (size_t i = 0; i < companies.size(); ++i)
        index.insert(companies[i].get(), int(i));

    const QString logs = state.logs ? sanitise_log_html(*state.logs) : QString();

    // One allocation of about the right size: growing a buffer of a megabyte or more by
    // doubling costs more in copies and fresh pages than writing it.
    SaveEncoding result;
    result.bytes.reserve(qsizetype(companies.size()) * 4096 + Game::ROWS * Game::COLS * 80 +
                         logs.size() * 3 + 4096);
    JsonTextWriter json(result.bytes);
    json.begin_object();
    json.key("version");
    json.value(1);
    json.key("year");
    json.value(state.year);
    json.key("month");
    json.value(state.month);
    json.key("economy");
    json.value(state.economy);
    json.key("player_idx");
    json.value(index.value(state.player));
    json.key("companies");
    json.begin_array();
    for (const auto& c : companies)
        write_company(json, *c, index);
    json.end_array();
    write_map(json, *state.cells, index);
    // The log is last: by far the longest member, it would hide the rest. It is kept as the
    // loader would show it: text, bold and colours in plain markup, shorter than the widget's
    // own export and read back without escapes.
    json.key("logs");
    json.value(logs);
    json.end_object();
    result.bytes += '\n';

    if (result.bytes.size() > SaveLimits::MAX_FILE_BYTES) {
        result.bytes.clear();
        result.error = u"セーブデータが %1 MB を超えます"_s.arg(SaveLimits::MAX_FILE_BYTES >> 20);
    }
    return result;
}
