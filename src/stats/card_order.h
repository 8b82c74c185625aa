#pragma once

#include <QString>
#include <memory>
#include <vector>

class Company;

// The order of the stock tab's cards for a sort entry ("名前順", "株価 高い順", "株価 低い順",
// "上昇率 高い順", "上昇率 低い順"): every sort is stable, equal keys keep the company-list
// order (descending sorts too), and the player's company always comes first.
// An unknown entry sorts nothing.
std::vector<Company*> card_order(const std::vector<std::unique_ptr<Company>>& companies,
                                 const Company* player_company, const QString& sort_entry);
