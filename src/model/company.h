#pragma once

#include "model/catalogue.h"
#include "model/company_name.h"
#include "model/holdings.h"
#include "model/money.h"
#include "model/resource_record.h"
#include "model/year_record.h"

#include <QString>
#include <array>
#include <iterator>
#include <optional>
#include <vector>

class Random;

// The ledger of one company: the player's, a rival's or a founded subsidiary's.
// A plain record with public fields; the game's rules change them.
class Company {
public:
    static constexpr int SHARES = 1000;
    static constexpr int HISTORY_YEARS = 10;
    static constexpr Money PLAYER_START_CASH = 2'000'000;
    static constexpr Money RIVAL_CASH_MIN = 2'000'000;
    static constexpr Money RIVAL_CASH_MAX = 8'000'000;
    // The longest name a player can give, in characters (see CompanyName).
    static constexpr int MAX_NAME_LENGTH = CompanyName::MAX_LENGTH;
    // What bankruptcy adds to a name, and so the longest name a bankrupt company carries.
    static constexpr char16_t BANKRUPT_MARK[] = u"(倒産)";
    static constexpr int BANKRUPT_MARK_LENGTH = int(std::size(BANKRUPT_MARK)) - 1;
    static constexpr int MAX_CARRIED_NAME_LENGTH = MAX_NAME_LENGTH + BANKRUPT_MARK_LENGTH;
    static constexpr int MAX_CARRIED_NAME_UNITS = CompanyName::MAX_UNITS + BANKRUPT_MARK_LENGTH;

    // A company that is not the player's draws its starting cash from `random`.
    Company(QString name, QString color, Random& random, bool is_player = false,
            std::optional<FacilityKey> specialty = std::nullopt);

    // A blank ledger with no draw, for restoring a saved game field by field.
    Company() = default;

    QString name;
    QString color;
    bool is_player = false;
    std::optional<FacilityKey> specialty;
    Money cash = PLAYER_START_CASH;
    Money building_assets = 0;
    Money stock_assets = 0;
    Money total_assets = 0;
    Money stock_price = 0;
    Money last_month_stock_price = 0;
    int shares_outstanding = SHARES;
    Money monthly_sales = 0;
    Money monthly_cost = 0;
    Money monthly_profit = 0;
    Money current_year_sales = 0;
    Money current_year_profit = 0;
    Money last_year_profit = 0;
    Company* parent_company = nullptr;
    Holdings owned_shares; // who holds how many of THIS company's shares
    Holdings portfolio;    // how many shares THIS company holds of others
    bool is_bankrupt = false;
    int bankruptcy_count = 0;
    std::array<ResourceRecord, RESOURCE_COUNT> res_stats{};
    std::vector<YearRecord> history;
    ByType current_year_profit_by_type{};
    ByType current_year_sales_by_type{};
    // Where the month's owner index keeps this company: a look-up without hashing for each
    // of the map's cells. Scratch, never saved; the index checks it before trusting it.
    int owner_slot = -1;

    ResourceRecord& res(Resource r) { return res_stats[static_cast<size_t>(r)]; }
    const ResourceRecord& res(Resource r) const { return res_stats[static_cast<size_t>(r)]; }

    Money calculate_stock_assets() const;
    void update_assets_and_stock();
    double get_growth_rate() const;
    void archive_year(int year);
    QString get_industry_name() const;
    QString get_shikiho_comment() const;

    bool is_subsidiary_of(const Company* parent) const
    {
        return parent != nullptr && parent_company == parent;
    }
};
