#pragma once

#include "model/money.h"

#include <QList>
#include <QWidget>

class Company;
class CompanyCard;
class Game;
class QComboBox;
class QPushButton;
class QVBoxLayout;

// The stock tab: the sort entries and the founding button above a scrolling list of
// company cards, the player's first. It shows and reports what was pressed; the page
// trades and founds.
class StockTab : public QWidget {
    Q_OBJECT
public:
    explicit StockTab(Game& game, QWidget* parent = nullptr);

    // Rebuilds the card list in the order of the chosen sort entry.
    void create_company_cards();
    // Rewrites every card from its company, in list order.
    void update_cards();
    // The founding button's tooltip, telling when the cash is below the least capital.
    void update_founding_hint();

    const QList<CompanyCard*>& company_cards() const { return company_cards_; }
    QComboBox* combo_sort() const { return combo_sort_; }
    QPushButton* btn_subsidiary() const { return btn_subsidiary_; }
    QWidget* cards_container() const { return cards_container_; }
    QVBoxLayout* cards_layout() const { return cards_layout_; }

signals:
    void buy_requested(Company* company);
    void sell_requested(Company* company);
    void founding_requested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    Game& game_;
    QComboBox* combo_sort_ = nullptr;
    QPushButton* btn_subsidiary_ = nullptr;
    QWidget* cards_container_ = nullptr;
    QVBoxLayout* cards_layout_ = nullptr;
    QList<CompanyCard*> company_cards_;
    bool cards_stale_ = false; // a month passed while the tab was out of sight
};
