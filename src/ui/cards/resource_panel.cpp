#include "ui/cards/resource_panel.h"

#include "ui/widgets/emoji_text.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>
#include <algorithm>

using namespace Qt::StringLiterals;

ResourcePanel::ResourcePanel(const QString& resource_name_, const QString& icon_,
                             const QString& color_, QWidget* parent)
    : QWidget(parent), resource_name(resource_name_), icon(icon_), color(color_)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);

    // Rich text only so the icon takes the colour emoji font; the words stay escaped.
    lbl_header = new QLabel(this);
    lbl_header->setTextFormat(Qt::RichText);
    // The icon sits on a white patch: ⚡ is as yellow as the power header itself.
    lbl_header->setText(u"<span style=\"background-color: #ffffff;\">%1</span> %2"_s.arg(
        emoji_html(icon), resource_name.toHtmlEscaped()));
    lbl_header->setAlignment(Qt::AlignCenter);
    // Dark words: white ones do not read on the yellow, green and light blue headers.
    lbl_header->setStyleSheet(
        u"background-color: %1; color: #1a1a1a; font-weight: bold; padding: 5px; border-radius: 5px;"_s
            .arg(color));
    lbl_header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(lbl_header);

    lbl_detail = new QLabel(u"集計中..."_s, this);
    lbl_detail->setTextFormat(Qt::RichText);
    lbl_detail->setStyleSheet(
        u"background-color: #fff; padding: 10px; border: 1px solid #ddd; border-radius: 5px;"_s);
    lbl_detail->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(lbl_detail);

    bar = new QProgressBar(this);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(10);
    bar->setStyleSheet(u"QProgressBar::chunk { background-color: %1; }"_s.arg(color));
    layout->addWidget(bar);
    // Header, table and bar at their own heights; what the tab has over stays below.
    layout->addStretch(1);
}

int ResourcePanel::coverage_percent(qint64 prod, qint64 cons)
{
    if (cons > 0) {
        const double ratio = double(prod) / double(cons) * 100;
        return int(std::clamp(ratio, 0.0, 100.0));
    }
    return prod > 0 ? 100 : 0;
}

QString ResourcePanel::net_color(qint64 net)
{
    if (net > 0)
        return u"green"_s;
    if (net < 0)
        return u"red"_s;
    return u"black"_s;
}

QString ResourcePanel::trade_text(Money trade_pl)
{
    // The page's money format, a gain marked "+"; nothing traded is plain "$0".
    return trade_pl > 0 ? u'+' + format_money(trade_pl) : format_money(trade_pl);
}

QString ResourcePanel::unit_price_text(double unit_price)
{
    // Grouped like every amount on the page; the decimal is the economy's fine move.
    const QString text = QString::number(unit_price, 'f', 1);
    const qsizetype point = text.indexOf(u'.');
    bool ok = false;
    const Money whole = text.left(point).toLongLong(&ok);
    if (!ok)
        return u'$' + text;
    return format_money(whole) + text.mid(point);
}

void ResourcePanel::update_data(qint64 prod, qint64 cons, qint64 net, Money trade_pl,
                                double unit_price)
{
    bar->setValue(coverage_percent(prod, cons));

    const QString signed_net = (net >= 0 ? u"+"_s : QString()) + QString::number(net);
    const QString row = u"<tr><td>%1</td><td align=\"right\">%2</td></tr>"_s;
    QString html = u"<table width=\"100%\" style=\"font-size:11px;\">"_s;
    html += row.arg(u"生産能力:"_s, u"<b>%1</b>"_s.arg(prod));
    html += row.arg(u"消費需要:"_s, u"<b>%1</b>"_s.arg(cons));
    html += row.arg(u"収支:"_s, u"<b><span style=\"color:%1;\">%2</span></b>"_s.arg(net_color(net),
                                                                                  signed_net));
    html += row.arg(u"市場単価:"_s, unit_price_text(unit_price));
    html += row.arg(u"取引額:"_s, u"<b>%1</b>"_s.arg(trade_text(trade_pl)));
    html += u"</table>"_s;
    lbl_detail->setText(html);
}
