/*
 * Judges the three goals of the game: assets, no independent rivals left, and leadership of an
 * industry. progress and check use the same tests but differ in memory: progress describes the
 * state as it stands now, while check records goals in game.victory_flags, so a goal once
 * announced is not announced again while its flag stays set. Both read through
 * game.player_company, which must be set.
 */
#include "rules/victory.h"

#include "model/game.h"

using namespace Qt::StringLiterals;

namespace victory {

namespace {
// Adds up this year's sales over the facility types that belong to the industry.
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
        // Without this an industry nobody sells in would count as led, since no rival exceeds 0.
        if (own <= 0)
            continue;
        bool beaten = false;
        for (const auto& other : game.companies) {
            // Subsidiaries of the player are not skipped, so they compete with their parent here.
            if (other.get() == player || other->is_player || other->is_bankrupt)
                continue;
            // Strictly more is needed to beat the player: 500 against 500 still leads.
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
        // Only a direct parent counts: a company held by one of the player's subsidiaries is still
        // independent here.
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
    QList<Company*> out;
    for (const auto& c : game.companies) {
        // The pointers stay owned by game.companies and must not outlive their entries there.
        if (c->parent_company == game.player_company)
            out << c.get();
    }
    return out;
}

Progress progress(const Game& game)
{
    Progress p;
    const Money assets = game.player_company->total_assets;
    p.assets_text = u"💰 総資産: %1 / $1B"_s.arg(format_money(assets));
    p.assets_tone = assets >= VICTORY_ASSET_GOAL ? Tone::reached : Tone::plain;

    const int independents = independent_count(game);
    p.monopoly_text = u"⚔️ 独立企業: %1社"_s.arg(independents);
    p.monopoly_tone = independents == 0 ? Tone::reached : Tone::plain;

    // Before the judging year no leader is named, even if the player is ahead.
    if (!industry_judged(game)) {
        p.industry_text = u"👑 産業首位: (10年後に判定)"_s;
        p.industry_tone = Tone::pending;
    } else {
        const QStringList led = led_industries(game);
        if (led.isEmpty()) {
            p.industry_text = u"👑 産業首位: なし"_s;
            p.industry_tone = Tone::plain;
        } else {
            p.industry_text = u"👑 産業首位: "_s + led.join(u',');
            p.industry_tone = Tone::reached;
        }
    }
    return p;
}

Announcement check(Game& game)
{
    Announcement a;
    const Company* player = game.player_company;
    if (player->is_bankrupt)
        return a;

    if (!game.victory_flags.assets && player->total_assets >= VICTORY_ASSET_GOAL) {
        game.victory_flags.assets = true;
        a.any = true;
        a.title = u"達成: 資産王"_s;
        a.message = u"総資産 %1 を達成しました！\n世界有数の巨大企業へと成長しました。"_s.arg(
            format_money(player->total_assets));
    }
    // Each block overwrites title and message: with assets and monopoly reached together, both
    // flags are set but only this text remains.
    if (!game.victory_flags.monopoly && independent_count(game) == 0) {
        game.victory_flags.monopoly = true;
        a.any = true;
        a.title = u"達成: 支配者"_s;
        a.message = u"全企業を完全制覇しました！\nこの地域の経済は完全にあなたのものです。"_s;
    }
    if (!game.victory_flags.industry && industry_judged(game)) {
        const QStringList led = led_industries(game);
        if (!led.isEmpty()) {
            game.victory_flags.industry = true;
            a.any = true;
            a.title = u"達成: 業界のドン"_s;
            a.message =
                u"%1 業界で売上シェアNo.1を達成しました！\n業界のリーダーとしての地位を確立しました。"_s
                    .arg(led.join(u','));
        }
    }
    if (!a.any)
        return a;

    const VictoryFlags& f = game.victory_flags;
    // Runs only in a call that set a flag, and its text replaces that goal's own.
    if (f.assets && f.monopoly && f.industry && !game.is_perfect_clear) {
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
