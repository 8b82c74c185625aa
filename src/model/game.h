#pragma once

#include "model/catalogue.h"
#include "model/cell.h"
#include "model/company.h"
#include "model/facility_census.h"
#include "model/money.h"
#include "model/month_rate.h"
#include "model/random.h"

#include <QObject>
#include <QString>
#include <array>
#include <memory>
#include <vector>

struct VictoryFlags {
    bool assets = false;
    bool monopoly = false;
    bool industry = false;

    bool operator==(const VictoryFlags&) const = default;
};

// The whole state of one game and the rules that move it month by month.
// The page listens to its signals; the core never knows about widgets.
class Game : public QObject {
    Q_OBJECT
public:
    static constexpr int ROWS = 40;
    static constexpr int COLS = 40;

    // Sets up a new game: the player's company, nineteen rivals, a random map.
    // Without a random source the game makes its own, seeded from the system.
    Game(QString player_name, Money start_cash, std::unique_ptr<Random> random = nullptr,
         QObject* parent = nullptr);
    ~Game() override;

    // Calendar, economy and market.
    int year = START_YEAR;
    int month = START_MONTH;
    double economy_factor = 1.0;
    std::array<Money, RESOURCE_COUNT> base_prices = {2000, 1500, 1000};
    // This month's market price of one unit: the base price moved by the economy.
    double market_price(Resource r) const
    {
        return double(base_prices[size_t(r)]) * economy_factor;
    }

    QString player_name;
    Money start_cash = 0;

    // Never shrinks during a game, so plain Company pointers stay valid.
    std::vector<std::unique_ptr<Company>> companies;
    Company* player_company = nullptr;

    VictoryFlags victory_flags;
    bool is_perfect_clear = false;


    // A writable cell is marked for the next month's count: write through the reference
    // at once, never keep it past a month. The whole map is marked the same way.
    Cell& cell(int x, int y)
    {
        census_.touch(x * COLS + y);
        return cells_[size_t(x * COLS + y)];
    }
    const Cell& cell(int x, int y) const { return cells_[size_t(x * COLS + y)]; }
    std::vector<Cell>& cells()
    {
        census_.touch_all();
        return cells_;
    }
    const std::vector<Cell>& cells() const { return cells_; }

    Random& random() { return *random_; }
    // Replaces the random source (the simulator reseeds a loaded game).
    void set_random(std::unique_ptr<Random> random);

    // Position of a company in the list, or -1.
    int company_index(const Company* company) const;
    // Appends a company (a founded subsidiary) and returns it.
    Company* add_company(std::unique_ptr<Company> company);

    void init_companies();
    void generate_map();
    bool check_adjacency(int x, int y, TerrainType target) const;
    // The catalogue's placement rule on this map: the terrain, and water beside the tile
    // for a facility that needs it. Says nothing about a building already there.
    bool can_place(FacilityKey key, int x, int y) const;

    // "#rrggbb" from three integer draws over [lo, hi], for red, green, blue.
    QString fresh_color(int lo = 100, int hi = 200);

    // Money and shares move only through these, so both sides always agree.
    // Pays `amount` to `payee`, or to nobody (prices of buildings and shares, tax).
    void pay(Company& payer, Money amount, Company* payee = nullptr)
    {
        add_pinned(payer.cash, -amount);
        if (payee)
            add_pinned(payee->cash, amount);
    }
    // Money from nobody: a month's result, a sale's proceeds, a refund.
    void receive(Company& company, Money amount) { add_pinned(company.cash, amount); }
    // Adds shares to the holder's portfolio and to the target's owned_shares.
    void add_shares(Company& holder, Company& target, int count);
    // Ends the holding on both sides: the target's entry stays at 0, the portfolio's goes.
    // Returns the shares the portfolio held.
    int release_holding(Company& holder, Company& target);
    enum class Recolour { if_subsidiary, always };
    // Sells the whole holding at the target's share price of this moment, paid by nobody.
    // A subsidiary of the seller becomes independent; a fresh colour is drawn for it, or
    // for any target when asked. Returns the gain.
    Money sell_holding(Company& seller, Company& target, Recolour recolour);

    // The monthly step: calendar, dividends, tax, prices, economy, reset, facilities,
    // settlement (with distress and the rivals' turns). The page refreshes what it shows
    // once the step returns, so nothing is drawn half-way through a month.
    void process_month();
    // What one building of `key` at level 1 earns (or, below zero, costs) in a month at this
    // month's economy and market prices, its power, water and food traded at the market.
    Money month_result_of(FacilityKey key) const;

    // Sells whole holdings, in portfolio order, until the company's cash is not negative.
    void auto_sell_stocks(Company& company);
    // Sells the company's buildings, in map order, until its cash is not negative.
    void emergency_liquidation(Company& company);
    // Takes the company out of the game: its tiles lose their owner, the buildings stay.
    void bankrupt_company(Company& company);
    // One computer-run company's turn: an upgrade, a build for a need, or a random build.
    void ai_logic(Company& company);

    // A computer-run company acts only from this much cash on.
    static constexpr Money AI_MIN_CASH = 200'000;

signals:
    // A line for the message log, as plain text, with its colour name.
    void log_message(const QString& text, const QString& color);
    // One cell's facility, owner or level changed.
    void cell_changed(int x, int y);
    // Many cells changed at once (a bankruptcy frees every tile of a company).
    void map_changed();
    // The player's holdings were sold by force this month.
    void player_holdings_sold();
    // The player's buildings were sold by force this month.
    void player_buildings_sold();
    // A calendar year was archived (every company's history grew).
    void year_closed();
    void company_bankrupt(Company* company);
    // The player's company went bankrupt: the game is over, the step goes on.
    void player_bankrupt();
    // December's asset tax was levied on the player.
    void player_taxed(Money tax);

private:
    // The steps of process_month, in order.
    void advance_calendar();
    void pay_dividends();
    void levy_asset_tax();
    void remember_share_prices();
    void move_economy();
    void reset_monthly_figures();
    void book_facilities();
    void settle_companies();

    // The facility pass books each owner's counted buildings, or cell by cell where a
    // level lies outside the catalogue.
    void book_counts(Company& owner, int slot, const MonthRateTable& rates,
                     const MonthRateSizes& sizes);
    void book_foreign_cells(const MonthRateTable& rates);
    void book_cell(Company& owner, const Cell& cell, const MonthRateTable& rates);

    // Settlement of one company: trade, profit, distress, valuation, its turn.
    void settle(Company& company);
    void trade_resources(Company& company);
    void count_month_in_the_red(Company& company);

    // The parts of a rival's turn. try_upgrade returns true when an upgrade ended it.
    bool try_upgrade(Company& company);
    std::optional<FacilityKey> needed_facility(Company& company);
    void build_for_need(Company& company, FacilityKey target);
    void build_at_random(Company& company);
    // Fills upgradable_ from its start and returns how many; what lies beyond is stale.
    int collect_upgradable(const Company& company);
    void build(Company& company, int x, int y, FacilityKey key, Money price);

    std::unique_ptr<Random> random_;
    std::vector<Cell> cells_;
    // Each company's cells and building counts as booked by this month's facility pass;
    // the cells are valid only inside process_month, where no company gains a cell before
    // its own turn.
    FacilityCensus census_;
    std::vector<int> upgradable_; // reused, map-sized: the upgrade list of one turn
};
