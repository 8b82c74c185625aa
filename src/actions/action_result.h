#pragma once

#include "model/money.h"

#include <QString>

class Company;

// How a player action came out. A query answers "would it go ahead?" (done = yes, ask the
// player); an execute answers "was it applied?" (done = applied, anything else = unchanged).
enum class ActionStatus {
    done,
    too_little_money, // warning "資金不足" / "資金が足りません。"
    occupied,         // build mode on someone else's or an ownerless building: "建設不可"
    not_allowed,      // terrain, a waterworks without water beside it, nothing to act on: silent
    max_level,        // information "Info" / "これ以上アップグレードできません(Max Lv3)"
    upgrade_instead,  // build mode on the player's own building: offer its upgrade
    gone,             // what the question showed changed while it was open
    player_bankrupt,  // the player's company went bankrupt
    target_bankrupt,  // the company traded with went bankrupt
    company_limit,    // founding: the company list is full
    price_moved,      // the share price moved while the question was open: ask again
};

// The outcome with everything the page needs to word its question, boxes and log line.
struct ActionResult {
    ActionStatus status = ActionStatus::done;
    // Build, upgrade, takeover, one lot of shares: the price; founding: the capital.
    Money price = 0;
    // Sale: the proceeds.
    Money gain = 0;
    // Map actions: the catalogue name of the facility.
    QString facility_name;
    // Upgrade: the level the building is raised to.
    int level = 0;
    // Takeover: the owner's name, "不明" for a building without owner.
    QString owner_name;
    // Share actions and founding: the company's name.
    QString target_name;
    // Purchase: shares held before (query) or after (execute); sale: shares sold.
    int held = 0;
    // Purchase: the stake in percent after the lot.
    double stake = 0;
    bool became_subsidiary = false;
    bool fully_controlled = false;
    // Share actions: the target; founding: the new company.
    Company* company = nullptr;

    bool ok() const { return status == ActionStatus::done; }
};
