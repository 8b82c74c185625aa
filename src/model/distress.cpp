/*
 * Handles a company whose cash has fallen below zero. auto_sell_stocks raises money from its
 * shares and emergency_liquidation from its buildings, each stopping once cash is no longer
 * negative; bankrupt_company marks the company as failed and releases its buildings. None of them
 * calls another, so the caller decides the order.
 */
#include "model/game.h"

using namespace Qt::StringLiterals;

namespace {
constexpr double EMERGENCY_REFUND_RATE = 0.5;
}

void Game::auto_sell_stocks(Company& company)
{
    const bool is_players = &company == player_company;
    bool sold = false;
    // A copy: selling removes entries from the portfolio being walked.
    const std::vector<Holdings::Entry> holdings = company.portfolio.entries();
    for (const auto& [target, count] : holdings) {
        if (company.cash >= 0)
            break;
        // The target's price as it stands at this point of the settlement.
        const Money gain = sell_holding(company, *target, Recolour::if_subsidiary);
        sold = true;
        if (is_players) {
            emit log_message(u"警告: 資金不足により "_s + target->name + u" 株を自動売却 (+"_s
                                 + format_money(gain) + u")"_s,
                             u"red"_s);
        }
    }
    // Sent once after the loop, however many holdings went.
    if (is_players && sold)
        emit player_holdings_sold();
}

void Game::emergency_liquidation(Company& company)
{
    if (company.cash >= 0)
        return;
    emit log_message(u"【緊急事態】資金不足！資産の緊急売却を開始します..."_s, u"red"_s);

    int count = 0;
    Money total = 0;
    // Cells are changed directly below, so the census must count the whole map again; otherwise it
    // would go on booking sold buildings.
    census_.touch_all();
    for (Cell& cell : cells_) {
        if (company.cash >= 0)
            break;
        if (cell.owner != &company || !cell.facility_key)
            continue;
        // Half the catalogue cost for each level: a cost of 1,000,000 at level 3 returns
        // 1,500,000. The key is read here, before the cell is cleared.
        const Money refund =
            money_trunc(double(facility(*cell.facility_key).cost * cell.level) * EMERGENCY_REFUND_RATE);
        receive(company, refund);
        ++count;
        total += refund;
        cell.set_facility(std::nullopt, nullptr);
        emit cell_changed(cell.x, cell.y);
    }

    if (count > 0) {
        emit log_message(u"資産売却: %1件の建物を売却し、"_s.arg(count) + format_money(total)
                             + u" を確保しました。"_s,
                         u"orange"_s);
        if (&company == player_company)
            emit player_buildings_sold();
    }
    // Remaining debt is only reported; bankruptcy is not declared here.
    if (company.cash < 0)
        emit log_message(u"資産売却を行いましたが、負債を解消できませんでした..."_s, u"red"_s);
}

void Game::bankrupt_company(Company& company)
{
    company.is_bankrupt = true;
    // Appended on each call, so call this once per bankruptcy. Later messages show the marked
    // name.
    company.name += QStringView(Company::BANKRUPT_MARK);
    company.color = u"#999"_s;

    // The buildings stay on the map without owner.
    bool freed = false;
    census_.touch_all();
    for (Cell& cell : cells_) {
        if (cell.owner == &company) {
            // Facility and level remain; without an owner the census counts the building for
            // nobody.
            cell.owner = nullptr;
            freed = true;
        }
    }
    if (freed)
        emit map_changed();

    emit log_message(company.name + u" が倒産しました。"_s, u"red"_s);
    emit company_bankrupt(&company);
    if (&company == player_company)
        emit player_bankrupt();
}
