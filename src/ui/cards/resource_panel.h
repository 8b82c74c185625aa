#pragma once

#include "model/money.h"

#include <QString>
#include <QWidget>

class QLabel;
class QProgressBar;

// The player's monthly balance of one resource: a coloured header, a table of production,
// consumption, net balance, unit price and trade amount, and a coverage bar.
class ResourcePanel : public QWidget {
    Q_OBJECT
public:
    ResourcePanel(const QString& resource_name, const QString& icon, const QString& color,
                  QWidget* parent = nullptr);

    void update_data(qint64 prod, qint64 cons, qint64 net, Money trade_pl, double unit_price);

    // How far production covers consumption, 0 to 100.
    static int coverage_percent(qint64 prod, qint64 cons);
    // "green", "red" or "black" by the sign of the net balance.
    static QString net_color(qint64 net);
    // "+$30,000" for a gain; "-$1,500" for a loss, and "-$0" for no trade.
    static QString trade_text(Money trade_pl);
    // "$2000.0": one decimal, no thousands separator.
    static QString unit_price_text(double unit_price);

    QString resource_name;
    QString icon;
    QString color;

    QLabel* lbl_header = nullptr;
    QLabel* lbl_detail = nullptr;
    QProgressBar* bar = nullptr;
};
