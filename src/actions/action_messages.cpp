/*
 * Turns the figures in an ActionResult into the Japanese text of questions, boxes and log lines.
 * Nothing here looks at the game or changes it: an action passes its quote to a question before
 * the answer, and its applied result to the notice and log afterwards, so the fields a text uses
 * must be filled by then. Placeholders are filled by number, not by their position in the
 * sentence.
 */
#include "actions/action_messages.h"

#include "actions/buy_lot_action.h"
#include "actions/takeover_action.h"

#include "model/game_limits.h"

using namespace Qt::StringLiterals;

std::optional<Notice> refusal_notice(ActionStatus status)
{
    switch (status) {
    case ActionStatus::too_little_money:
        return Notice{NoticeKind::warning, u"資金不足"_s, u"資金が足りません。"_s};
    case ActionStatus::occupied:
        return Notice{NoticeKind::warning, u"建設不可"_s, u"既に建物があります。"_s};
    case ActionStatus::max_level:
        return Notice{NoticeKind::information, u"Info"_s,
                      u"これ以上アップグレードできません(Max Lv3)"_s};
    case ActionStatus::gone:
        return Notice{NoticeKind::warning, u"操作不可"_s,
                      u"状況が変わったため、この操作は行えません。"_s};
    case ActionStatus::target_bankrupt:
        return Notice{NoticeKind::warning, u"取引不可"_s, u"この会社は倒産しています。"_s};
    case ActionStatus::player_bankrupt:
        return Notice{NoticeKind::warning, u"操作不可"_s,
                      u"自社が倒産しているため、この操作は行えません。"_s};
    case ActionStatus::company_limit:
        return Notice{NoticeKind::warning, u"設立不可"_s,
                      u"会社の数が上限 (%1 社) に達しているため、これ以上設立できません。"_s.arg(
                          GameLimits::MAX_COMPANIES)};
    // These yield no box: done is no refusal, and run_action answers upgrade_instead with the
    // other action and price_moved with a new question. With no default label, compilers can warn
    // when a new status is left out of the switch.
    case ActionStatus::done:
    case ActionStatus::not_allowed:
    case ActionStatus::upgrade_instead:
    case ActionStatus::price_moved:
        break;
    }
    return std::nullopt;
}

Notice upgrade_question(const ActionResult& quote)
{
    return {NoticeKind::question, u"アップグレード"_s,
            u"【%1】を Lv%2 に改築しますか？\n費用: %3"_s.arg(
                quote.facility_name, QString::number(quote.level), format_money(quote.price))};
}

// The price is shown as quoted; the factor is only printed beside it and is not multiplied in
// here.
Notice takeover_question(const ActionResult& quote)
{
    return {NoticeKind::question, u"敵対的買収"_s,
            u"【%1】の物件を強制買収しますか？\n費用: %2 (%3倍価格)"_s.arg(
                quote.owner_name, format_money(quote.price),
                QString::number(TakeoverAction::PRICE_FACTOR))};
}

// %3 stands before %2 in the sentence, so the arguments follow the numbers: name, total, lot size.
// Passing them in one arg call also keeps a company name that contains "%2" from being filled in
// by a later argument.
Notice buy_question(const ActionResult& quote)
{
    return {NoticeKind::question, u"購入確認"_s,
            u"【%1】の株式を%3株購入します。\n総額: %2\n購入しますか？"_s.arg(
                quote.target_name, format_money(quote.price), QString::number(BuyLotAction::LOT))};
}

Notice sell_question(const ActionResult& quote)
{
    return {NoticeKind::question, u"売却確認"_s,
            u"【%1】の全株式(%2株)を売却しますか？\n売却益: %3\n"
            u"※売却後は他社（ライバル）となり、支配権を失います。"_s.arg(
                quote.target_name, QString::number(quote.held), format_money(quote.gain))};
}

// An ordinary lot sets neither flag and gets no box. BuyLotAction::execute sets at most one of
// them.
std::optional<Notice> purchase_notice(const ActionResult& bought)
{
    if (bought.became_subsidiary)
        return Notice{NoticeKind::information, u"M&A: 子会社化"_s,
                      u"%1 を子会社化しました！"_s.arg(bought.target_name)};
    if (bought.fully_controlled)
        return Notice{NoticeKind::information, u"M&A: 完全支配"_s,
                      u"%1 を完全子会社化しました！"_s.arg(bought.target_name)};
    return std::nullopt;
}

LogLine build_log(const ActionResult& done)
{
    return {u"建設: %1 を建設しました。(費用: %2)"_s.arg(done.facility_name, format_money(done.price)),
            u"black"_s};
}

LogLine purchase_log(const ActionResult& bought)
{
    const QString lot = u"%1 の株式を%2株購入しました。(%3, 保有 %4株)"_s.arg(
        bought.target_name, QString::number(BuyLotAction::LOT), format_money(bought.price),
        QString::number(bought.held));
    // Here arg applies to the last literal only, so the finished lot text, with its company name,
    // is not searched for placeholders again.
    if (bought.became_subsidiary)
        return {u"子会社化: "_s + lot + u" %1 は当社の子会社になりました。"_s.arg(bought.target_name),
                u"blue"_s};
    if (bought.fully_controlled)
        return {u"完全子会社化: "_s + lot + u" 全株式を保有しました。"_s, u"blue"_s};
    return {u"株式購入: "_s + lot, u"black"_s};
}

LogLine upgrade_log(const ActionResult& done)
{
    return {u"改築: %1 を Lv%2 にしました。"_s.arg(done.facility_name, QString::number(done.level)),
            u"green"_s};
}

LogLine takeover_log(const ActionResult& done)
{
    return {u"買収: %1 の物件を乗っ取りました！"_s.arg(done.owner_name), u"blue"_s};
}

LogLine sale_log(const ActionResult& done)
{
    return {u"売却: %1 を売却しました。(+%2)"_s.arg(done.target_name, format_money(done.gain)),
            u"orange"_s};
}

LogLine founding_log(const ActionResult& done)
{
    return {u"新会社 %1 を設立しました。"_s.arg(done.target_name), u"blue"_s};
}
