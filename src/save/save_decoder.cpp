#include "save/save_decoder.h"

#include "model/game.h"
#include "save/log_html_sanitiser.h"
#include "save/quoted_excerpt.h"
#include "save/save_json_reader.h"
#include "save/save_json_shape.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "save/save_state_check.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 INT_LO = std::numeric_limits<int>::min();
constexpr qint64 INT_HI = std::numeric_limits<int>::max();
constexpr qint64 I64_LO = std::numeric_limits<qint64>::min();
constexpr qint64 I64_HI = std::numeric_limits<qint64>::max();

using Companies = std::vector<std::unique_ptr<Company>>;

class RecordReader {
public:
    explicit RecordReader(SaveJsonReader& json) : json_(json) {}

    SaveRecord read(const QJsonObject& root);

private:
    Company* reference(const QJsonValue& value);
    void read_company(const QJsonObject& o, Company& c);
    void read_holdings(const QJsonObject& o, const char* key, Holdings& holdings);
    ByType read_by_type(const QJsonObject& o, const char* key);
    void read_res_stats(const QJsonObject& o, Company& c);
    YearRecord read_year(const QJsonObject& o);
    void read_map(const QJsonObject& root, SaveRecord& record);

    SaveJsonReader& json_;
    Companies* companies_ = nullptr;
};

SaveRecord RecordReader::read(const QJsonObject& root)
{
    SaveRecord record;
    json_.integer_at(root, "version", I64_LO, I64_HI); // written as 1, not interpreted
    record.year = int(json_.integer_at(root, "year", START_YEAR, SaveLimits::MAX_YEAR));
    record.month = int(json_.integer_at(root, "month", 1, 12));
    record.economy = json_.real_at(root, "economy");

    const QJsonArray list = json_.array_at(root, "companies");
    {
        SaveJsonReader::Step step(json_, "companies");
        if (list.isEmpty() || list.size() > SaveLimits::MAX_COMPANIES)
            json_.fail(u"会社の数 %1 は 1 から %2 の範囲外です"_s.arg(list.size()).arg(
                SaveLimits::MAX_COMPANIES));
        // Every company exists before any is read, so references may point forward.
        for (qsizetype i = 0; i < list.size(); ++i)
            record.companies.push_back(std::make_unique<Company>());
        companies_ = &record.companies;
        for (qsizetype i = 0; i < list.size(); ++i) {
            SaveJsonReader::Step at(json_, i);
            read_company(json_.object(list[i]), *record.companies[size_t(i)]);
        }
    }

    record.player_idx = int(json_.integer_at(root, "player_idx", 0, list.size() - 1));
    record.player = record.companies[size_t(record.player_idx)].get();
    read_map(root, record);
    record.logs = json_.text_at(root, "logs");
    return record;
}

Company* RecordReader::reference(const QJsonValue& value)
{
    const qint64 i = json_.integer(value, 0, qint64(companies_->size()) - 1);
    return (*companies_)[size_t(i)].get();
}

void RecordReader::read_company(const QJsonObject& o, Company& c)
{
    c.name = json_.text_at(o, "name");
    c.color = json_.text_at(o, "color");
    c.is_player = json_.flag_at(o, "is_player");
    {
        const QJsonValue v = json_.member(o, "specialty");
        SaveJsonReader::Step step(json_, "specialty");
        if (!v.isNull()) {
            const QString key = json_.text(v);
            c.specialty = facility_from_key(key);
            if (!c.specialty)
                json_.fail(u"不明な施設 %1 です"_s.arg(quoted_excerpt(key)));
        }
    }
    c.cash = json_.integer_at(o, "cash", I64_LO, I64_HI);
    c.building_assets = json_.integer_at(o, "building_assets", I64_LO, I64_HI);
    c.stock_assets = json_.integer_at(o, "stock_assets", I64_LO, I64_HI);
    c.total_assets = json_.integer_at(o, "total_assets", I64_LO, I64_HI);
    c.stock_price = json_.integer_at(o, "stock_price", I64_LO, I64_HI);
    c.last_month_stock_price = json_.integer_at(o, "last_month_stock_price", I64_LO, I64_HI);
    c.shares_outstanding = int(json_.integer_at(o, "shares_outstanding", INT_LO, INT_HI));
    c.monthly_sales = json_.integer_at(o, "monthly_sales", I64_LO, I64_HI);
    c.monthly_cost = json_.integer_at(o, "monthly_cost", I64_LO, I64_HI);
    c.monthly_profit = json_.integer_at(o, "monthly_profit", I64_LO, I64_HI);
    c.current_year_sales = json_.integer_at(o, "current_year_sales", I64_LO, I64_HI);
    c.current_year_profit = json_.integer_at(o, "current_year_profit", I64_LO, I64_HI);
    c.last_year_profit = json_.integer_at(o, "last_year_profit", I64_LO, I64_HI);
    {
        const QJsonValue v = json_.member(o, "parent_company");
        SaveJsonReader::Step step(json_, "parent_company");
        c.parent_company = v.isNull() ? nullptr : reference(v);
    }
    read_holdings(o, "owned_shares", c.owned_shares);
    read_holdings(o, "portfolio", c.portfolio);
    c.is_bankrupt = json_.flag_at(o, "is_bankrupt");
    c.bankruptcy_count =
        int(json_.integer_at(o, "bankruptcy_count", 0, SaveLimits::MAX_BANKRUPTCY_COUNT));
    read_res_stats(o, c);
    {
        const QJsonArray years = json_.array_at(o, "history");
        SaveJsonReader::Step step(json_, "history");
        if (years.size() > Company::HISTORY_YEARS)
            json_.fail(u"%1 年分あります (最大 %2 年)"_s.arg(years.size()).arg(Company::HISTORY_YEARS));
        for (qsizetype i = 0; i < years.size(); ++i) {
            SaveJsonReader::Step at(json_, i);
            c.history.push_back(read_year(json_.object(years[i])));
        }
    }
    c.current_year_profit_by_type = read_by_type(o, "current_year_profit_by_type");
    c.current_year_sales_by_type = read_by_type(o, "current_year_sales_by_type");
}

void RecordReader::read_holdings(const QJsonObject& o, const char* key, Holdings& holdings)
{
    const QJsonArray pairs = json_.array_at(o, key);
    SaveJsonReader::Step step(json_, key);
    std::vector<bool> seen(companies_->size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        SaveJsonReader::Step at(json_, i);
        const QJsonArray pair = json_.array(pairs[i], 2);
        qint64 place = 0;
        {
            SaveJsonReader::Step first(json_, qsizetype(0));
            place = json_.integer(pair[0], 0, qint64(companies_->size()) - 1);
        }
        // Setting twice would silently merge two entries into one.
        if (seen[size_t(place)])
            json_.fail(u"同じ会社が二度記載されています"_s);
        seen[size_t(place)] = true;
        Company* other = (*companies_)[size_t(place)].get();
        SaveJsonReader::Step second(json_, qsizetype(1));
        holdings.set(other, int(json_.integer(pair[1], INT_LO, INT_HI)));
    }
}

ByType RecordReader::read_by_type(const QJsonObject& o, const char* key)
{
    const QJsonArray pairs = json_.array_at(o, key);
    SaveJsonReader::Step step(json_, key);
    // A kind the file does not list reads as zero, so files stay readable when a kind is
    // added; unknown and repeated kinds are refused below, which bounds the list.
    ByType values{};
    std::array<bool, FACILITY_COUNT> seen{};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        SaveJsonReader::Step at(json_, i);
        const QJsonArray pair = json_.array(pairs[i], 2);
        const QString name = json_.text(pair[0]);
        const std::optional<FacilityKey> k = facility_from_key(name);
        if (!k)
            json_.fail(u"不明な施設 %1 です"_s.arg(quoted_excerpt(name)));
        const size_t slot = size_t(index_of(*k));
        if (seen[slot])
            json_.fail(u"施設 %1 が二度記載されています"_s.arg(quoted_excerpt(name)));
        seen[slot] = true;
        values[slot] = json_.integer(pair[1], I64_LO, I64_HI);
    }
    return values;
}

void RecordReader::read_res_stats(const QJsonObject& o, Company& c)
{
    const QJsonArray pairs = json_.array_at(o, "res_stats");
    SaveJsonReader::Step step(json_, "res_stats");
    if (pairs.size() != RESOURCE_COUNT)
        json_.fail(u"資源が %1 種類あります (%2 種類のはずです)"_s.arg(pairs.size()).arg(RESOURCE_COUNT));
    std::array<bool, RESOURCE_COUNT> seen{};
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        SaveJsonReader::Step at(json_, i);
        const QJsonArray pair = json_.array(pairs[i], 2);
        const QString name = json_.text(pair[0]);
        const auto key = std::find(RESOURCE_KEYS.begin(), RESOURCE_KEYS.end(), name);
        if (key == RESOURCE_KEYS.end())
            json_.fail(u"不明な資源 %1 です"_s.arg(quoted_excerpt(name)));
        const size_t slot = size_t(key - RESOURCE_KEYS.begin());
        if (seen[slot])
            json_.fail(u"資源 %1 が二度記載されています"_s.arg(quoted_excerpt(name)));
        seen[slot] = true;
        SaveJsonReader::Step record_step(json_, qsizetype(1));
        const QJsonObject r = json_.object(pair[1]);
        ResourceRecord& rec = c.res_stats[slot];
        rec.prod = json_.integer_at(r, "prod", I64_LO, I64_HI);
        rec.cons = json_.integer_at(r, "cons", I64_LO, I64_HI);
        rec.net = json_.integer_at(r, "net", I64_LO, I64_HI);
        rec.trade_pl = json_.integer_at(r, "trade_pl", I64_LO, I64_HI);
    }
}

YearRecord RecordReader::read_year(const QJsonObject& o)
{
    YearRecord y;
    y.year = int(json_.integer_at(o, "year", START_YEAR, SaveLimits::MAX_YEAR));
    y.assets = json_.integer_at(o, "assets", I64_LO, I64_HI);
    y.sales = json_.integer_at(o, "sales", I64_LO, I64_HI);
    y.profit_by_type = read_by_type(o, "profit_by_type");
    return y;
}

std::optional<TerrainType> terrain_from_key(const QString& key)
{
    for (int t = 0; t < TERRAIN_COUNT; ++t) {
        if (terrain_key(TerrainType(t)) == key)
            return TerrainType(t);
    }
    return std::nullopt;
}

void RecordReader::read_map(const QJsonObject& root, SaveRecord& record)
{
    const QJsonValue map = json_.member(root, "map");
    SaveJsonReader::Step step(json_, "map");
    const QJsonArray rows = json_.array(map, Game::ROWS);
    record.cells.resize(size_t(Game::ROWS * Game::COLS));
    for (int r = 0; r < Game::ROWS; ++r) {
        SaveJsonReader::Step row_step(json_, r);
        const QJsonArray row = json_.array(rows[r], Game::COLS);
        for (int col = 0; col < Game::COLS; ++col) {
            SaveJsonReader::Step cell_step(json_, col);
            const QJsonObject o = json_.object(row[col]);
            Cell& cell = record.cells[size_t(r * Game::COLS + col)];
            cell.x = r;
            cell.y = col;

            {
                const QJsonValue v = json_.member(o, "terrain");
                SaveJsonReader::Step terrain_step(json_, "terrain");
                const QString terrain = json_.text(v);
                const std::optional<TerrainType> t = terrain_from_key(terrain);
                if (!t)
                    json_.fail(u"不明な地形 %1 です"_s.arg(quoted_excerpt(terrain)));
                cell.terrain = *t;
            }

            const QJsonValue f = json_.member(o, "facility");
            if (!f.isNull()) {
                SaveJsonReader::Step facility_step(json_, "facility");
                const QString key = json_.text(f);
                cell.facility_key = facility_from_key(key);
                if (!cell.facility_key)
                    json_.fail(u"不明な施設 %1 です"_s.arg(quoted_excerpt(key)));
            }
            cell.level = int(json_.integer_at(o, "level", 1, MAX_LEVEL));
            // An owner index outside the company list is read as no owner.
            const qint64 owner = json_.integer_at(o, "owner_idx", I64_LO, I64_HI);
            cell.owner = owner >= 0 && owner < qint64(record.companies.size())
                             ? record.companies[size_t(owner)].get()
                             : nullptr;
        }
    }
}

// A bankrupt company owns no tiles and shows total assets and a share price of 0, as the
// month of its bankruptcy leaves it; a file cannot keep it any other way.
void settle_bankruptcies(SaveRecord& record)
{
    for (const auto& c : record.companies) {
        if (c->is_bankrupt) {
            c->total_assets = 0;
            c->stock_price = 0;
        }
    }
    for (Cell& cell : record.cells) {
        if (cell.owner && cell.owner->is_bankrupt)
            cell.owner = nullptr;
    }
}

} // namespace

SaveDecoding decode_save(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {std::nullopt, u"ファイルが空です"_s};
    if (bytes.size() > SaveLimits::MAX_FILE_BYTES)
        return {std::nullopt,
                u"ファイルが %1 MB を超えます"_s.arg(SaveLimits::MAX_FILE_BYTES >> 20)};

    // Structure no save file has is refused before the parser builds any of it.
    if (QString problem = save_json_shape_problem(bytes); !problem.isEmpty())
        return {std::nullopt, problem};

    QJsonParseError parse_error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse_error);
    if (parse_error.error != QJsonParseError::NoError)
        return {std::nullopt, u"JSON として読めません (%1 バイト目: %2)"_s.arg(parse_error.offset).arg(
                                  parse_error.errorString())};
    if (!doc.isObject())
        return {std::nullopt, u"セーブデータの形ではありません (最上位がオブジェクトではありません)"_s};

    SaveDecoding result;
    try {
        SaveJsonReader json;
        RecordReader reader(json);
        result.record = reader.read(doc.object());
    } catch (const SaveFormatError& e) {
        return {std::nullopt, e.message};
    }
    if (QString problem = save_state_problem(SaveState::of(*result.record)); !problem.isEmpty())
        return {std::nullopt, problem};
    settle_bankruptcies(*result.record);
    result.record->logs = sanitise_log_html(result.record->logs);
    return result;
}
