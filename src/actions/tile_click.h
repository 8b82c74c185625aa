#pragma once

class Game;

// What a click on a map tile leads to.
enum class TileClick {
    build,    // a facility is chosen in the palette: BuildAction decides the rest
    upgrade,  // the player's own building
    takeover, // anybody else's building, ownerless and subsidiaries' included
    nothing,  // an empty tile without a palette choice
};

TileClick classify_tile_click(const Game& game, int x, int y, bool build_key_selected);
