#pragma once

#include "model/cell.h"
#include "model/company.h"
#include "save/save_field.h"
#include "save/save_limits.h"
#include "save/save_state.h"

// The save format, one table per saved record. The encoder, the decoder, the whole-state
// check and the tests' state comparison all walk these tables, in this order, which is the
// order of the file.
//
// Adding a saved field: one `defaulted` line in its record's table, with the value a file
// written before it gives, and SAVE_VERSION one up (an older game then refuses the newer
// file instead of dropping the field). A field of a type no table has yet also needs its
// reading, writing, check and comparison beside the others of its kind.
//
// Required keys: a file lacking one is damaged, not old, since every version wrote them and
// no value could stand in without changing the game it holds: the calendar, the companies'
// names, colours, money, assets, prices, ownership, holdings, bankruptcy state and yearly
// figures, every map cell's terrain, building, level and owner, and the frame below.
// Defaulted keys hold what a new game starts with or what the next month makes afresh: the
// economy factor, a specialty, last month's price, the shares issued, the month's figures
// and resource balances, the histories and the by-kind tallies.

namespace SaveFormat {

// The version this game writes; files of this version or an earlier one load.
inline constexpr int VERSION = 1;

// The record's frame, written around the root table and always required: without the map,
// the companies or the player there is no game, and the log and version come with every
// file.
inline constexpr const char* VERSION_KEY = "version";
inline constexpr const char* PLAYER_KEY = "player_idx";
inline constexpr const char* COMPANIES_KEY = "companies";
inline constexpr const char* MAP_KEY = "map";
inline constexpr const char* LOGS_KEY = "logs";
inline constexpr const char* FRAME_KEYS[] = {VERSION_KEY, PLAYER_KEY, COMPANIES_KEY, MAP_KEY, LOGS_KEY};

inline constexpr SaveBounds AMOUNT{-SaveLimits::MAX_AMOUNT, SaveLimits::MAX_AMOUNT, SaveForm::amount};
// A price times a full holding of 1,000 shares must stay an amount.
inline constexpr SaveBounds PRICE{0, SaveLimits::MAX_STOCK_PRICE, SaveForm::price};
inline constexpr SaveBounds YEAR{START_YEAR, SaveLimits::MAX_YEAR};
inline constexpr SaveBounds MONTH{1, 12};
inline constexpr SaveBounds LEVEL{1, MAX_LEVEL};
inline constexpr SaveBounds SHARES{Company::SHARES, Company::SHARES};
// A solvent company counts at most one less; the state check knows which is which.
inline constexpr SaveBounds BANKRUPTCY_COUNT{0, SaveLimits::MAX_BANKRUPTCY_COUNT};
inline constexpr SaveBounds PLACE{.form = SaveForm::place};

// year, month and economy; between "version" and "player_idx" in the file. The economy's
// bounds are a real number's, kept by the state check.
inline const auto ROOT_FIELDS = std::tuple{
    required("year", &SaveState::year, YEAR),
    required("month", &SaveState::month, MONTH),
    defaulted("economy", &SaveState::economy, 1.0),
};

inline const auto COMPANY_FIELDS = std::tuple{
    required("name", &Company::name),
    required("color", &Company::color),
    required("is_player", &Company::is_player),
    defaulted("specialty", &Company::specialty, std::nullopt),
    required("cash", &Company::cash, AMOUNT),
    required("building_assets", &Company::building_assets, AMOUNT),
    required("stock_assets", &Company::stock_assets, AMOUNT),
    required("total_assets", &Company::total_assets, AMOUNT),
    required("stock_price", &Company::stock_price, PRICE),
    defaulted("last_month_stock_price", &Company::last_month_stock_price, 0, PRICE),
    defaulted("shares_outstanding", &Company::shares_outstanding, Company::SHARES, SHARES),
    defaulted("monthly_sales", &Company::monthly_sales, 0, AMOUNT),
    defaulted("monthly_cost", &Company::monthly_cost, 0, AMOUNT),
    defaulted("monthly_profit", &Company::monthly_profit, 0, AMOUNT),
    required("current_year_sales", &Company::current_year_sales, AMOUNT),
    required("current_year_profit", &Company::current_year_profit, AMOUNT),
    required("last_year_profit", &Company::last_year_profit, AMOUNT),
    required("parent_company", &Company::parent_company),
    required("owned_shares", &Company::owned_shares),
    required("portfolio", &Company::portfolio),
    required("is_bankrupt", &Company::is_bankrupt),
    required("bankruptcy_count", &Company::bankruptcy_count, BANKRUPTCY_COUNT),
    defaulted("res_stats", &Company::res_stats, {}),
    defaulted("history", &Company::history, {}),
    defaulted("current_year_profit_by_type", &Company::current_year_profit_by_type, {}),
    defaulted("current_year_sales_by_type", &Company::current_year_sales_by_type, {}),
};

// One resource's balance, under its key in a company's "res_stats": the four figures come
// together or the list is left out whole.
inline const auto RESOURCE_FIELDS = std::tuple{
    required("prod", &ResourceRecord::prod, AMOUNT),
    required("cons", &ResourceRecord::cons, AMOUNT),
    required("net", &ResourceRecord::net, AMOUNT),
    required("trade_pl", &ResourceRecord::trade_pl, AMOUNT),
};

// One closed year of a company's "history".
inline const auto YEAR_FIELDS = std::tuple{
    required("year", &YearRecord::year, YEAR),
    required("assets", &YearRecord::assets, AMOUNT),
    required("sales", &YearRecord::sales, AMOUNT),
    defaulted("profit_by_type", &YearRecord::profit_by_type, {}),
};

// One map cell; its row and column are its place in "map".
inline const auto CELL_FIELDS = std::tuple{
    required("terrain", &Cell::terrain),
    required("facility", &Cell::facility_key),
    required("level", &Cell::level, LEVEL),
    required("owner_idx", &Cell::owner, PLACE),
};

} // namespace SaveFormat
