#include "model/company.h"
#include "stats/card_order.h"
#include "scripted_random.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Companies named by letter, the player first, with the given prices and last prices.
struct Market {
    std::vector<std::unique_ptr<Company>> companies;

    Market(const QString& names, const QList<qint64>& prices, const QList<qint64>& last_prices)
    {
        ScriptedRandom random;
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto c = std::make_unique<Company>(names.mid(i, 1), u"#123456"_s, random, i == 0);
            c->stock_price = prices[i];
            c->last_month_stock_price = last_prices[i];
            companies.push_back(std::move(c));
        }
    }

    QString order(const QString& entry) const
    {
        QString out;
        for (const Company* c : card_order(companies, companies.front().get(), entry))
            out += c->name;
        return out;
    }
};
}

class TestCardOrder : public QObject {
    Q_OBJECT
private slots:
    void cards_follow_the_sort_entry_with_the_player_first_data();
    void cards_follow_the_sort_entry_with_the_player_first();
    void the_player_is_first_even_when_not_first_in_the_list();
};

void TestCardOrder::cards_follow_the_sort_entry_with_the_player_first_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    // P is the player, cheapest and falling; B and C share a price, D and E a growth rate.
    //                     P     A     B     C     D     E
    // price            100   500   300   300   800   200
    // last price       200   400   300   300   400   100   -> growth -50 25 0 0 100 100
    QTest::newRow("name order is the list's own order") << u"名前順"_s << u"PABCDE"_s;
    QTest::newRow("price, highest first: ties keep list order")
        << u"株価 高い順"_s << u"PDABCE"_s;
    QTest::newRow("price, lowest first: ties keep list order") << u"株価 低い順"_s << u"PEBCAD"_s;
    QTest::newRow("growth, highest first") << u"上昇率 高い順"_s << u"PDEABC"_s;
    QTest::newRow("growth, lowest first") << u"上昇率 低い順"_s << u"PBCADE"_s;
    QTest::newRow("an unknown entry sorts nothing") << u"?"_s << u"PABCDE"_s;
}

void TestCardOrder::cards_follow_the_sort_entry_with_the_player_first()
{
    QFETCH(QString, entry);
    const Market market(u"PABCDE"_s, {100, 500, 300, 300, 800, 200},
                        {200, 400, 300, 300, 400, 100});
    QTEST(market.order(entry), "expected");
}

void TestCardOrder::the_player_is_first_even_when_not_first_in_the_list()
{
    Market market(u"PABC"_s, {100, 300, 200, 400}, {0, 0, 0, 0});
    // Move the player to the third place of the list: the others keep their sorted order.
    std::swap(market.companies[0], market.companies[2]);
    std::vector<Company*> order =
        card_order(market.companies, market.companies[2].get(), u"株価 低い順"_s);
    QString names;
    for (const Company* c : order)
        names += c->name;
    QCOMPARE(names, u"PBAC"_s);
    QCOMPARE(order.size(), market.companies.size());
}

QTEST_GUILESS_MAIN(TestCardOrder)
#include "test_card_order.moc"
