/*
 * Builds a new game and answers where facilities may stand. The constructor creates the companies
 * first and the terrain second, both drawing from the same random_, so changing the order or
 * number of draws changes the game a given generator produces. The player is the first company,
 * and player_company points into the list that owns it.
 */
#include "model/game.h"

using namespace Qt::StringLiterals;

Game::Game(QString player_name_, Money start_cash_, std::unique_ptr<Random> random,
           QObject* parent)
    : QObject(parent), player_name(std::move(player_name_)), start_cash(start_cash_),
      random_(random ? std::move(random) : std::make_unique<Random>())
{
    init_companies();
    generate_map();
}

Game::~Game() = default;

void Game::set_random(std::unique_ptr<Random> random)
{
    // A null generator is ignored, so random_ keeps a usable one.
    if (random)
        random_ = std::move(random);
}

int Game::company_index(const Company* company) const
{
    for (size_t i = 0; i < companies.size(); ++i) {
        if (companies[i].get() == company)
            return int(i);
    }
    return -1;
}

Company* Game::add_company(std::unique_ptr<Company> company)
{
    companies.push_back(std::move(company));
    // The pointer stays valid when the list grows, since the vector moves only the owning
    // pointers.
    return companies.back().get();
}

void Game::init_companies()
{
    companies.clear();
    auto player = std::make_unique<Company>(player_name, u"#2196f3"_s, *random_, true);
    player->cash = start_cash;
    // The constructor valued the company with its default cash, so assets and price must be worked
    // out again from start_cash.
    player->update_assets_and_stock();
    companies.push_back(std::move(player));
    // With the player this makes 20 companies. The index stops at 18, so the last name in the
    // table is not used here.
    for (int i = 0; i < 19; ++i) {
        companies.push_back(std::make_unique<Company>(COMPANY_NAMES[size_t(i)],
                                                      RIVAL_COLORS[size_t(i % 20)], *random_));
    }
    player_company = companies.front().get();
}

void Game::generate_map()
{
    // The pool has 100 entries, so each count is a percentage. It is built once and shared by
    // later maps.
    static const std::vector<TerrainType> pool = [] {
        std::vector<TerrainType> p;
        p.insert(p.end(), 50, TerrainType::PLAIN);
        p.insert(p.end(), 20, TerrainType::LOWLAND);
        p.insert(p.end(), 20, TerrainType::MOUNTAIN);
        p.insert(p.end(), 10, TerrainType::WATER);
        return p;
    }();

    census_.touch_all();
    cells_.assign(size_t(ROWS * COLS), Cell{});
    for (int r = 0; r < ROWS; ++r) {
        for (int c = 0; c < COLS; ++c) {
            // Drawn for every cell, even where water then replaces it.
            TerrainType t = random_->choice(pool);
            // Water spreads to the right: the spread draw happens only beside water.
            if (c > 0 && cell(r, c - 1).terrain == TerrainType::WATER) {
                // Right of water a cell is water with a chance of about 0.7 + 0.3 * 0.1 = 0.73,
                // against 0.1 elsewhere. A row's first cell has no left neighbour, so water does
                // not run on from the row above.
                if (random_->real01() < 0.7)
                    t = TerrainType::WATER;
            }
            Cell& made = cell(r, c);
            made.x = r;
            made.y = c;
            made.terrain = t;
        }
    }
}

bool Game::check_adjacency(int x, int y, TerrainType target) const
{
    const int neighbours[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
    for (const auto& n : neighbours) {
        // The bounds are tested before the cell is read; an edge cell simply has fewer neighbours.
        // Diagonals do not count.
        if (n[0] >= 0 && n[0] < ROWS && n[1] >= 0 && n[1] < COLS &&
            cell(n[0], n[1]).terrain == target)
            return true;
    }
    return false;
}

bool Game::can_place(FacilityKey key, int x, int y) const
{
    return facility_allowed_on(key, cell(x, y).terrain) &&
           (!facility(key).needs_water_beside || check_adjacency(x, y, TerrainType::WATER));
}

QString Game::fresh_color(int lo, int hi)
{
    const qint64 r = random_->integer(lo, hi);
    const qint64 g = random_->integer(lo, hi);
    const qint64 b = random_->integer(lo, hi);
    // Two digits are a minimum width: 10 becomes 0a, but a value above 255 would take three and
    // spoil the colour, so lo and hi must lie within 0 to 255.
    return u"#%1%2%3"_s.arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'));
}
