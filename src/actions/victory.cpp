/*
 * Judges the player's standing against a table of conditions, each pairing a flag with a test and
 * an indicator. The helpers at the top compute figures from the game; the paired functions turn
 * them into strip text or an announcement. progress only reads the game, while check also raises
 * flags in it, so a condition is announced once.
 */
#include "actions/victory.h"

#include "model/game.h"

using namespace Qt::StringLiterals;

namespace victory {

namespace {
// Adds up this year's sales over the facility types of one industry. The sales array is indexed by
// index_of(key), so it needs a slot for each entry of FACILITY_KEYS.
Money industry_sales(const Company& company, const QString& industry)
{
    Money sum = 0;
    for (FacilityKey key : FACILITY_KEYS) {
        if (facility(key).industry == industry)
            sum += company.current_year_sales_by_type[size_t(index_of(key))];
    }
    return sum;
}

bool industry_judged(const Game& game)
{
    return game.year >= START_YEAR + VICTORY_YEAR_MIN;
}
}

QStringList led_industries(const Game& game)
{
    const Company* player = game.player_company;
    QStringList led;
    for (const QString& industry : industries_by_appearance()) {
        const Money own = industry_sales(*player, industry);
        // Without this, an industry in which nobody sold anything would count as led, since no
        // rival is above 0.
        if (own <= 0)
            continue;
        bool beaten = false;
        for (const auto& other : game.companies) {
            // Bankrupt rivals are passed over, but the player's subsidiaries still compete here
            // and can take the lead away.
            if (other.get() == player || other->is_player || other->is_bankrupt)
                continue;
            // Strictly greater: with own sales of 500, a rival at 500 leaves the player leading
            // and one at 501 does not.
            if (industry_sales(*other, industry) > own) {
                beaten = true;
                break;
            }
        }
        if (!beaten)
            led << industry;
    }
    return led;
}

int independent_count(const Game& game)
{
    int count = 0;
    for (const auto& c : game.companies) {
        // A company held by some other company still counts; only the player as parent takes it
        // out.
        if (!c->is_player && !c->is_bankrupt && c->parent_company != game.player_company)
            ++count;
    }
    return count;
}

int building_count(const Game& game)
{
    int count = 0;
    for (const Cell& cell : game.cells()) {
        if (cell.has_facility() && cell.owner == game.player_company)
            ++count;
    }
    return count;
}

QList<Company*> subsidiaries(const Game& game)
{
    // The pointers are borrowed: the game's company list goes on owning the companies.
    QList<Company*> out;
    for (const auto& c : game.companies) {
        if (c->parent_company == game.player_company)
            out << c.get();
    }
    return out;
}

namespace {
Indicator assets_indicator(const Game& game)
{
    const Money assets = game.player_company->total_assets;
    return {u"💰 総資産: %1 / $1B"_s.arg(format_money(assets)),
            assets >= VICTORY_ASSET_GOAL ? Tone::reached : Tone::plain};
}

std::optional<QString> assets_met(const Game& game)
{
    const Money assets = game.player_company->total_assets;
    if (assets < VICTORY_ASSET_GOAL)
        return std::nullopt;
    return u"総資産 %1 を達成しました！\n世界有数の巨大企業へと成長しました。"_s.arg(
        format_money(assets));
}

Indicator monopoly_indicator(const Game& game)
{
    const int independents = independent_count(game);
    return {u"⚔️ 独立企業: %1社"_s.arg(independents),
            independents == 0 ? Tone::reached : Tone::plain};
}

std::optional<QString> monopoly_met(const Game& game)
{
    if (independent_count(game) != 0)
        return std::nullopt;
    return u"全企業を完全制覇しました！\nこの地域の経済は完全にあなたのものです。"_s;
}

Indicator industry_indicator(const Game& game)
{
    // Uses the same year test as industry_met, so the strip shows no leader before one can be
    // announced.
    if (!industry_judged(game))
        return {u"👑 産業首位: (10年後に判定)"_s, Tone::pending};
    const QStringList led = led_industries(game);
    if (led.isEmpty())
        return {u"👑 産業首位: なし"_s, Tone::plain};
    return {u"👑 産業首位: "_s + led.join(u','), Tone::reached};
}

std::optional<QString> industry_met(const Game& game)
{
    if (!industry_judged(game))
        return std::nullopt;
    const QStringList led = led_industries(game);
    if (led.isEmpty())
        return std::nullopt;
    return u"%1 業界で売上シェアNo.1を達成しました！\n業界のリーダーとしての地位を確立しました。"_s
        .arg(led.join(u','));
}
} // namespace

const std::vector<Condition>& conditions()
{
    // Built on the first call and shared afterwards. The row order matters: it sets the order of
    // the strip and which title is left when several conditions are met at once.
    static const std::vector<Condition> table = {
        {&VictoryFlags::assets, u"達成: 資産王"_s, assets_met, assets_indicator},
        {&VictoryFlags::monopoly, u"達成: 支配者"_s, monopoly_met, monopoly_indicator},
        {&VictoryFlags::industry, u"達成: 業界のドン"_s, industry_met, industry_indicator},
    };
    return table;
}

std::vector<Indicator> progress(const Game& game)
{
    std::vector<Indicator> strip;
    for (const Condition& condition : conditions())
        strip.push_back(condition.indicator(game));
    return strip;
}

Announcement check(Game& game)
{
    Announcement a;
    if (game.player_company->is_bankrupt)
        return a;

    bool all = true;
    for (const Condition& condition : conditions()) {
        // A reference into the game's own flags, reached through the member pointer, so setting it
        // below changes the game. A raised flag is not tested again: falling back under the asset
        // goal later does not undo it.
        bool& flag = game.victory_flags.*condition.flag;
        if (!flag) {
            if (const std::optional<QString> message = condition.met(game)) {
                flag = true;
                a.any = true;
                a.title = condition.title;
                a.message = *message;
            }
        }
        // Read after the flag may have been raised, so this month's successes count. With two
        // flags set earlier and the third raised now, all stays true.
        all = all && flag;
    }
    // Needs a flag raised in this very call; the perfect clear then replaces the title and message
    // set in the loop.
    if (a.any && all && !game.is_perfect_clear) {
        game.is_perfect_clear = true;
        a.title = u"完全制覇！！"_s;
        a.message = u"すべての勝利条件を達成しました！\nあなたは伝説の経営者です。"_s;
    }
    return a;
}

QString announcement_text(const Announcement& announcement)
{
    return announcement.message + u"\n\nおめでとうございます！\nどうしますか？"_s;
}

} // namespace victory
