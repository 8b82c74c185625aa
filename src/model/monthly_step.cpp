/*
 * Moves the game on by one month, from the calendar through yearly payments, prices and economy to
 * the booking of facilities and the settlement of each company. The order carries meaning: the
 * monthly sums must be zeroed before facilities are booked into them, and trade uses the economy
 * factor just drawn. Companies settle one by one in list order, so a later one meets the prices
 * and map that earlier ones left.
 */
#include "model/game.h"
#include "model/game_limits.h"
#include "model/month_rate.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
constexpr double DIVIDEND_RATE = 0.1;
constexpr double ASSET_TAX_RATE = 0.05;
constexpr double ECONOMY_STEP = 0.05;
using GameLimits::ECONOMY_MAX;
using GameLimits::ECONOMY_MIN;
constexpr double BUY_MARKUP = 1.5;  // a shortfall is bought dear
constexpr double SELL_MARKDOWN = 0.5; // a surplus is sold cheap
using GameLimits::RED_MONTHS_TO_BANKRUPTCY;
}

void Game::process_month()
{
    advance_calendar();
    // The month tested is the one just entered, so dividends leave before June's own results are
    // booked.
    if (month == 6)
        pay_dividends();
    if (month == 12)
        levy_asset_tax();
    remember_share_prices();
    move_economy();
    reset_monthly_figures();
    book_facilities();
    settle_companies();
}

void Game::advance_calendar()
{
    if (++month <= 12)
        return;
    month = 1;
    // The old year is closed before January books anything.
    for (auto& c : companies)
        c->archive_year(year);
    if (year < GameLimits::MAX_YEAR)
        ++year;
    // Sent after the increment, so a receiver that reads the year sees the new one.
    emit year_closed();
}

void Game::pay_dividends()
{
    Money player_total = 0;
    for (auto& payer : companies) {
        if (payer->is_bankrupt || payer->last_year_profit <= 0)
            continue;
        const Money total = money_trunc(double(payer->last_year_profit) * DIVIDEND_RATE);
        const double per_share = double(total) / double(payer->shares_outstanding);
        for (const auto& [holder, count] : payer->owned_shares) {
            if (count <= 0)
                continue;
            // Truncated per holder: a profit of 1,005 gives a total of 100, so with 1,000 shares
            // outstanding 250 shares receive 25. Shares without a holder entry cost the payer
            // nothing.
            const Money amount = money_trunc(per_share * double(count));
            pay(*payer, amount, holder);
            if (holder == player_company)
                player_total += amount;
        }
    }
    if (player_total > 0)
        emit log_message(u"配当金受領: 合計 "_s + format_money(player_total), u"green"_s);
}

void Game::levy_asset_tax()
{
    for (auto& c : companies) {
        if (c->is_bankrupt)
            continue;
        const Money tax = money_trunc(double(c->total_assets) * ASSET_TAX_RATE);
        // Cash is not checked first; a company pushed below zero here goes through the distress
        // steps of its settlement.
        pay(*c, tax);
        if (c.get() == player_company) {
            emit log_message(u"資産税納税: "_s + format_money(tax) + u" (資産の5%)"_s, u"red"_s);
            emit player_taxed(tax);
        }
    }
}

void Game::remember_share_prices()
{
    // Must precede settlement, which replaces the share prices.
    for (auto& c : companies)
        c->last_month_stock_price = c->stock_price;
}

void Game::move_economy()
{
    // A step past a bound is cut off there: 1.18 plus 0.04 ends at 1.2.
    economy_factor = std::clamp(economy_factor + random_->real(-ECONOMY_STEP, ECONOMY_STEP),
                                ECONOMY_MIN, ECONOMY_MAX);
}

void Game::reset_monthly_figures()
{
    for (auto& c : companies) {
        c->monthly_sales = 0;
        c->monthly_cost = 0;
        c->building_assets = 0;
        c->res_stats = {};
    }
}

void Game::settle_companies()
{
    // By index: a signal's receiver must not invalidate the walk.
    for (size_t i = 0; i < companies.size(); ++i) {
        Company& c = *companies[i];
        if (!c.is_bankrupt)
            settle(c);
    }
    census_.close_month();
}

void Game::settle(Company& company)
{
    // Trade comes first because it adds to the sales or cost that the profit is formed from.
    trade_resources(company);
    const Money profit = company.monthly_sales - company.monthly_cost;
    company.monthly_profit = profit;
    receive(company, profit);
    add_pinned(company.current_year_sales, company.monthly_sales);
    add_pinned(company.current_year_profit, profit);

    // Cash is tested anew after each sale, so the player's buildings go only if the shares did not
    // suffice. The red month is counted last, so a company rescued by its sales starts again from
    // 0.
    if (company.cash < 0 && !company.portfolio.empty())
        auto_sell_stocks(company);
    if (&company == player_company && company.cash < 0)
        emergency_liquidation(company);
    count_month_in_the_red(company);

    // Holdings are valued at the prices as they stand now: companies earlier in the
    // list already carry this month's price, later ones last month's.
    company.update_assets_and_stock();
    if (&company != player_company && !company.is_bankrupt)
        ai_logic(company);
}

void Game::trade_resources(Company& company)
{
    Money trade = 0;
    for (int r = 0; r < RESOURCE_COUNT; ++r) {
        ResourceRecord& rec = company.res_stats[size_t(r)];
        rec.net = rec.prod - rec.cons;
        const double unit_price = market_price(Resource(r));
        // At a price of 2,000, ten units short cost 30,000 while ten units over bring 10,000.
        if (rec.net < 0)
            rec.trade_pl = -money_trunc(double(-rec.net) * unit_price * BUY_MARKUP);
        else
            rec.trade_pl = money_trunc(double(rec.net) * unit_price * SELL_MARKDOWN);
        trade += rec.trade_pl;
    }
    // Resources are netted before booking: 10,000 gained and 30,000 spent adds 20,000 to cost and
    // nothing to sales.
    if (trade > 0)
        company.monthly_sales += trade;
    else
        company.monthly_cost += -trade;
}

Money Game::month_result_of(FacilityKey key) const
{
    // The month's own rates and the trade rule of the settlement, for one building alone.
    const MonthRate r = month_rate(facility(key), 1, economy_factor);
    Money result = r.income[0] - r.upkeep;
    for (int res = 0; res < RESOURCE_COUNT; ++res) {
        const double unit_price = market_price(Resource(res));
        // One building either makes or uses a given resource, so at least one of these two terms
        // is 0.
        result += money_trunc(double(r.prod[res]) * unit_price * SELL_MARKDOWN);
        result -= money_trunc(double(r.cons[res]) * unit_price * BUY_MARKUP);
    }
    return result;
}

void Game::count_month_in_the_red(Company& company)
{
    if (company.cash >= 0) {
        company.bankruptcy_count = 0;
        return;
    }
    if (++company.bankruptcy_count >= RED_MONTHS_TO_BANKRUPTCY)
        bankrupt_company(company);
}
