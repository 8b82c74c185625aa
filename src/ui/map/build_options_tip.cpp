/*
 * Builds an empty tile's tooltip as lines of text: the terrain's name, then either the facilities
 * the game allows at this position or one line saying there are none.
 */
#include "ui/map/build_options_tip.h"

#include "model/game.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString build_options_tip(const Game& game, int x, int y)
{
    QStringList lines = {terrain_info(game.cell(x, y).terrain).name};
    // Gathered apart from the other lines, because the heading depends on whether anything was
    // found.
    QStringList options;
    for (FacilityKey key : FACILITY_KEYS) {
        if (!game.can_place(key, x, y))
            continue;
        const FacilityRecord& record = facility(key);
        options << u"%1 %2 (%3): 月 %4"_s.arg(record.icon, record.name, format_money(record.cost),
                                              format_money(game.month_result_of(key)));
    }
    if (options.isEmpty()) {
        lines << u"ここに建設できる施設はありません"_s;
    } else {
        lines << u"建設できる施設 (建設費): 今の景気と市場価格での1か月の収支"_s;
        lines << options;
        lines << u"※資源の不足分は市場価格の1.5倍で買い、余りは半値で売ります"_s;
    }
    return lines.join(u'\n');
}
