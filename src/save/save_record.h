#pragma once

#include "model/cell.h"
#include "model/company.h"

#include <QString>
#include <memory>
#include <vector>

// A save file decoded and checked, not yet applied to any game. Its companies refer to one
// another and its cells to their owners by pointers into `companies`.
struct SaveRecord {
    int year = 0;
    int month = 0;
    double economy = 1.0;
    int player_idx = 0;
    std::vector<std::unique_ptr<Company>> companies;
    Company* player = nullptr;
    std::vector<Cell> cells; // rows * cols, row-major; x and y set
    QString logs;            // the message log, already made safe to show as rich text
};
