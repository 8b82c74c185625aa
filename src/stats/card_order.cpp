/*
 * Builds a list of non-owning pointers in company-list order, sorts it by the key that the entry's
 * text selects, then pulls the player to the front. The companies themselves are not moved.
 */
#include "stats/card_order.h"

#include "model/company.h"

#include <algorithm>

using namespace Qt::StringLiterals;

std::vector<Company*> card_order(const std::vector<std::unique_ptr<Company>>& companies,
                                 const Company* player_company, const QString& sort_entry)
{
    std::vector<Company*> order;
    order.reserve(companies.size());
    for (const auto& c : companies)
        order.push_back(c.get());

    auto by = [&order](auto key, bool descending) {
        std::stable_sort(order.begin(), order.end(), [&](const Company* a, const Company* b) {
            // Descending swaps the comparison instead of reversing the result; a reversal would
            // turn ties round.
            return descending ? key(a) > key(b) : key(a) < key(b);
        });
    };
    auto price = [](const Company* c) { return c->stock_price; };
    auto growth = [](const Company* c) { return c->get_growth_rate(); };

    if (sort_entry == u"株価 高い順"_s)
        by(price, true);
    else if (sort_entry == u"株価 低い順"_s)
        by(price, false);
    else if (sort_entry == u"上昇率 高い順"_s)
        by(growth, true);
    else if (sort_entry == u"上昇率 低い順"_s)
        by(growth, false);

    auto player = std::find(order.begin(), order.end(), player_company);
    // Only the stretch up to the player turns: A, B, P, C becomes P, A, B, C. A player not in the
    // list leaves the order alone.
    if (player != order.end())
        std::rotate(order.begin(), player, player + 1);
    return order;
}
