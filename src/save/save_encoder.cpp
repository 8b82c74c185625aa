#include "save/save_encoder.h"

#include "model/game.h"
#include "save/json_text_writer.h"
#include "save/log_html_sanitiser.h"
#include "save/save_fields.h"
#include "save/save_limits.h"
#include "save/save_state.h"
#include "save/save_state_check.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace {

using Index = QHash<const Company*, int>;

// Writes records by their field tables; one overload per kind of saved value.
class RecordWriter {
public:
    RecordWriter(JsonTextWriter& json, const Index& index) : json_(json), index_(index) {}

    template <typename Record, typename Fields>
    void fields(const Record& record, const Fields& table)
    {
        for_each_field(table, [&](const auto& field) {
            json_.key(field.key);
            write(record.*field.member, field.bounds);
        });
    }

    void company(const Company& c)
    {
        json_.begin_object();
        fields(c, SaveFormat::COMPANY_FIELDS);
        json_.end_object();
    }

    void cell(const Cell& cell)
    {
        json_.begin_object(true);
        fields(cell, SaveFormat::CELL_FIELDS);
        json_.end_object();
    }

private:
    void write(const QString& text, const SaveBounds&) { json_.value(text); }
    void write(bool flag, const SaveBounds&) { json_.value(flag); }
    void write(qint64 number, const SaveBounds&) { json_.value(number); }
    void write(int number, const SaveBounds&) { json_.value(number); }
    void write(double number, const SaveBounds&) { json_.value(number); }
    void write(TerrainType terrain, const SaveBounds&) { json_.value(terrain_key(terrain)); }

    void write(const std::optional<FacilityKey>& key, const SaveBounds&)
    {
        if (key)
            json_.value(facility(*key).key);
        else
            json_.null();
    }

    // An owner outside the list is saved as none.
    void write(const Company* company, const SaveBounds& bounds)
    {
        if (bounds.form == SaveForm::place)
            json_.value(company ? index_.value(company, -1) : -1);
        else if (company)
            json_.value(index_.value(company));
        else
            json_.null();
    }

    // Holdings as [company index, shares] pairs in their order.
    void write(const Holdings& holdings, const SaveBounds&)
    {
        json_.begin_array();
        for (const auto& [company, count] : holdings) {
            json_.begin_array(true);
            json_.value(index_.value(company));
            json_.value(count);
            json_.end_array();
        }
        json_.end_array();
    }

    // A facility-keyed map as a list of [key, amount] pairs in catalogue order.
    void write(const ByType& values, const SaveBounds&)
    {
        json_.begin_array();
        for (FacilityKey k : FACILITY_KEYS) {
            json_.begin_array(true);
            json_.value(facility(k).key);
            json_.value(values[size_t(index_of(k))]);
            json_.end_array();
        }
        json_.end_array();
    }

    void write(const std::array<ResourceRecord, RESOURCE_COUNT>& stats, const SaveBounds&)
    {
        json_.begin_array();
        for (Resource r : RESOURCES) {
            json_.begin_array(true);
            json_.value(RESOURCE_KEYS[size_t(r)]);
            json_.begin_object();
            fields(stats[size_t(r)], SaveFormat::RESOURCE_FIELDS);
            json_.end_object();
            json_.end_array();
        }
        json_.end_array();
    }

    void write(const std::vector<YearRecord>& history, const SaveBounds&)
    {
        json_.begin_array();
        for (const YearRecord& y : history) {
            json_.begin_object();
            fields(y, SaveFormat::YEAR_FIELDS);
            json_.end_object();
        }
        json_.end_array();
    }

    JsonTextWriter& json_;
    const Index& index_;
};

// Writes the record into `out`, calling `hand_over(out, last)` between companies and map rows
// and once at the end with `last` set; what it leaves in `out` is written on, and a false
// from it stops the record. Returns why the state cannot be saved, before a byte is written.
template <typename HandOver>
QString encode_into(const SaveState& state, QByteArray& out, qsizetype reserve, HandOver hand_over)
{
    if (QString problem = save_state_problem(state); !problem.isEmpty())
        return problem;

    Index index;
    const auto& companies = *state.companies;
    for (size_t i = 0; i < companies.size(); ++i)
        index.insert(companies[i].get(), int(i));

    const QString logs = state.logs ? sanitise_log_html(*state.logs) : QString();
    out.reserve(reserve >= 0 ? reserve
                             : qsizetype(companies.size()) * 4096 + Game::ROWS * Game::COLS * 80
                                   + logs.size() * 3 + 4096);
    JsonTextWriter json(out);
    RecordWriter writer(json, index);
    json.begin_object();
    json.key(SaveFormat::VERSION_KEY);
    json.value(SaveFormat::VERSION);
    writer.fields(state, SaveFormat::ROOT_FIELDS);
    json.key(SaveFormat::PLAYER_KEY);
    json.value(index.value(state.player));
    json.key(SaveFormat::COMPANIES_KEY);
    json.begin_array();
    for (const auto& c : companies) {
        writer.company(*c);
        if (!hand_over(out, false))
            return {};
    }
    json.end_array();
    json.key(SaveFormat::MAP_KEY);
    json.begin_array();
    for (int r = 0; r < Game::ROWS; ++r) {
        json.begin_array();
        for (int c = 0; c < Game::COLS; ++c)
            writer.cell((*state.cells)[size_t(r * Game::COLS + c)]);
        json.end_array();
        if (!hand_over(out, false))
            return {};
    }
    json.end_array();
    // The log is last: by far the longest member, it would hide the rest. It is kept as the
    // loader would show it: text, bold and colours in plain markup, shorter than the widget's
    // own export and read back without escapes.
    json.key(SaveFormat::LOGS_KEY);
    json.value(logs);
    json.end_object();
    out += '\n';
    hand_over(out, true);
    return {};
}

QString too_long()
{
    return u"セーブデータが %1 MB を超えます"_s.arg(SaveLimits::MAX_FILE_BYTES >> 20);
}

} // namespace

SaveEncoding encode_save(const SaveState& state)
{
    // One allocation of about the right size: growing a buffer of a megabyte or more by
    // doubling costs more in copies and fresh pages than writing it.
    SaveEncoding result;
    result.error =
        encode_into(state, result.bytes, -1, [](const QByteArray&, bool) { return true; });
    if (result.ok() && result.bytes.size() > SaveLimits::MAX_FILE_BYTES)
        result.error = too_long();
    if (!result.ok())
        result.bytes.clear();
    return result;
}

QString encode_save(const SaveState& state, const SaveSink& sink)
{
    QByteArray piece;
    qsizetype handed = 0;
    QString error;
    const QString problem =
        encode_into(state, piece, 2 * SAVE_PIECE_BYTES, [&](QByteArray& out, bool last) {
            if (out.size() < SAVE_PIECE_BYTES && !last)
                return true;
            handed += out.size();
            // Past the bound the record stops, and what the sink took must be thrown away.
            if (handed > SaveLimits::MAX_FILE_BYTES) {
                error = too_long();
                return false;
            }
            const bool taken = sink(out);
            out.truncate(0); // keeps its room for the next piece
            return taken;
        });
    return problem.isEmpty() ? error : problem;
}
