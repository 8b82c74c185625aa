#pragma once

#include <QPoint>
#include <QList>

// What an applied player action changed, so a page refreshes exactly that.
struct ActionChanges {
    // The player's cash, name or figures on the status line and the cards.
    bool player = false;
    // Cells whose facility, owner or level changed (x = row, y = column).
    QList<QPoint> cells;
    // Shares held or parents changed: the market chart and the cards.
    bool holdings = false;
    // A company changed colour: its buildings' frames on the whole map.
    bool colours = false;
    // A company joined the list: the card list and the industry chart.
    bool companies = false;

    // A map action: the player's cash and one cell.
    static ActionChanges of_cell(int x, int y)
    {
        ActionChanges changes;
        changes.player = true;
        changes.cells.append(QPoint(x, y));
        return changes;
    }
};
