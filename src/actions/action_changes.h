#pragma once

#include <QPoint>
#include <QList>

// What an applied player action changed beyond the figures a page refreshes after every
// action (status line, cards, the chart on show), so it redraws only that much more.
struct ActionChanges {
    // Cells whose facility, owner or level changed (x = row, y = column).
    QList<QPoint> cells;
    // A company changed colour: its buildings' frames on the whole map.
    bool colours = false;
    // A company joined the list: the card list and the industry chart.
    bool companies = false;

    // A map action: one cell.
    static ActionChanges of_cell(int x, int y)
    {
        ActionChanges changes;
        changes.cells.append(QPoint(x, y));
        return changes;
    }
};
