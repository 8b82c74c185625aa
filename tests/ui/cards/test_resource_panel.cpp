/*
 * Checks the panel through its public parts: a test feeds numbers in with update_data, then
 * compares the bar and the labels with the expected percentage, text or colour. The detail label
 * holds HTML, so detail_rows parses it back into a table and returns each line as a Row. The
 * static text and colour helpers are also called directly. A slot whose name ends in _data fills a
 * table, and the slot of the same name without the ending runs once per row of it.
 */
#include "ui/cards/resource_panel.h"

#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

using namespace Qt::StringLiterals;

namespace {

// One row of the detail table as the player sees it.
struct Row {
    QString caption;
    QString value;
    bool bold = false;
    QString color;
};

// Lets Qt lay the HTML out as a document, so the tests compare what a reader sees and not the
// markup. Plain text without a table gives an empty list.
QList<Row> detail_rows(const ResourcePanel& panel)
{
    QTextDocument doc;
    doc.setHtml(panel.lbl_detail->text());
    QTextTable* table = nullptr;
    // The cast gives null for a frame that is not a table, so after the loop the pointer is null
    // unless a top-level table was found; the first one wins.
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        if ((table = qobject_cast<QTextTable*>(frame)))
            break;
    }
    QList<Row> rows;
    if (!table)
        return rows;
    for (int r = 0; r < table->rows(); ++r) {
        Row row;
        row.caption = table->cellAt(r, 0).firstCursorPosition().block().text();
        QTextCursor value = table->cellAt(r, 1).firstCursorPosition();
        row.value = value.block().text();
        // charFormat describes the character before the cursor, so after this step it speaks of
        // the first character of the value. Weight and colour are taken from that character alone.
        value.movePosition(QTextCursor::NextCharacter);
        row.bold = value.charFormat().fontWeight() == QFont::Bold;
        // Text without a colour of its own has no brush, yet the colour of an empty brush still
        // reads as black. The separate word keeps uncoloured text apart from text set to black.
        row.color = value.charFormat().foreground().style() == Qt::NoBrush
                        ? u"default"_s
                        : value.charFormat().foreground().color().name();
        rows << row;
    }
    return rows;
}

} // namespace

class TestResourcePanel : public QObject {
    Q_OBJECT
private slots:
    void the_header_names_the_resource_under_its_colour();
    void the_detail_reads_counting_until_the_first_update();
    void the_bar_shows_how_far_production_covers_consumption_data();
    void the_bar_shows_how_far_production_covers_consumption();
    void the_trade_amount_reads_in_the_pages_money_format_data();
    void the_trade_amount_reads_in_the_pages_money_format();
    void the_unit_price_has_one_decimal_and_grouped_thousands_data();
    void the_unit_price_has_one_decimal_and_grouped_thousands();
    void a_new_game_shows_an_empty_bar_and_a_balanced_table();
    void the_net_balance_is_coloured_by_its_sign_data();
    void the_net_balance_is_coloured_by_its_sign();
    void large_unit_counts_print_without_separators();
};

void TestResourcePanel::the_header_names_the_resource_under_its_colour()
{
    ResourcePanel panel(u"電力"_s, u"⚡"_s, u"#fbc02d"_s);
    QTextDocument shown;
    shown.setHtml(panel.lbl_header->text());
    QCOMPARE(shown.toPlainText(), u"⚡ 電力"_s);
    QVERIFY(panel.lbl_header->styleSheet().contains(u"background-color: #fbc02d"_s));
    QVERIFY(panel.bar->styleSheet().contains(u"#fbc02d"_s));
    QVERIFY(!panel.bar->isTextVisible());
    QCOMPARE(panel.bar->maximumHeight(), 10);
}

void TestResourcePanel::the_detail_reads_counting_until_the_first_update()
{
    ResourcePanel panel(u"水"_s, u"💧"_s, u"#039be5"_s);
    QCOMPARE(panel.lbl_detail->text(), u"集計中..."_s);
    QCOMPARE(panel.bar->value(), 0);
}

void TestResourcePanel::the_bar_shows_how_far_production_covers_consumption_data()
{
    QTest::addColumn<qint64>("prod");
    QTest::addColumn<qint64>("cons");
    QTest::addColumn<int>("percent");
    // 20 * 100 / 30 is 66.67, so 66 shows that the fraction is cut off and not rounded up to 67.
    QTest::newRow("20 of 30") << 20LL << 30LL << 66;
    QTest::newRow("50 of 20 is capped") << 50LL << 20LL << 100;
    // With no consumption there is nothing to divide by: some production then counts as full
    // cover, and none at all, in the next row, as an empty bar.
    QTest::newRow("35 with no need") << 35LL << 0LL << 100;
    QTest::newRow("nothing at all") << 0LL << 0LL << 0;
    QTest::newRow("none of 10") << 0LL << 10LL << 0;
    QTest::newRow("exactly covered") << 7LL << 7LL << 100;
}

void TestResourcePanel::the_bar_shows_how_far_production_covers_consumption()
{
    QFETCH(qint64, prod);
    QFETCH(qint64, cons);
    QFETCH(int, percent);
    ResourcePanel panel(u"電力"_s, u"⚡"_s, u"#fbc02d"_s);
    panel.update_data(prod, cons, prod - cons, 0, 2000.0);
    QCOMPARE(panel.bar->value(), percent);
}

void TestResourcePanel::the_trade_amount_reads_in_the_pages_money_format_data()
{
    QTest::addColumn<qint64>("trade");
    QTest::addColumn<QString>("text");
    // A minus sign goes after the dollar sign, a plus sign before it, and zero has neither.
    QTest::newRow("loss") << -1500LL << u"$-1,500"_s;
    QTest::newRow("gain") << 30000LL << u"+$30,000"_s;
    QTest::newRow("none") << 0LL << u"$0"_s;
    QTest::newRow("large loss") << -1234567LL << u"$-1,234,567"_s;
    // The smallest qint64 has no positive counterpart, so the amount cannot be had by negating it
    // in the same type.
    QTest::newRow("most negative") << std::numeric_limits<qint64>::min()
                                   << u"$-9,223,372,036,854,775,808"_s;
}

void TestResourcePanel::the_trade_amount_reads_in_the_pages_money_format()
{
    QFETCH(qint64, trade);
    QTEST(ResourcePanel::trade_text(trade), "text");
    ResourcePanel panel(u"食料"_s, u"🌾"_s, u"#7cb342"_s);
    panel.update_data(0, 0, 0, trade, 1000.0);
    QFETCH(QString, text);
    const QList<Row> rows = detail_rows(panel);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[4].caption, u"取引額:"_s);
    QCOMPARE(rows[4].value, text);
    QVERIFY(rows[4].bold);
}

void TestResourcePanel::the_unit_price_has_one_decimal_and_grouped_thousands_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("text");
    QTest::newRow("power at 1.0") << 2000.0 << u"$2,000.0"_s;
    QTest::newRow("water at 1.1") << 1500 * 1.1 << u"$1,650.0"_s;
    QTest::newRow("food at 0.87") << 1000 * 0.87 << u"$870.0"_s;
    QTest::newRow("power at 1.0123") << 2000 * 1.0123 << u"$2,024.6"_s;
    // Rounding to one decimal carries through to the thousands, so the grouping has to work on the
    // rounded number and not on the 1,999 before it.
    QTest::newRow("rounding up to the next thousand") << 1999.96 << u"$2,000.0"_s;
}

void TestResourcePanel::the_unit_price_has_one_decimal_and_grouped_thousands()
{
    QFETCH(double, price);
    QTEST(ResourcePanel::unit_price_text(price), "text");
}

void TestResourcePanel::a_new_game_shows_an_empty_bar_and_a_balanced_table()
{
    ResourcePanel panel(u"電力"_s, u"⚡"_s, u"#fbc02d"_s);
    panel.update_data(0, 0, 0, 0, 2000.0);
    QCOMPARE(panel.bar->value(), 0);
    const QList<Row> rows = detail_rows(panel);
    QCOMPARE(rows.size(), 5);
    QCOMPARE(rows[0].caption, u"生産能力:"_s);
    QCOMPARE(rows[0].value, u"0"_s);
    QVERIFY(rows[0].bold);
    QCOMPARE(rows[1].caption, u"消費需要:"_s);
    QCOMPARE(rows[1].value, u"0"_s);
    QCOMPARE(rows[2].caption, u"収支:"_s);
    // A net of zero keeps its plus sign, unlike the trade amount of zero below.
    QCOMPARE(rows[2].value, u"+0"_s);
    QVERIFY(rows[2].bold);
    QCOMPARE(rows[2].color, QColor(u"black"_s).name());
    QCOMPARE(rows[3].caption, u"市場単価:"_s);
    QCOMPARE(rows[3].value, u"$2,000.0"_s);
    QVERIFY(!rows[3].bold);
    QCOMPARE(rows[4].value, u"$0"_s);
}

void TestResourcePanel::the_net_balance_is_coloured_by_its_sign_data()
{
    QTest::addColumn<qint64>("net");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("color");
    QTest::newRow("surplus") << 15LL << u"+15"_s << u"green"_s;
    QTest::newRow("shortfall") << -4LL << u"-4"_s << u"red"_s;
    QTest::newRow("balance") << 0LL << u"+0"_s << u"black"_s;
}

void TestResourcePanel::the_net_balance_is_coloured_by_its_sign()
{
    QFETCH(qint64, net);
    QFETCH(QString, color);
    QCOMPARE(ResourcePanel::net_color(net), color);
    ResourcePanel panel(u"水"_s, u"💧"_s, u"#039be5"_s);
    // Consumption is derived so that the three figures agree: a net of 15 gives 20 - 15 = 5, a net
    // of -4 gives 24.
    panel.update_data(20, 20 - net, net, 0, 1500.0);
    const QList<Row> rows = detail_rows(panel);
    QTEST(rows[2].value, "text");
    // The helper returns a colour word while the parsed table yields hex, so the word is converted
    // first: green becomes #008000.
    QCOMPARE(rows[2].color, QColor(color).name());
}

void TestResourcePanel::large_unit_counts_print_without_separators()
{
    ResourcePanel panel(u"電力"_s, u"⚡"_s, u"#fbc02d"_s);
    panel.update_data(123456, 7890, 115566, 0, 2000.0);
    const QList<Row> rows = detail_rows(panel);
    QCOMPARE(rows[0].value, u"123456"_s);
    QCOMPARE(rows[1].value, u"7890"_s);
    QCOMPARE(rows[2].value, u"+115566"_s);
}

// Supplies main with the application object that widgets need; the moc file follows because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestResourcePanel)
#include "test_resource_panel.moc"
