/*
 * Plays a new game forward month by month and renders its grid of cells into one image. The caller
 * owns the game and can advance it further between two paintings.
 */
#include "map_snapshot.h"

#include "model/game.h"
#include "ui/map/map_tile.h"

#include <QPainter>

std::unique_ptr<Game> game_under_way(quint64 seed, int months)
{
    auto game = std::make_unique<Game>(QStringLiteral("株式会社Velk"), 2'000'000,
                                       std::make_unique<Random>(seed));
    for (int m = 0; m < months; ++m)
        game->process_month();
    return game;
}

QImage paint_map(Game& game, int tile, int gap, QColor ground)
{
    const int pitch = tile + gap;
    // A row of n tiles has n + 1 gaps, one at each outer edge: 10 columns at tile 48 and gap 2
    // would take 502 px.
    QImage image(Game::COLS * pitch + gap, Game::ROWS * pitch + gap,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(ground);
    QPainter painter(&image);
    // The icon size follows the game's own rule: 24 px at the base tile of 50 px.
    const int font_size = int(24.0 * tile / 50.0);
    for (int r = 0; r < Game::ROWS; ++r) {
        for (int c = 0; c < Game::COLS; ++c) {
            MapTile widget(game.cell(r, c));
            widget.refresh_visuals(tile, font_size);
            widget.render(&painter, QPoint(gap + c * pitch, gap + r * pitch), QRegion(),
                          QWidget::DrawChildren);
        }
    }
    return image;
}
