#pragma once

#include "model/cell.h"
#include "model/company.h"

#include <QString>
#include <memory>
#include <vector>

class Game;
struct SaveRecord;

// What a save file holds, seen in place: in a running game or in a decoded record.
// Only a view: the game or record it was taken from must outlive it.
struct SaveState {
    int year = 0;
    int month = 0;
    double economy = 1.0;
    const std::vector<std::unique_ptr<Company>>* companies = nullptr;
    const Company* player = nullptr;
    const std::vector<Cell>* cells = nullptr; // rows * cols, row-major
    const QString* logs = nullptr;            // none: not compared, saved as empty

    static SaveState of(const Game& game, const QString& logs);
    static SaveState of(const Game& game);
    static SaveState of(const SaveRecord& record);
};
