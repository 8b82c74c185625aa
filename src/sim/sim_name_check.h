#pragma once

#include <QString>

// Why `name` (from --name or a script) cannot be a company name: too long in characters or
// code units, or holding a control character or half a character. Empty when it can.
QString sim_name_problem(const QString& name);
