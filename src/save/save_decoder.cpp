/*
 * Turns the bytes of a save file into a SaveRecord, or into a message saying why not. decode_save
 * checks size and shape, parses the JSON, and hands the root object to RecordReader, whose
 * fields() walks a table and lets each member's type pick the read() overload, which may call
 * fields() again for nested objects. A refusal at any depth of that descent arrives in decode_save
 * as a SaveFormatError. What was read then passes the state check, and only after that are
 * bankrupt companies settled and the log rebuilt.
 */
#include "save/save_decoder.h"

#include "model/game.h"
#include "save/log_html_sanitiser.h"
#include "save/quoted_excerpt.h"
#include "save/save_json_reader.h"
#include "save/save_fields.h"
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

// Kept as 64-bit values, so they can be compared with a field's own bounds before anything is
// narrowed to int.
constexpr qint64 INT_LO = std::numeric_limits<int>::min();
constexpr qint64 INT_HI = std::numeric_limits<int>::max();
constexpr qint64 I64_LO = std::numeric_limits<qint64>::min();
constexpr qint64 I64_HI = std::numeric_limits<qint64>::max();

using Companies = std::vector<std::unique_ptr<Company>>;

std::optional<TerrainType> terrain_from_key(const QString& key)
{
    for (int t = 0; t < TERRAIN_COUNT; ++t) {
        if (terrain_key(TerrainType(t)) == key)
            return TerrainType(t);
    }
    return std::nullopt;
}

// Reads records by their field tables; one overload per kind of saved value.
class RecordReader {
public:
    explicit RecordReader(SaveJsonReader& json) : json_(json) {}

    SaveRecord read(const QJsonObject& root);

private:
    // A key of the object that the table does not name is passed over here without a refusal.
    template <typename Record, typename Fields>
    void fields(const QJsonObject& o, Record& record, const Fields& table)
    {
        for_each_field(table, [&](const auto& field) {
            const auto it = o.constFind(QLatin1StringView(field.key));
            if (it == o.constEnd()) {
                if (field.need == SaveNeed::required)
                    json_.member(o, field.key); // refused: names the key
                // Only an optional field gets this far: for a required one the call above has
                // already thrown. The fallback overwrites whatever the record held.
                record.*field.member = field.fallback;
                return;
            }
            const QJsonValue value = it.value();
            // Steps nest as the reader descends (company list, index, field) and each ends with
            // its scope, so this one must stay alive until the value is read.
            SaveJsonReader::Step step(json_, field.key);
            read(value, record.*field.member, field.bounds);
        });
    }

    void version(const QJsonObject& root);

    // The bounds go unused in several overloads; they are taken so that the one call in fields()
    // fits every member type.
    void read(const QJsonValue& v, QString& text, const SaveBounds&) { text = json_.text(v); }
    void read(const QJsonValue& v, bool& flag, const SaveBounds&) { flag = json_.flag(v); }
    void read(const QJsonValue& v, double& number, const SaveBounds&) { number = json_.real(v); }
    void read(const QJsonValue& v, qint64& number, const SaveBounds& bounds);
    void read(const QJsonValue& v, int& number, const SaveBounds& bounds);
    void read(const QJsonValue& v, TerrainType& terrain, const SaveBounds&);
    void read(const QJsonValue& v, std::optional<FacilityKey>& key, const SaveBounds&);
    void read(const QJsonValue& v, Company*& company, const SaveBounds& bounds);
    void read(const QJsonValue& v, Holdings& holdings, const SaveBounds&);
    void read(const QJsonValue& v, ByType& values, const SaveBounds&);
    void read(const QJsonValue& v, std::array<ResourceRecord, RESOURCE_COUNT>& stats, const SaveBounds&);
    void read(const QJsonValue& v, std::vector<YearRecord>& history, const SaveBounds&);

    void read_map(const QJsonObject& root, SaveRecord& record);

    SaveJsonReader& json_;
    // Null until read() has made the companies, and used unchecked by the overloads for references
    // and holdings, so no table read before that point may contain such a field. It points at the
    // list inside the record being built and is meant for that one call.
    Companies* companies_ = nullptr;
};

void RecordReader::version(const QJsonObject& root)
{
    // Read with the full 64-bit range so that a number outside the known formats reaches the two
    // messages below, not a general range refusal.
    const qint64 version = json_.integer_at(root, SaveFormat::VERSION_KEY, I64_LO, I64_HI);
    SaveJsonReader::Step step(json_, SaveFormat::VERSION_KEY);
    if (version > SaveFormat::VERSION)
        json_.fail(u"新しい版のゲームで保存されたファイルです (形式 %1、このゲームが読めるのは形式 %2 まで)"_s
                       .arg(version)
                       .arg(SaveFormat::VERSION));
    if (version < 1)
        json_.fail(u"形式 %1 のセーブデータはありません (形式は 1 から %2 まで)"_s.arg(version).arg(
            SaveFormat::VERSION));
}

// The order matters. The version comes first, so a newer file is refused as newer and not for some
// field whose layout changed; the companies come before the player and the map, which refer to
// them by place.
SaveRecord RecordReader::read(const QJsonObject& root)
{
    SaveRecord record;
    version(root);
    // A temporary that lets the root fields be read through their table; just the three values
    // copied below are taken from it.
    SaveState head;
    fields(root, head, SaveFormat::ROOT_FIELDS);
    record.year = head.year;
    record.month = head.month;
    record.economy = head.economy;

    const QJsonArray list = json_.array_at(root, SaveFormat::COMPANIES_KEY);
    {
        SaveJsonReader::Step step(json_, SaveFormat::COMPANIES_KEY);
        // Checked before any company is made, so a huge list allocates none. Needing at least one
        // also keeps the player's range below, 0 to size - 1, from being empty.
        if (list.isEmpty() || list.size() > SaveLimits::MAX_COMPANIES)
            json_.fail(u"会社の数 %1 は 1 から %2 の範囲外です"_s.arg(list.size()).arg(
                SaveLimits::MAX_COMPANIES));
        // Every company exists before any is read, so references may point forward.
        for (qsizetype i = 0; i < list.size(); ++i)
            record.companies.push_back(std::make_unique<Company>());
        companies_ = &record.companies;
        for (qsizetype i = 0; i < list.size(); ++i) {
            SaveJsonReader::Step at(json_, i);
            // With three companies, company 0 may refer to company 2 while that one is still
            // blank, because only its address is taken.
            fields(json_.object(list[i]), *record.companies[size_t(i)], SaveFormat::COMPANY_FIELDS);
        }
    }

    record.player_idx = int(json_.integer_at(root, SaveFormat::PLAYER_KEY, 0, list.size() - 1));
    // The record owns each company through its own pointer, so this address stays good when the
    // record is moved.
    record.player = record.companies[size_t(record.player_idx)].get();
    read_map(root, record);
    record.logs = json_.text_at(root, SaveFormat::LOGS_KEY);
    return record;
}

// Amounts and prices read whole; the state check names one out of its bounds as such.
void RecordReader::read(const QJsonValue& v, qint64& number, const SaveBounds& bounds)
{
    number = bounds.form == SaveForm::plain ? json_.integer(v, bounds.lo, bounds.hi)
                                            : json_.integer(v, I64_LO, I64_HI);
}

void RecordReader::read(const QJsonValue& v, int& number, const SaveBounds& bounds)
{
    // The field's bounds are cut down to what an int holds, so the cast cannot change the number:
    // 3000000000 is refused where a bare cast would give -1294967296.
    number = int(json_.integer(v, std::max(bounds.lo, INT_LO), std::min(bounds.hi, INT_HI)));
}

void RecordReader::read(const QJsonValue& v, TerrainType& terrain, const SaveBounds&)
{
    const QString key = json_.text(v);
    const std::optional<TerrainType> t = terrain_from_key(key);
    // The line after dereferences the result, so it counts on the refusal leaving the function.
    if (!t)
        json_.fail(u"不明な地形 %1 です"_s.arg(quoted_excerpt(key)));
    terrain = *t;
}

void RecordReader::read(const QJsonValue& v, std::optional<FacilityKey>& key, const SaveBounds&)
{
    key.reset();
    // Null is how a file says there is no facility. An unknown name is refused below, so it cannot
    // pass for an empty tile.
    if (v.isNull())
        return;
    const QString name = json_.text(v);
    key = facility_from_key(name);
    if (!key)
        json_.fail(u"不明な施設 %1 です"_s.arg(quoted_excerpt(name)));
}

// A company by its place in the list: null or inside the list, or (a cell's owner) any
// number, a place outside the list reading as no owner.
void RecordReader::read(const QJsonValue& v, Company*& company, const SaveBounds& bounds)
{
    const qint64 count = qint64(companies_->size());
    if (bounds.form == SaveForm::place) {
        const qint64 i = json_.integer(v, I64_LO, I64_HI);
        // With three companies, 2 gives the last one, while -1 and 3 both give no owner; in the
        // other form below, 3 is refused.
        company = i >= 0 && i < count ? (*companies_)[size_t(i)].get() : nullptr;
        return;
    }
    company = v.isNull() ? nullptr : (*companies_)[size_t(json_.integer(v, 0, count - 1))].get();
}

// Adds to the holdings without clearing them, which suits a company that was only just made.
void RecordReader::read(const QJsonValue& v, Holdings& holdings, const SaveBounds&)
{
    const QJsonArray pairs = json_.array(v);
    std::vector<bool> seen(companies_->size());
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        SaveJsonReader::Step at(json_, i);
        const QJsonArray pair = json_.array(pairs[i], 2);
        qint64 place = 0;
        {
            // The inner block ends this step before the duplicate check and before the step for
            // element 1; otherwise the second would nest inside the first.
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

void RecordReader::read(const QJsonValue& v, ByType& values, const SaveBounds&)
{
    const QJsonArray pairs = json_.array(v);
    // A kind the file does not list reads as zero, so files stay readable when a kind is
    // added; unknown and repeated kinds are refused below, which bounds the list.
    values = {};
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
        // The slot comes from the facility's index, so the order of the pairs in the file does not
        // matter.
        values[slot] = json_.integer(pair[1], I64_LO, I64_HI);
    }
}

void RecordReader::read(const QJsonValue& v, std::array<ResourceRecord, RESOURCE_COUNT>& stats,
                        const SaveBounds&)
{
    const QJsonArray pairs = json_.array(v);
    // The exact count, with unknown and repeated names refused below, means each resource is
    // present once. That is why no slot needs a reset first.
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
        // A name's position in RESOURCE_KEYS is its slot in the statistics, so the two arrays must
        // keep the same order.
        const size_t slot = size_t(key - RESOURCE_KEYS.begin());
        if (seen[slot])
            json_.fail(u"資源 %1 が二度記載されています"_s.arg(quoted_excerpt(name)));
        seen[slot] = true;
        SaveJsonReader::Step record_step(json_, qsizetype(1));
        fields(json_.object(pair[1]), stats[slot], SaveFormat::RESOURCE_FIELDS);
    }
}

void RecordReader::read(const QJsonValue& v, std::vector<YearRecord>& history, const SaveBounds&)
{
    const QJsonArray years = json_.array(v);
    // The length is checked before anything is stored. Fewer years, even none, are accepted, and
    // they keep the file's order.
    if (years.size() > Company::HISTORY_YEARS)
        json_.fail(u"%1 年分あります (最大 %2 年)"_s.arg(years.size()).arg(Company::HISTORY_YEARS));
    history.clear();
    for (qsizetype i = 0; i < years.size(); ++i) {
        SaveJsonReader::Step at(json_, i);
        // The reference from emplace_back is used up before the next one is added, so growth of
        // the vector cannot leave it dangling.
        fields(json_.object(years[i]), history.emplace_back(), SaveFormat::YEAR_FIELDS);
    }
}

void RecordReader::read_map(const QJsonObject& root, SaveRecord& record)
{
    const QJsonValue map = json_.member(root, SaveFormat::MAP_KEY);
    SaveJsonReader::Step step(json_, SaveFormat::MAP_KEY);
    const QJsonArray rows = json_.array(map, Game::ROWS);
    // Cells lie row after row, so row 1, column 2 is at COLS + 2; apply_save_record reads them
    // back by the same formula.
    record.cells.resize(size_t(Game::ROWS * Game::COLS));
    for (int r = 0; r < Game::ROWS; ++r) {
        SaveJsonReader::Step row_step(json_, r);
        const QJsonArray row = json_.array(rows[r], Game::COLS);
        for (int col = 0; col < Game::COLS; ++col) {
            SaveJsonReader::Step cell_step(json_, col);
            Cell& cell = record.cells[size_t(r * Game::COLS + col)];
            // Here x is the row and y the column, the reverse of the usual reading.
            cell.x = r;
            cell.y = col;
            fields(json_.object(row[col]), cell, SaveFormat::CELL_FIELDS);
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
    // Just the owner is dropped; the tile keeps its facility and level.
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
    // The shift turns bytes into whole megabytes for the message: 8388608 >> 20 is 8.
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
        // Nothing half-read gets out: the record is assigned only when read() returns, and
        // companies made so far are freed with it.
        return {std::nullopt, e.message};
    }
    // Runs before the settling below, so it judges a bankrupt company's figures as the file gives
    // them, not after they were zeroed.
    if (QString problem = save_state_problem(SaveState::of(*result.record)); !problem.isEmpty())
        return {std::nullopt, problem};
    settle_bankruptcies(*result.record);
    // Done last, so a refused file never costs the rebuilding of its log.
    result.record->logs = sanitise_log_html(result.record->logs);
    return result;
}
