#pragma once

class QBoxLayout;
class QVBoxLayout;
class QWidget;

// A scrolling column for the charts of one tab, added to `into`: on a short screen the
// charts keep the height their labels need and the tab scrolls instead of squeezing them.
QVBoxLayout* add_chart_column(QBoxLayout* into, QWidget* parent);
