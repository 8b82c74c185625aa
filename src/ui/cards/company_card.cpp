/*
 * Builds a company's card once and afterwards only rewrites its contents. The constructor lays out
 * header, comment, figures and footer from top to bottom, then calls update_display(), which reads
 * the company afresh and hands the holding to update_footer(). The card keeps plain pointers to
 * both companies, so they must outlive its use. It trades nothing itself: the buttons emit signals
 * that carry the company.
 */
#include "ui/cards/company_card.h"

#include "ui/widgets/eliding_label.h"
#include "ui/widgets/restyle.h"
#include "ui/widgets/text_color.h"

#include "model/company.h"

#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
QLabel* plain_label(const QString& object_name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(object_name);
    label->setTextFormat(Qt::PlainText); // company names are typed by the player
    return label;
}

QString frame_style(CompanyCard::State state)
{
    // These defaults serve the normal card; a bankrupt one changes only the background and keeps
    // the grey border.
    QString background = u"#ffffff"_s;
    QString border = u"#999"_s;
    switch (state) {
    case CompanyCard::State::player:
        background = u"#e3f2fd"_s;
        border = u"#2196f3"_s;
        break;
    case CompanyCard::State::bankrupt:
        background = u"#eeeeee"_s;
        break;
    case CompanyCard::State::subsidiary:
        background = u"#e8f5e9"_s;
        border = u"#4caf50"_s;
        break;
    case CompanyCard::State::none:
    case CompanyCard::State::normal:
        break;
    }
    // Selects the card class only, so the labels and buttons inside keep their own looks.
    return u"CompanyCard { background-color: %1; border: 1px solid %2; border-radius: 4px; }"_s
        .arg(background, border);
}
}

CompanyCard::CompanyCard(Company* company, Company* player_company, QWidget* parent)
    : QFrame(parent), company_(company), player_company_(player_company)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Raised);

    // Passing the card as parent installs this as its layout, which the build functions fetch
    // through layout(). It must therefore exist before the first of them runs.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->setSpacing(5);

    build_header();

    lbl_comment = plain_label(u"lbl_comment"_s, this);
    lbl_comment->setWordWrap(true);
    lbl_comment->setStyleSheet(u"font-size: 11px; color: #333; margin-top: 3px; "
                               u"margin-bottom: 3px; font-family: 'Yu Mincho', serif;"_s);
    layout->addWidget(lbl_comment);

    build_data_frame();
    build_footer();
    // Comes last because it writes to labels and buttons that the build functions create; before
    // them those pointers are still null.
    update_display();
}

void CompanyCard::build_header()
{
    auto* header = new QHBoxLayout;

    lbl_color = plain_label(u"lbl_color"_s, this);
    lbl_color->setFixedSize(16, 16);
    // Colour and industry are set here only. update_display() leaves them alone, so a later change
    // to either would need a new card.
    lbl_color->setStyleSheet(
        u"background-color: %1; border: 1px solid #999;"_s.arg(company_->color));
    header->addWidget(lbl_color);

    // A long name ends in an ellipsis rather than widening the card past its list.
    lbl_name = new ElidingLabel(this);
    lbl_name->setObjectName(u"lbl_name"_s);
    lbl_name->setFont(QFont(u"Meiryo UI"_s, 12, QFont::Bold));
    header->addWidget(lbl_name);

    lbl_industry = plain_label(u"lbl_industry"_s, this);
    lbl_industry->setText(company_->get_industry_name());
    lbl_industry->setStyleSheet(
        u"background-color: #eee; padding: 2px; border-radius: 3px; font-size: 10px;"_s);
    header->addWidget(lbl_industry);

    // The stretch takes the spare width and so pushes the share price to the right edge.
    header->addStretch();

    lbl_stock = plain_label(u"lbl_stock"_s, this);
    lbl_stock->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lbl_stock->setFont(QFont(u"Meiryo UI"_s, 11, QFont::Bold));
    lbl_stock->setStyleSheet(u"font-family: 'Meiryo UI'; font-size: 11pt; font-weight: bold;"_s);
    header->addWidget(lbl_stock);

    // The cast is needed because QLayout itself has no addLayout(). It holds as long as the
    // constructor installs a QVBoxLayout.
    static_cast<QVBoxLayout*>(layout())->addLayout(header);
}

void CompanyCard::build_data_frame()
{
    auto* frame = new QFrame(this);
    frame->setObjectName(u"data_frame"_s);
    // No selector: the captions and values inside show this background and border too.
    frame->setStyleSheet(
        u"background-color: #fafafa; border: 1px dotted #ccc; border-radius: 4px;"_s);
    auto* grid = new QGridLayout(frame);
    grid->setContentsMargins(5, 5, 5, 5);
    grid->setSpacing(5);

    // Captions never change, so no pointer to them is kept; the value labels are returned because
    // update_display() fills them.
    auto caption = [frame, grid](const QString& text, int row, int column) {
        auto* label = new QLabel(text, frame);
        label->setTextFormat(Qt::PlainText);
        label->setStyleSheet(u"font-size: 10px; color: #666;"_s);
        grid->addWidget(label, row, column);
    };
    auto value = [frame, grid](const QString& name, int row, int column) {
        QLabel* label = plain_label(name, frame);
        label->setStyleSheet(u"font-size: 11px; font-weight: bold; color: #222;"_s);
        grid->addWidget(label, row, column);
        return label;
    };
    caption(u"総資産:"_s, 0, 0);
    val_assets = value(u"val_assets"_s, 0, 1);
    caption(u"月商:"_s, 0, 2);
    val_sales = value(u"val_sales"_s, 0, 3);
    caption(u"月利益:"_s, 1, 0);
    val_profit = value(u"val_profit"_s, 1, 1);
    caption(u"経費:"_s, 1, 2);
    val_cost = value(u"val_cost"_s, 1, 3);
    // The profit's colour follows its sign every month, through the palette.
    val_profit->setStyleSheet(u"font-size: 11px; font-weight: bold;"_s);

    layout()->addWidget(frame);
}

void CompanyCard::build_footer()
{
    auto* footer = new QHBoxLayout;

    lbl_ratio = plain_label(u"lbl_ratio"_s, this);
    lbl_ratio->setStyleSheet(u"font-weight: bold; color: #555;"_s);
    footer->addWidget(lbl_ratio);

    btn_sell = new QPushButton(u"全株売却"_s, this);
    btn_sell->setObjectName(u"btn_sell"_s);
    btn_sell->setFixedSize(80, 30);
    btn_sell->setStyleSheet(u"background-color: #ef5350; color: white; font-weight: bold; "
                            u"border-radius: 4px;"_s);
    connect(btn_sell, &QPushButton::clicked, this, [this] { emit sell_requested(company_); });
    footer->addWidget(btn_sell);

    footer->addStretch();

    // Created without text or colours: update_footer() supplies both, according to the holding.
    btn_buy = new QPushButton(this);
    btn_buy->setObjectName(u"btn_buy"_s);
    btn_buy->setFixedSize(100, 30);
    connect(btn_buy, &QPushButton::clicked, this, [this] { emit buy_requested(company_); });
    footer->addWidget(btn_buy);

    static_cast<QVBoxLayout*>(layout())->addLayout(footer);
}

CompanyCard::State CompanyCard::current_state() const
{
    // The order of the tests settles overlaps: the player comes before everything, and a company
    // that is both bankrupt and a subsidiary takes the bankrupt frame.
    if (company_->is_player)
        return State::player;
    if (company_->is_bankrupt)
        return State::bankrupt;
    if (company_->is_subsidiary_of(player_company_))
        return State::subsidiary;
    return State::normal;
}

void CompanyCard::update_display()
{
    const State state = current_state();
    // last_state_ starts as none, which current_state() never returns, so the first call always
    // styles the frame. Later calls skip the style sheet while the state stays the same.
    if (state != last_state_) {
        setStyleSheet(frame_style(state));
        last_state_ = state;
    }

    // Here the subsidiary test comes before the bankrupt one, unlike in current_state(), so the
    // prefix wins over the bankrupt mark.
    if (company_->is_subsidiary_of(player_company_))
        lbl_name->setText(u"【子】"_s + company_->name);
    else if (company_->is_bankrupt && !company_->name.contains(u"倒産"_s))
        lbl_name->setText(company_->name + QStringView(Company::BANKRUPT_MARK).toString());
    else
        lbl_name->setText(company_->name);

    lbl_comment->setText(company_->get_shikiho_comment());

    // The sign follows the real rate, so a fall too small to show reads -0.0 in blue.
    const double growth = company_->get_growth_rate();
    const QColor color = growth > 0 ? Qt::red : growth < 0 ? Qt::blue : Qt::black;
    // Both values go into one arg() call, so neither is searched for place markers. A rate of 2.5
    // reads +2.5%, the sign always written.
    lbl_stock->setText(u"%1 (%2%)"_s.arg(format_money(company_->stock_price),
                                         QString::asprintf("%+.1f", growth)));
    set_text_color(lbl_stock, color);

    val_assets->setText(format_money(company_->total_assets));
    val_sales->setText(format_money(company_->monthly_sales));
    val_cost->setText(format_money(company_->monthly_cost));
    val_profit->setText(format_money(company_->monthly_profit));
    // A profit of exactly 0 takes the green.
    set_text_color(val_profit, company_->monthly_profit < 0 ? QColor(0xd3, 0x2f, 0x2f)
                                                            : QColor(0x2e, 0x7d, 0x32));

    // An owner without an entry reads as 0 shares, which hides the sell button and gives a ratio
    // of 0.0%.
    const int held = company_->owned_shares.value(player_company_);
    const bool sellable = held > 0 && !company_->is_player && !company_->is_bankrupt;
    btn_sell->setVisible(sellable);
    btn_sell->setEnabled(sellable);

    update_footer(held);
}

void CompanyCard::update_footer(int held)
{
    // The player's card returns before any ratio is worked out: it shows the owner text and has
    // neither a buy nor a sell button.
    if (company_->is_player) {
        lbl_ratio->setText(u"オーナー"_s);
        btn_buy->setVisible(false);
        return;
    }
    // Undoes the hiding above, since setVisible(false) would otherwise last across updates.
    btn_buy->setVisible(true);
    // Checked before the holding, so a bankrupt company cannot be bought however many shares are
    // held.
    if (company_->is_bankrupt) {
        lbl_ratio->setText(u"上場廃止"_s);
        btn_buy->setText(u"倒産"_s);
        btn_buy->setEnabled(false);
        restyle(btn_buy, u"background-color: #bdbdbd; color: #555;"_s);
        return;
    }

    // Converted before dividing, as whole-number division would give 0 for any holding short of
    // all shares.
    const double ratio = double(held) / double(Company::SHARES) * 100.0;
    lbl_ratio->setText(u"保有: %1%"_s.arg(QString::asprintf("%.1f", ratio)));
    // The tests use the unrounded ratio, not the label's text. At 99.96 the label reads 100.0% but
    // buying stays possible.
    if (ratio >= 100) {
        btn_buy->setText(u"完全支配"_s);
        btn_buy->setEnabled(false);
        restyle(btn_buy, u"background-color: #4caf50; color: white; font-weight: bold;"_s);
    } else if (ratio > 50) {
        btn_buy->setText(u"追加取得"_s);
        btn_buy->setEnabled(true);
        restyle(btn_buy, u"background-color: #81c784; color: white; font-weight: bold;"_s);
    } else {
        btn_buy->setText(u"株式購入"_s);
        btn_buy->setEnabled(true);
        restyle(btn_buy, u"background-color: #fbc02d; color: black; font-weight: bold;"_s);
    }
}
