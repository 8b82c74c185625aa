#include "save/save_state_check.h"

#include "model/company_name.h"
#include "model/game.h"
#include "save/quoted_excerpt.h"
#include "save/save_fields.h"
#include "save/save_limits.h"
#include "save/save_state.h"

#include <QHash>
#include <QLocale>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using Index = QHash<const Company*, int>;

QString company_path(int i)
{
    return u"companies[%1]"_s.arg(i);
}

// Colours go into style sheets and rich text, so only "#rgb" and "#rrggbb" are taken.
bool color_ok(const QString& color)
{
    if (color.size() != 4 && color.size() != 7)
        return false;
    if (color[0] != u'#')
        return false;
    for (qsizetype i = 1; i < color.size(); ++i) {
        const char16_t c = color[i].unicode();
        const bool hex = (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') ||
                         (c >= u'A' && c <= u'F');
        if (!hex)
            return false;
    }
    return true;
}

// The bounds the field tables give whole numbers, with the reason named by the value's kind.
// The place is formed only for a value out of bounds: a whole game is checked on every save.
template <typename Where>
QString bounds_problem(const Where& where, qint64 value, const SaveBounds& bounds)
{
    if (bounds.form == SaveForm::place || (value >= bounds.lo && value <= bounds.hi))
        return {};
    switch (bounds.form) {
    case SaveForm::amount:
        return u"%1: 金額 %2 が範囲外です (±%3 まで)"_s.arg(where(), format_money(value),
                                                         format_money(bounds.hi));
    case SaveForm::price:
        return u"%1: 株価 %2 が %3 から %4 の範囲外です"_s.arg(where(), format_money(value))
            .arg(bounds.lo)
            .arg(format_money(bounds.hi));
    default:
        if (bounds.lo == bounds.hi)
            return u"%1: %2 は %3 でなければなりません"_s.arg(where()).arg(value).arg(bounds.lo);
        return u"%1: %2 は %3 から %4 の範囲外です"_s.arg(where()).arg(value).arg(bounds.lo).arg(bounds.hi);
    }
}

template <typename Where>
QString value_problem(const Where& where, qint64 value, const SaveBounds& bounds)
{
    return bounds_problem(where, value, bounds);
}

template <typename Where>
QString value_problem(const Where& where, int value, const SaveBounds& bounds)
{
    return bounds_problem(where, value, bounds);
}

// By-kind tallies are amounts, named by the kind.
template <typename Where>
QString value_problem(const Where& where, const ByType& values, const SaveBounds&)
{
    for (FacilityKey key : FACILITY_KEYS) {
        const auto at = [&] { return where() + u'.' + facility(key).key; };
        if (QString p = bounds_problem(at, values[size_t(index_of(key))], SaveFormat::AMOUNT); !p.isEmpty())
            return p;
    }
    return {};
}

template <typename Where>
QString value_problem(const Where& where, const std::array<ResourceRecord, RESOURCE_COUNT>& stats,
                      const SaveBounds&);
template <typename Where>
QString value_problem(const Where& where, const std::vector<YearRecord>& history, const SaveBounds&);

// Texts, flags, references and holdings have no bounds of their own; the checks below look
// at them with the rest of the record.
template <typename Where, typename T>
QString value_problem(const Where&, const T&, const SaveBounds&)
{
    return {};
}

// The first value of `record` outside its table's bounds, at `where()` + its key.
template <typename Where, typename Record, typename Fields>
QString fields_problem(const Where& where, const Record& record, const Fields& table)
{
    QString problem;
    for_each_field(table, [&](const auto& field) {
        if (!problem.isEmpty())
            return;
        const auto at = [&] {
            const QString base = where();
            const QLatin1StringView key(field.key);
            return base.isEmpty() ? QString(key) : base + u'.' + key;
        };
        problem = value_problem(at, record.*field.member, field.bounds);
    });
    return problem;
}

template <typename Where>
QString value_problem(const Where& where, const std::array<ResourceRecord, RESOURCE_COUNT>& stats,
                      const SaveBounds&)
{
    for (Resource r : RESOURCES) {
        const auto at = [&] { return where() + u'.' + RESOURCE_KEYS[size_t(r)]; };
        if (QString p = fields_problem(at, stats[size_t(r)], SaveFormat::RESOURCE_FIELDS); !p.isEmpty())
            return p;
    }
    return {};
}

template <typename Where>
QString value_problem(const Where& where, const std::vector<YearRecord>& history, const SaveBounds&)
{
    if (history.size() > size_t(Company::HISTORY_YEARS))
        return u"%1: %2 年分あります (最大 %3 年)"_s.arg(where())
            .arg(history.size())
            .arg(Company::HISTORY_YEARS);
    for (size_t h = 0; h < history.size(); ++h) {
        const auto at = [&] { return u"%1[%2]"_s.arg(where()).arg(h); };
        if (QString p = fields_problem(at, history[h], SaveFormat::YEAR_FIELDS); !p.isEmpty())
            return p;
    }
    return {};
}

// One side of a company's holdings. Only other companies' shares are held, and of one
// company no more than its 1,000 shares in all: with that, a holder's stock assets stay an
// amount whatever the prices.
QString holdings_problem(const QString& path, const Company& self, const Holdings& holdings,
                         const Index& index, bool own_shares)
{
    Index seen;
    qint64 total = 0;
    for (const auto& [other, count] : holdings) {
        if (!index.contains(other))
            return u"%1: 一覧にない会社を指しています"_s.arg(path);
        if (other == &self)
            return u"%1: 自社の株を保有しています"_s.arg(path);
        const int at = index.value(other);
        if (seen.contains(other))
            return u"%1: %2 が二度記載されています"_s.arg(path, company_path(at));
        seen.insert(other, at);
        if (count < 0 || count > Company::SHARES)
            return u"%1: %2 の株数 %3 が 0 から %4 の範囲外です"_s.arg(path, company_path(at))
                .arg(count)
                .arg(Company::SHARES);
        total += count;
    }
    if (own_shares && total > Company::SHARES)
        return u"%1: 保有されている株数の合計 %2 が %3 株を超えます"_s.arg(path).arg(total).arg(
            Company::SHARES);
    return {};
}

// Only a bankrupt company's name may carry the mark beyond the length a player can give: any
// other name gains the mark when its company goes bankrupt, and must still be saveable then.
QString name_problem(const QString& path, const Company& c)
{
    if (CompanyName::has_unprintable(c.name))
        return u"%1.name: 社名に制御文字か不完全な文字があります (%2)"_s.arg(path, quoted_excerpt(c.name));
    const bool marked = c.is_bankrupt && c.name.endsWith(QStringView(Company::BANKRUPT_MARK));
    const int max_length = marked ? Company::MAX_CARRIED_NAME_LENGTH : Company::MAX_NAME_LENGTH;
    const int max_units = marked ? Company::MAX_CARRIED_NAME_UNITS : CompanyName::MAX_UNITS;
    // The message names the length, never a name of a megabyte; characters are counted only
    // in a name of a bounded size.
    if (c.name.size() > max_units)
        return u"%1.name: 社名が UTF-16 で %2 単位あります (最大 %3 文字、%4 単位)"_s.arg(path)
            .arg(c.name.size())
            .arg(max_length)
            .arg(max_units);
    if (const int length = CompanyName::length(c.name); length > max_length)
        return u"%1.name: 社名が %2 文字あります (最大 %3 文字)"_s.arg(path).arg(length).arg(max_length);
    return {};
}

QString company_problem(const Company& c, int i, const Index& index)
{
    const QString path = company_path(i);
    if (QString p = name_problem(path, c); !p.isEmpty())
        return p;
    if (!color_ok(c.color))
        return u"%1.color: 色 %2 は #rgb か #rrggbb ではありません"_s.arg(path, quoted_excerpt(c.color));
    if (QString p = fields_problem([&] { return path; }, c, SaveFormat::COMPANY_FIELDS); !p.isEmpty())
        return p;

    if (c.parent_company) {
        if (!index.contains(c.parent_company))
            return u"%1.parent_company: 一覧にない会社を指しています"_s.arg(path);
        if (c.parent_company == &c)
            return u"%1.parent_company: 自分自身を親会社にしています"_s.arg(path);
    }
    if (QString p = holdings_problem(path + u".owned_shares"_s, c, c.owned_shares, index, true);
        !p.isEmpty())
        return p;
    if (QString p = holdings_problem(path + u".portfolio"_s, c, c.portfolio, index, false);
        !p.isEmpty())
        return p;

    // A company still solvent has one red month to go; the month that reaches the bound
    // bankrupts it, and a bankrupt company counts no further.
    const int max_count = c.is_bankrupt ? SaveLimits::MAX_BANKRUPTCY_COUNT
                                        : SaveLimits::MAX_BANKRUPTCY_COUNT - 1;
    if (c.bankruptcy_count < 0 || c.bankruptcy_count > max_count)
        return u"%1.bankruptcy_count: %2 は 0 から %3 の範囲外です"_s.arg(path)
            .arg(c.bankruptcy_count)
            .arg(max_count);

    return {};
}

// While a holding lasts both ledgers carry the same count; an ended holding leaves 0 in the
// target's owned_shares and nothing in the holder's portfolio. Each target's two sides are
// laid side by side in a table by holder, so even a file full of holdings is one pass.
QString agreement_problem(const std::vector<std::unique_ptr<Company>>& companies, const Index& index)
{
    const size_t n = companies.size();
    // For each target, the (holder, count) entries the holders' portfolios claim.
    std::vector<std::vector<std::pair<int, int>>> claimed(n);
    for (size_t h = 0; h < n; ++h) {
        for (const auto& [target, count] : companies[h]->portfolio)
            claimed[size_t(index.value(target))].push_back({int(h), count});
    }
    constexpr int NONE = -1; // share counts are never negative here
    std::vector<int> owned(n, NONE);
    std::vector<int> held(n, NONE);
    for (size_t t = 0; t < n; ++t) {
        const Company* target = companies[t].get();
        for (const auto& [holder, count] : target->owned_shares)
            owned[size_t(index.value(holder))] = count;
        for (const auto& [h, count] : claimed[t])
            held[size_t(h)] = count;

        QString problem;
        for (const auto& [h, count] : claimed[t]) {
            if (owned[size_t(h)] != count) {
                problem = u"%1.portfolio: %2 の %3 株が %2.owned_shares と一致しません"_s
                              .arg(company_path(h), company_path(int(t)))
                              .arg(count);
                break;
            }
        }
        for (const auto& [holder, count] : target->owned_shares) {
            const int h = index.value(holder);
            if (problem.isEmpty() && count != 0 && held[size_t(h)] != count)
                problem = u"%1.owned_shares: %2 の %3 株が %2.portfolio と一致しません"_s
                              .arg(company_path(int(t)), company_path(h))
                              .arg(count);
            owned[size_t(h)] = NONE;
        }
        for (const auto& [h, count] : claimed[t])
            held[size_t(h)] = NONE;
        if (!problem.isEmpty())
            return problem;
    }
    return {};
}

QString cells_problem(const std::vector<Cell>& cells)
{
    if (cells.size() != size_t(Game::ROWS * Game::COLS))
        return u"map: マスの数が %1 ではありません"_s.arg(Game::ROWS * Game::COLS);
    for (size_t i = 0; i < cells.size(); ++i) {
        const auto at = [i] { return u"map[%1][%2]"_s.arg(i / Game::COLS).arg(i % Game::COLS); };
        if (QString p = fields_problem(at, cells[i], SaveFormat::CELL_FIELDS); !p.isEmpty())
            return p;
    }
    return {};
}

} // namespace

QString save_state_problem(const SaveState& state)
{
    if (QString p = fields_problem([] { return QString(); }, state, SaveFormat::ROOT_FIELDS); !p.isEmpty())
        return p;
    if (!std::isfinite(state.economy) || state.economy < SaveLimits::MIN_ECONOMY ||
        state.economy > SaveLimits::MAX_ECONOMY) {
        // Every digit the value needs: 0.7999999999999999 must not read as 0.8.
        const auto shortest = [](double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); };
        return u"economy: 景気係数 %1 は %2 から %3 の範囲外です"_s.arg(
            shortest(state.economy), shortest(SaveLimits::MIN_ECONOMY), shortest(SaveLimits::MAX_ECONOMY));
    }

    if (!state.companies || !state.cells)
        return u"セーブデータが不完全です"_s;
    const auto& companies = *state.companies;
    if (companies.empty() || companies.size() > size_t(SaveLimits::MAX_COMPANIES))
        return u"companies: 会社の数 %1 は 1 から %2 の範囲外です"_s.arg(companies.size()).arg(
            SaveLimits::MAX_COMPANIES);

    Index index;
    int players = 0;
    for (size_t i = 0; i < companies.size(); ++i) {
        const Company* c = companies[i].get();
        if (!c)
            return u"%1: 会社がありません"_s.arg(company_path(int(i)));
        if (index.contains(c))
            return u"%1: %2 と同じ会社です"_s.arg(company_path(int(i)), company_path(index.value(c)));
        index.insert(c, int(i));
        players += c->is_player ? 1 : 0;
    }
    if (!state.player || !index.contains(state.player))
        return u"player_idx: プレイヤーの会社が一覧にありません"_s;
    if (!state.player->is_player)
        return u"player_idx: %1 は is_player ではありません"_s.arg(
            company_path(index.value(state.player)));
    if (players != 1)
        return u"companies: is_player の会社が %1 社あります (1 社でなければなりません)"_s.arg(players);

    for (size_t i = 0; i < companies.size(); ++i) {
        if (QString p = company_problem(*companies[i], int(i), index); !p.isEmpty())
            return p;
    }
    if (QString p = agreement_problem(companies, index); !p.isEmpty())
        return p;
    return cells_problem(*state.cells);
}
