/*
 * Creates three panels in a row and refills them from the player's resource records on request.
 * Until show_player() runs they keep their initial placeholder text.
 */
#include "ui/cards/resources_tab.h"

#include "model/game.h"
#include "ui/cards/resource_panel.h"

#include <QHBoxLayout>

using namespace Qt::StringLiterals;

ResourcesTab::ResourcesTab(QWidget* parent) : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    // Three tables side by side in a third of a 1366 px screen: every pixel is theirs.
    layout->setContentsMargins(0, 4, 0, 0);
    layout->setSpacing(2);
    // The order is fixed: show_player() indexes this array by the Resource value, and the header's
    // named accessors use the same places.
    panels_ = {new ResourcePanel(u"電力"_s, u"⚡"_s, u"#fbc02d"_s, this),
               new ResourcePanel(u"水"_s, u"💧"_s, u"#039be5"_s, this),
               new ResourcePanel(u"食料"_s, u"🌾"_s, u"#7cb342"_s, this)};
    for (ResourcePanel* panel : panels_)
        layout->addWidget(panel);
}

void ResourcesTab::show_player(const Game& game)
{
    // A further resource would index past the array, so it stops the build here instead.
    static_assert(RESOURCE_COUNT == 3, "one panel per resource");
    // Dereferenced unchecked, so the game must have a player company by now.
    const Company& player = *game.player_company;
    for (Resource r : RESOURCES) {
        const ResourceRecord& rec = player.res(r);
        panels_[size_t(r)]->update_data(rec.prod, rec.cons, rec.net, rec.trade_pl,
                                        game.market_price(r));
    }
}
