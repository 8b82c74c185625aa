#pragma once

#include <QString>

// An amount as a chart axis writes it, in the Japanese units a reader takes in at a glance:
// "9,500", "5,000万", "1.5億", "1,200億", "1兆". `step` is the distance between neighbouring
// ticks: the figure keeps as many decimals as it takes to tell them apart, and no trailing
// zeros.
QString compact_amount(double value, double step = 1);
