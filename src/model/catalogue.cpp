/*
 * Holds the fixed tables of facilities, resources, names, colours and terrains, with the lookups
 * over them. Facility and terrain rows are found by position, so their order is part of the data,
 * while text keys tie a facility to the terrains it may stand on. The allowed-terrain table and
 * the industry lists are derived from the facility rows on first use and then kept.
 */
#include "model/catalogue.h"

#include <algorithm>

using namespace Qt::StringLiterals;

// Rows must stand in the order of index_of(), which facility() uses as the index. The terrain
// words must be spelled as terrain_key() returns them, or they never match.
const std::array<FacilityRecord, FACILITY_COUNT> FACILITY_DATA = {{
    {u"housing"_s, u"住居"_s, u"\U0001F3E0"_s, u"#80cbc4"_s, 100'000, 15'000, 3'000, -2, -2, -2,
     {u"plain"_s, u"lowland"_s}, u"不動産"_s, false, true},
    {u"commercial"_s, u"商業"_s, u"\U0001F3E2"_s, u"#ffe082"_s, 300'000, 50'000, 10'000, -5, -3, -5,
     {u"plain"_s}, u"小売・サービス"_s, false, true},
    {u"factory"_s, u"工場"_s, u"\U0001F3ED"_s, u"#b0bec5"_s, 800'000, 120'000, 30'000, -15, -10, 0,
     {u"plain"_s}, u"製造"_s, false, true},
    {u"farm"_s, u"田畑"_s, u"\U0001F33E"_s, u"#e6ee9c"_s, 80'000, 8'000, 1'000, 0, -2, 20,
     {u"plain"_s, u"lowland"_s}, u"農業"_s, false, true},
    {u"forestry"_s, u"植林場"_s, u"\U0001F332"_s, u"#d7ccc8"_s, 200'000, 12'000, 500, 0, 0, 0,
     {u"mountain"_s}, u"林業"_s, false, true},
    {u"aquaculture"_s, u"養殖場"_s, u"\U0001F41F"_s, u"#80deea"_s, 250'000, 30'000, 5'000, -2, 0, 30,
     {u"water"_s}, u"水産業"_s, false, true},
    {u"solar"_s, u"太陽光"_s, u"\u2600\uFE0F"_s, u"#fff59d"_s, 400'000, 20'000, 5'000, 20, 0, 0,
     {u"plain"_s, u"lowland"_s}, u"エネルギー"_s, false, true},
    {u"wind"_s, u"風力"_s, u"\U0001F4A8"_s, u"#b3e5fc"_s, 600'000, 40'000, 10'000, 35, 0, 0,
     {u"plain"_s, u"mountain"_s}, u"エネルギー"_s, false, true},
    {u"waterworks"_s, u"水道"_s, u"\U0001F6B0"_s, u"#81d4fa"_s, 500'000, 30'000, 8'000, -5, 50, 0,
     {u"plain"_s, u"lowland"_s}, u"インフラ"_s, true, false},
}};

// Both arrays list the resources in the same order, so one index gives the key and its enum value;
// change them together.
const std::array<QString, RESOURCE_COUNT> RESOURCE_KEYS = {u"power"_s, u"water"_s, u"food"_s};
const std::array<Resource, RESOURCE_COUNT> RESOURCES = {Resource::power, Resource::water,
                                                        Resource::food};

// The size is fixed at 20: with fewer entries this would still compile and leave empty names at
// the end.
const std::array<QString, 20> COMPANY_NAMES = {
    u"帝都建設(株)"_s,          u"大和重工業"_s,         u"日本ロジスティクス"_s,
    u"オリエンタル商事"_s,      u"フロンティア不動産"_s, u"あけぼのフィナンシャル"_s,
    u"未来創研グループ"_s,      u"あさひエナジー"_s,     u"オーシャン・セメント"_s,
    u"鳳凰建設"_s,              u"あまね通信"_s,         u"シリウス製薬"_s,
    u"グランド・ホテルズ"_s,    u"スカイライン運輸"_s,   u"スターダスト・エンタメ"_s,
    u"月光鉱業"_s,              u"サンライズ・ホールディングス"_s, u"銀河鉄道(株)"_s,
    u"コスモ・テック"_s,        u"エターナル生命"_s,
};

const std::array<QString, 20> RIVAL_COLORS = {
    u"#f44336"_s, u"#e91e63"_s, u"#9c27b0"_s, u"#673ab7"_s, u"#3f51b5"_s,
    u"#03a9f4"_s, u"#00bcd4"_s, u"#009688"_s, u"#4caf50"_s, u"#8bc34a"_s,
    u"#cddc39"_s, u"#ffeb3b"_s, u"#ffc107"_s, u"#ff9800"_s, u"#ff5722"_s,
    u"#795548"_s, u"#9e9e9e"_s, u"#607d8b"_s, u"#3e2723"_s, u"#263238"_s,
};

namespace {
// Indexed by the numeric value of TerrainType, so a new or moved enum value needs its row moved as
// well.
const std::array<TerrainInfo, TERRAIN_COUNT> TERRAIN_DATA = {{
    {u"平地"_s, u"#fafafa"_s, u"\u2B1C"_s},
    {u"低地"_s, u"#e8f5e9"_s, u"\U0001F33F"_s},
    {u"山地"_s, u"#efebe9"_s, u"\u26F0\uFE0F"_s},
    {u"水源"_s, u"#e1f5fe"_s, u"\U0001F4A7"_s},
}};
}

const FacilityRecord& facility(FacilityKey key)
{
    return FACILITY_DATA[static_cast<size_t>(index_of(key))];
}

std::optional<FacilityKey> facility_from_key(const QString& key)
{
    // The comparison is exact, including case: "housing" finds its facility, while "Housing" gives
    // nullopt, as does any other unknown text.
    for (FacilityKey k : FACILITY_KEYS) {
        if (facility(k).key == key)
            return k;
    }
    return std::nullopt;
}

const TerrainInfo& terrain_info(TerrainType terrain)
{
    return TERRAIN_DATA[static_cast<size_t>(terrain)];
}

QString terrain_key(TerrainType terrain)
{
    switch (terrain) {
    case TerrainType::WATER:
        return u"water"_s;
    case TerrainType::MOUNTAIN:
        return u"mountain"_s;
    case TerrainType::LOWLAND:
        return u"lowland"_s;
    // Every value without a case of its own ends up as plain, so a new terrain type would pass for
    // plain until it is given one.
    default:
        return u"plain"_s;
    }
}

bool facility_allowed_on(FacilityKey key, TerrainType terrain)
{
    // Looked up once: the rivals ask this on every try of every turn.
    static const auto allowed = [] {
        // One row per facility, one column per terrain: wind is true for plain and mountain,
        // forestry for mountain alone. The string comparisons run once, and later calls only read
        // a cell.
        std::array<std::array<bool, TERRAIN_COUNT>, FACILITY_COUNT> table{};
        for (FacilityKey k : FACILITY_KEYS) {
            for (int t = 0; t < TERRAIN_COUNT; ++t)
                table[size_t(index_of(k))][size_t(t)] =
                    facility(k).terrain.contains(terrain_key(TerrainType(t)));
        }
        return table;
    }();
    return allowed[size_t(index_of(key))][size_t(terrain)];
}

const QStringList& industries_by_appearance()
{
    static const QStringList list = [] {
        QStringList out;
        for (const FacilityRecord& record : FACILITY_DATA) {
            // Keeps the first appearance only: solar and wind share an industry, so the nine rows
            // give eight names.
            if (!out.contains(record.industry))
                out << record.industry;
        }
        return out;
    }();
    return list;
}

const QStringList& industries_by_code_point()
{
    static const QStringList list = [] {
        // A copy, so that sorting leaves the order of industries_by_appearance() alone.
        QStringList out = industries_by_appearance();
        // Every industry name is in the Basic Multilingual Plane, so UTF-16 order is
        // code-point order.
        std::sort(out.begin(), out.end(),
                  [](const QString& a, const QString& b) { return QString::compare(a, b) < 0; });
        return out;
    }();
    return list;
}

std::vector<FacilityKey> facilities_of_industry(const QString& industry)
{
    // The result follows FACILITY_KEYS. The industry shared by solar and wind gives both keys, and
    // an unknown name gives an empty vector.
    std::vector<FacilityKey> out;
    for (FacilityKey k : FACILITY_KEYS) {
        if (facility(k).industry == industry)
            out.push_back(k);
    }
    return out;
}
