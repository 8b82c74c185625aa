#include "ui/cards/stock_tab.h"

#include "actions/found_subsidiary_action.h"
#include "model/game.h"
#include "stats/card_order.h"
#include "ui/cards/company_card.h"
#include "ui/widgets/game_palette.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

StockTab::StockTab(Game& game, QWidget* parent) : QWidget(parent), game_(game)
{
    auto* layout = new QVBoxLayout(this);

    auto* header = new QHBoxLayout;
    header->addWidget(new QLabel(u"並び替え:"_s, this));
    combo_sort_ = new QComboBox(this);
    combo_sort_->addItems({u"名前順"_s, u"株価 高い順"_s, u"株価 低い順"_s, u"上昇率 高い順"_s,
                           u"上昇率 低い順"_s});
    // Connected after the entries are in, so filling the box sorts nothing.
    connect(combo_sort_, &QComboBox::currentIndexChanged, this, [this] { create_company_cards(); });
    header->addWidget(combo_sort_);
    header->addStretch();
    btn_subsidiary_ = new QPushButton(u"✨ 子会社設立"_s, this);
    // Its tooltip keeps the page's tooltip look, not the button's white on green.
    btn_subsidiary_->setStyleSheet(
        u"QPushButton { background-color: #4caf50; color: white; font-weight: bold; }"_s
        + game_tooltip_rule());
    connect(btn_subsidiary_, &QPushButton::clicked, this, &StockTab::founding_requested);
    header->addWidget(btn_subsidiary_);
    layout->addLayout(header);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cards_container_ = new QWidget;
    cards_layout_ = new QVBoxLayout(cards_container_);
    cards_layout_->setContentsMargins(0, 0, 0, 0);
    cards_layout_->setSpacing(10);
    cards_layout_->addStretch();
    scroll->setWidget(cards_container_);
    layout->addWidget(scroll);

    create_company_cards();
}

void StockTab::create_company_cards()
{
    // Every card goes; the trailing stretch stays.
    for (int i = cards_layout_->count() - 1; i >= 0; --i) {
        if (!cards_layout_->itemAt(i)->widget())
            continue;
        QLayoutItem* item = cards_layout_->takeAt(i);
        delete item->widget();
        delete item;
    }
    company_cards_.clear();

    const std::vector<Company*> order =
        card_order(game_.companies, game_.player_company, combo_sort_->currentText());
    for (Company* company : order) {
        auto* card = new CompanyCard(company, game_.player_company, cards_container_);
        connect(card, &CompanyCard::buy_requested, this, &StockTab::buy_requested);
        connect(card, &CompanyCard::sell_requested, this, &StockTab::sell_requested);
        cards_layout_->insertWidget(int(company_cards_.size()), card);
        company_cards_.append(card);
    }
}

void StockTab::update_cards()
{
    // Cards out of sight wait until the tab is shown: at x10 a month would otherwise
    // rewrite sixty cards nobody sees. A page not on screen (tests, start-up) still writes.
    if (!isVisible() && window()->isVisible()) {
        cards_stale_ = true;
        return;
    }
    cards_stale_ = false;
    for (CompanyCard* card : company_cards_)
        card->update_display();
}

void StockTab::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (cards_stale_)
        update_cards();
}

void StockTab::update_founding_hint()
{
    const Money least = FoundSubsidiaryAction::MIN_CAPITAL;
    // The dialog still opens with too little cash; the tooltip says beforehand why OK fails.
    // Both texts are worded once: this runs every month.
    static const QString short_of_capital =
        u"資金が %1 に届かないため、子会社を設立できません (資本金は %1 から)"_s.arg(
            format_money(least));
    static const QString can_found =
        u"専門分野と資本金 (%1 から) を決めて子会社を設立します"_s.arg(format_money(least));
    const QString& tip = game_.player_company->cash < least ? short_of_capital : can_found;
    if (btn_subsidiary_->toolTip() != tip)
        btn_subsidiary_->setToolTip(tip);
}
