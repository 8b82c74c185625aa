#include "model/game.h"

// The two-sided share movements of Game: a holding is recorded in the holder's portfolio
// and in the target's owned_shares, and these keep the two in step.

void Game::add_shares(Company& holder, Company& target, int count)
{
    target.owned_shares.set(&holder, target.owned_shares.value(&holder) + count);
    holder.portfolio.set(&target, holder.portfolio.value(&target) + count);
}

int Game::release_holding(Company& holder, Company& target)
{
    const int count = holder.portfolio.value(&target);
    target.owned_shares.set(&holder, 0);
    holder.portfolio.remove(&target);
    return count;
}

Money Game::sell_holding(Company& seller, Company& target, Recolour recolour)
{
    const Money gain = target.stock_price * seller.portfolio.value(&target);
    receive(seller, gain);
    release_holding(seller, target);
    const bool was_subsidiary = target.parent_company == &seller;
    if (was_subsidiary)
        target.parent_company = nullptr;
    if (was_subsidiary || recolour == Recolour::always)
        target.color = fresh_color(100, 200);
    return gain;
}
