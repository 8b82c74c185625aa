#pragma once

#include <QWidget>
#include <array>

class Game;
class ResourcePanel;

// The resources tab: the player's power, water and food balances side by side.
class ResourcesTab : public QWidget {
    Q_OBJECT
public:
    explicit ResourcesTab(QWidget* parent = nullptr);

    // Each panel from the player's record of last month, at today's market price.
    void show_player(const Game& game);

    ResourcePanel* panel_power() const { return panels_[0]; }
    ResourcePanel* panel_water() const { return panels_[1]; }
    ResourcePanel* panel_food() const { return panels_[2]; }

private:
    std::array<ResourcePanel*, 3> panels_{};
};
