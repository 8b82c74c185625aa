/*
 * Values a company and closes its yearly books. Total assets are cash plus buildings plus shares
 * held, and the share price follows from them. Since calculate_stock_assets reads the other
 * companies' current prices, the result depends on the order in which companies are updated. The
 * two text methods only read the ledger.
 */
#include "model/company.h"

#include "model/random.h"

#include <algorithm>

using namespace Qt::StringLiterals;

Company::Company(QString name_, QString color_, Random& random, bool is_player_,
                 std::optional<FacilityKey> specialty_)
    : name(std::move(name_)), color(std::move(color_)), is_player(is_player_),
      specialty(specialty_)
{
    if (!is_player)
        cash = random.integer(RIVAL_CASH_MIN, RIVAL_CASH_MAX);
    update_assets_and_stock();
}

Money Company::calculate_stock_assets() const
{
    Money sum = 0;
    for (const auto& [target, count] : portfolio) {
        if (count > 0 && !target->is_bankrupt)
            sum += target->stock_price * count;
    }
    // At most 1,000 shares of each company at a price of at most MONEY_LIMIT / 1,000: the
    // sum above stays far inside 64 bits, and is an amount again once pinned.
    return pinned(sum);
}

void Company::update_assets_and_stock()
{
    // Only the total and the price drop to zero here; stock_assets keeps its last value.
    if (is_bankrupt) {
        total_assets = 0;
        stock_price = 0;
        return;
    }
    stock_assets = calculate_stock_assets();
    total_assets = std::max<Money>(0, pinned(cash + building_assets + stock_assets));
    // Whole-number division: assets of 2,000,000 over 1,000 shares give 2,000, while 999 would
    // give 0 and is lifted to 1. A price of 0 thus marks bankruptcy.
    stock_price = std::max<Money>(1, total_assets / shares_outstanding);
}

double Company::get_growth_rate() const
{
    // A new ledger has no earlier price, so this also prevents a division by zero. From 2,000 to
    // 2,500 is 25.0.
    if (last_month_stock_price <= 0)
        return 0.0;
    return double(stock_price - last_month_stock_price) / double(last_month_stock_price) * 100.0;
}

void Company::archive_year(int year)
{
    // The record must be taken before the yearly figures are cleared below.
    history.push_back({year, total_assets, current_year_sales, current_year_profit_by_type});
    if (history.size() > size_t(HISTORY_YEARS))
        history.erase(history.begin());
    last_year_profit = current_year_profit;
    current_year_sales = 0;
    current_year_profit = 0;
    current_year_profit_by_type = {};
    current_year_sales_by_type = {};
}

QString Company::get_industry_name() const
{
    if (specialty)
        return u"【"_s + facility(*specialty).industry + u"】"_s;
    return u"【総合】"_s;
}

QString Company::get_shikiho_comment() const
{
    if (is_bankrupt)
        return u"【倒産】資金繰り悪化により経営破綻。整理へ。"_s;

    QString comment;
    if (monthly_profit > 500'000)
        comment = u"【絶好調】主力が牽引し最高益。収益力強化。"_s;
    else if (monthly_profit > 0)
        comment = u"【堅調】安定収益。黒字定着。"_s;
    else if (monthly_profit > -200'000)
        comment = u"【軟調】コスト増が重石。利益伸び悩み。"_s;
    else
        comment = u"【苦戦】赤字拡大。資金懸念。再建急務。"_s;

    // Independent of the profit verdict; cash from 5,000,000 to 50,000,000 adds nothing.
    if (cash > 50'000'000)
        comment += u" 潤沢な資金でM&A視野。"_s;
    else if (cash < 5'000'000)
        comment += u" 財務改善が急務。"_s;
    return comment;
}
