#pragma once

#include "model/money.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The facility kinds in catalogue order (the order every list walks). A new kind is one
// name here and its row in FACILITY_DATA; the array's size holds the two together.
#define CORVANE_FACILITY_KINDS(X)                                                             \
    X(housing) X(commercial) X(factory) X(farm) X(forestry) X(aquaculture) X(solar) X(wind)    \
    X(waterworks)

enum class FacilityKey : int {
#define CORVANE_FACILITY_ENUM(name) name,
    CORVANE_FACILITY_KINDS(CORVANE_FACILITY_ENUM)
#undef CORVANE_FACILITY_ENUM
};

inline constexpr std::array FACILITY_KEYS = {
#define CORVANE_FACILITY_KEY(name) FacilityKey::name,
    CORVANE_FACILITY_KINDS(CORVANE_FACILITY_KEY)
#undef CORVANE_FACILITY_KEY
};
inline constexpr int FACILITY_COUNT = int(FACILITY_KEYS.size());

// Every building stands at level 1 to MAX_LEVEL.
inline constexpr int MAX_LEVEL = 3;

inline int index_of(FacilityKey key) { return static_cast<int>(key); }

// power, water, food: always in this order.
enum class Resource : int { power, water, food };
inline constexpr int RESOURCE_COUNT = 3;

enum class TerrainType : int { PLAIN, LOWLAND, MOUNTAIN, WATER };
inline constexpr int TERRAIN_COUNT = 4;

struct FacilityRecord {
    QString key;
    QString name;
    QString icon;
    QString color;
    Money cost;
    Money income;
    Money maintenance;
    int power;
    int water;
    int food;
    QStringList terrain;
    QString industry;
    // Placement on top of the terrain list: a water tile among the four direct neighbours.
    bool needs_water_beside;
    // Whether a computer-run company puts it up at random, not only for a shortage.
    bool built_at_random;

    int resource(Resource r) const
    {
        return r == Resource::power ? power : r == Resource::water ? water : food;
    }
};

struct TerrainInfo {
    QString name;
    QString color;
    QString icon;
};

// A facility-keyed map in catalogue order (the by-type figures of a company).
using ByType = std::array<Money, FACILITY_COUNT>;

extern const std::array<FacilityRecord, FACILITY_COUNT> FACILITY_DATA;
extern const std::array<QString, RESOURCE_COUNT> RESOURCE_KEYS;
extern const std::array<Resource, RESOURCE_COUNT> RESOURCES;
extern const std::array<QString, 20> COMPANY_NAMES;
extern const std::array<QString, 20> RIVAL_COLORS;

inline constexpr Money VICTORY_ASSET_GOAL = 1'000'000'000;
inline constexpr int VICTORY_YEAR_MIN = 10;
inline constexpr int START_YEAR = 2025;
inline constexpr int START_MONTH = 4;

const FacilityRecord& facility(FacilityKey key);
std::optional<FacilityKey> facility_from_key(const QString& key);

const TerrainInfo& terrain_info(TerrainType terrain);
QString terrain_key(TerrainType terrain);

// Whether the facility may stand on the terrain (the terrain key is in its list). A
// facility that needs water beside it is checked against the map by Game::can_place.
bool facility_allowed_on(FacilityKey key, TerrainType terrain);

// The eight industries in order of first appearance in the catalogue.
const QStringList& industries_by_appearance();
// The eight industries ascending by code point (the industry selector's order).
const QStringList& industries_by_code_point();
// The facilities counted to one industry, in catalogue order.
std::vector<FacilityKey> facilities_of_industry(const QString& industry);
