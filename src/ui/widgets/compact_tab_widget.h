#pragma once

#include "ui/widgets/compact_tab_bar.h"

#include <QTabWidget>

// A tab widget with a CompactTabBar (Qt lets only a subclass choose the bar).
class CompactTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit CompactTabWidget(QWidget* parent = nullptr) : QTabWidget(parent)
    {
        setTabBar(new CompactTabBar(this));
    }
};
