#pragma once

#include <QFrame>

class Company;
class QLabel;
class QPushButton;

// One company of the stock tab: colour, name, industry, share price and its change,
// report comment, figures, the player's holding and the buy / sell buttons.
class CompanyCard : public QFrame {
    Q_OBJECT
public:
    enum class State { none, player, bankrupt, subsidiary, normal };

    CompanyCard(Company* company, Company* player_company, QWidget* parent = nullptr);

    // Rewrites every changing part from the company; the frame is restyled only when the
    // card's state changes.
    void update_display();

    Company* company() const { return company_; }
    State last_state() const { return last_state_; }

signals:
    // The card's buttons, pressed; the page asks and acts.
    void buy_requested(Company* company);
    void sell_requested(Company* company);

private:
    void build_header();
    void build_data_frame();
    void build_footer();
    State current_state() const;
    void update_footer(int held);

    Company* company_;
    Company* player_company_;
    State last_state_ = State::none;

    QLabel* lbl_color = nullptr;
    QLabel* lbl_name = nullptr;
    QLabel* lbl_industry = nullptr;
    QLabel* lbl_stock = nullptr;
    QLabel* lbl_comment = nullptr;
    QLabel* val_assets = nullptr;
    QLabel* val_sales = nullptr;
    QLabel* val_profit = nullptr;
    QLabel* val_cost = nullptr;
    QLabel* lbl_ratio = nullptr;
    QPushButton* btn_sell = nullptr;
    QPushButton* btn_buy = nullptr;
};
