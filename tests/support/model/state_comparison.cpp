/*
 * Compares two game states and reports the first difference as text. Each company pointer is
 * turned into its place in its own state's list, so two separate copies of a game can agree. A
 * Comparison walks the field tables of the save format and picks a same_value overload by field
 * type; the first mismatch fills `text`, and later checks then leave it alone. state_difference
 * covers the save contents, and game_difference runs it first before checking further fields of
 * Game.
 */
#include "state_comparison.h"

#include "model/game.h"
#include "save/save_fields.h"
#include "save/save_state.h"

#include <QHash>
#include <bit>

using namespace Qt::StringLiterals;

namespace {

// A reference as its place in the list: -1 for none, -2 for a company outside the list.
using Index = QHash<const Company*, int>;

Index index_of_list(const std::vector<std::unique_ptr<Company>>& companies)
{
    Index index;
    for (size_t i = 0; i < companies.size(); ++i) {
        // insert would replace an earlier entry, so this check keeps the first place of a company
        // listed twice.
        if (!index.contains(companies[i].get()))
            index.insert(companies[i].get(), int(i));
    }
    return index;
}

int place(const Index& index, const Company* company)
{
    return company ? index.value(company, -2) : -1;
}

QString describe(qint64 v) { return QString::number(v); }
QString describe(int v) { return QString::number(v); }
QString describe(bool v) { return v ? u"true"_s : u"false"_s; }
QString describe(const QString& v) { return u'"' + v + u'"'; }
// Seventeen significant digits tell any two different finite doubles apart, so a difference in the
// last bit still shows.
QString describe(double v) { return QString::number(v, 'g', 17); }
QString describe(TerrainType t) { return terrain_key(t); }
QString describe(const std::optional<FacilityKey>& k)
{
    return k ? facility(*k).key : u"none"_s;
}
QString describe_place(int p)
{
    return p == -1 ? u"none"_s : p == -2 ? u"a company outside the list"_s : u"companies[%1]"_s.arg(p);
}

// The indexes are kept by reference, so both must be named objects that outlive the comparison, as
// in state_difference.
class Comparison {
public:
    Comparison(const Index& expected, const Index& actual) : e_index_(expected), a_index_(actual) {}

    bool failed() const { return !text.isEmpty(); }

    // Both sides share one type, and describe must have an overload for it: sizes are cast to
    // qint64 because a size_t would match several overloads equally well.
    template <typename T>
    void same(const QString& path, const T& expected, const T& actual)
    {
        if (!failed() && !(expected == actual))
            text = u"%1: expected %2, got %3"_s.arg(path, describe(expected), describe(actual));
    }

    // Bits, not values: 0.0 and -0.0 differ here although == calls them equal, and a NaN agrees
    // with an identical NaN although == says no.
    void same_bits(const QString& path, double expected, double actual)
    {
        if (!failed() && std::bit_cast<quint64>(expected) != std::bit_cast<quint64>(actual))
            text = u"%1: expected %2, got %3"_s.arg(path, describe(expected), describe(actual));
    }

    // For example, a parent at place 3 against no parent gives 3 and -1, reported as "expected
    // companies[3], got none".
    void same_reference(const QString& path, const Company* expected, const Company* actual)
    {
        const int e = place(e_index_, expected);
        const int a = place(a_index_, actual);
        if (!failed() && e != a)
            text = u"%1: expected %2, got %3"_s.arg(path, describe_place(e), describe_place(a));
    }

    void same_holdings(const QString& path, const Holdings& expected, const Holdings& actual)
    {
        // The size goes first: a mismatch sets `text` and stops the loop before it indexes past a
        // shorter `actual`. Entries are matched by position, so the same holdings in another order
        // differ.
        same(path + u".size"_s, qint64(expected.size()), qint64(actual.size()));
        for (qsizetype i = 0; i < expected.size() && !failed(); ++i) {
            const auto& [e_company, e_count] = expected.entries()[size_t(i)];
            const auto& [a_company, a_count] = actual.entries()[size_t(i)];
            const QString at = u"%1[%2]"_s.arg(path).arg(i);
            same_reference(at + u".company"_s, e_company, a_company);
            same(at + u".count"_s, e_count, a_count);
        }
    }

    void same_by_type(const QString& path, const ByType& expected, const ByType& actual)
    {
        for (FacilityKey key : FACILITY_KEYS) {
            const size_t i = size_t(index_of(key));
            same(path + u'.' + facility(key).key, expected[i], actual[i]);
        }
    }

    // Every saved field of a record, by its table.
    template <typename Record, typename Fields>
    void same_fields(const QString& path, const Record& e, const Record& a, const Fields& table)
    {
        // Each table entry pairs a key with a member pointer, so a field added to the table is
        // compared without a change here, provided some same_value overload fits its type.
        for_each_field(table, [&](const auto& field) {
            const QLatin1StringView key(field.key);
            same_value(path.isEmpty() ? QString(key) : path + u'.' + key, e.*field.member,
                       a.*field.member);
        });
    }

    template <typename T>
    void same_value(const QString& path, const T& expected, const T& actual)
    {
        same(path, expected, actual);
    }
    void same_value(const QString& path, double expected, double actual) { same_bits(path, expected, actual); }
    void same_value(const QString& path, const Company* expected, const Company* actual)
    {
        same_reference(path, expected, actual);
    }
    // Needed beside the const version: for a plain Company* the template would be the closer match
    // and would compare raw addresses instead of places.
    void same_value(const QString& path, Company* expected, Company* actual)
    {
        same_reference(path, expected, actual);
    }
    void same_value(const QString& path, const Holdings& expected, const Holdings& actual)
    {
        same_holdings(path, expected, actual);
    }
    void same_value(const QString& path, const ByType& expected, const ByType& actual)
    {
        same_by_type(path, expected, actual);
    }
    void same_value(const QString& path, const std::array<ResourceRecord, RESOURCE_COUNT>& expected,
                    const std::array<ResourceRecord, RESOURCE_COUNT>& actual)
    {
        for (Resource r : RESOURCES) {
            same_fields(path + u'.' + RESOURCE_KEYS[size_t(r)], expected[size_t(r)],
                        actual[size_t(r)], SaveFormat::RESOURCE_FIELDS);
        }
    }
    void same_value(const QString& path, const std::vector<YearRecord>& expected,
                    const std::vector<YearRecord>& actual)
    {
        same(path + u".size"_s, qint64(expected.size()), qint64(actual.size()));
        for (size_t h = 0; h < expected.size() && !failed(); ++h)
            same_fields(u"%1[%2]"_s.arg(path).arg(h), expected[h], actual[h], SaveFormat::YEAR_FIELDS);
    }

    void same_cells(const std::vector<Cell>& expected, const std::vector<Cell>& actual, int cols)
    {
        same(u"map.size"_s, qint64(expected.size()), qint64(actual.size()));
        for (size_t i = 0; i < expected.size() && !failed(); ++i) {
            const Cell& e = expected[i];
            const Cell& a = actual[i];
            // Splits the flat index into row and column: with 10 columns, i = 23 reads map[2][3].
            const QString path = u"map[%1][%2]"_s.arg(i / size_t(cols)).arg(i % size_t(cols));
            same(path + u".x"_s, e.x, a.x);
            same(path + u".y"_s, e.y, a.y);
            same_fields(path, e, a, SaveFormat::CELL_FIELDS);
        }
    }

    QString text;

private:
    const Index& e_index_;
    const Index& a_index_;
};

} // namespace

QString state_difference(const SaveState& expected, const SaveState& actual)
{
    // Checked before any dereference; it counts as a difference even when both states lack the
    // same part.
    if (!expected.companies || !actual.companies || !expected.cells || !actual.cells)
        return u"a state without companies or cells"_s;
    const Index e_index = index_of_list(*expected.companies);
    const Index a_index = index_of_list(*actual.companies);
    Comparison cmp(e_index, a_index);
    cmp.same_fields(QString(), expected, actual, SaveFormat::ROOT_FIELDS);
    cmp.same(u"companies.size"_s, qint64(expected.companies->size()), qint64(actual.companies->size()));
    cmp.same_reference(u"player_company"_s, expected.player, actual.player);
    // Relies on the size check above: a mismatch there has already set `text`, so inside the loop
    // both lists have the same length.
    for (size_t i = 0; i < expected.companies->size() && !cmp.failed(); ++i) {
        cmp.same_fields(u"companies[%1]"_s.arg(i), *(*expected.companies)[i],
                        *(*actual.companies)[i], SaveFormat::COMPANY_FIELDS);
    }
    cmp.same_cells(*expected.cells, *actual.cells, Game::COLS);
    if (expected.logs && actual.logs)
        cmp.same(u"logs"_s, *expected.logs, *actual.logs);
    return cmp.text;
}

QString game_difference(const Game& expected, const Game& actual)
{
    if (QString d = state_difference(SaveState::of(expected), SaveState::of(actual)); !d.isEmpty())
        return d;
    // No company reference is compared below, so an empty index will do for both sides.
    const Index none;
    Comparison cmp(none, none);
    cmp.same(u"player_name"_s, expected.player_name, actual.player_name);
    cmp.same(u"start_cash"_s, expected.start_cash, actual.start_cash);
    for (size_t r = 0; r < expected.base_prices.size(); ++r)
        cmp.same(u"base_prices."_s + RESOURCE_KEYS[r], expected.base_prices[r], actual.base_prices[r]);
    cmp.same(u"victory_flags.assets"_s, expected.victory_flags.assets, actual.victory_flags.assets);
    cmp.same(u"victory_flags.monopoly"_s, expected.victory_flags.monopoly,
             actual.victory_flags.monopoly);
    cmp.same(u"victory_flags.industry"_s, expected.victory_flags.industry,
             actual.victory_flags.industry);
    cmp.same(u"is_perfect_clear"_s, expected.is_perfect_clear, actual.is_perfect_clear);
    return cmp.text;
}
