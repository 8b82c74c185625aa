/*
 * Lays out the game page and the title page at fixed window sizes and measures the result: texts
 * must be whole and apart, panels must keep their heights and the page must stay still while its
 * contents change. Each test takes its sizes from a data function, builds a page, shows it,
 * selects a tab where needed and lets pending events run before it reads any geometry. Rectangles
 * are brought into one coordinate system, the page's or the chart view's, before they are
 * compared. All measurements depend on the application font, which initTestCase sets before the
 * first page exists.
 */
#include "game_screen_probe.h"
#include "model/company.h"
#include "ui/charts/analysis_tab.h"
#include "ui/charts/history_line_chart.h"
#include "page_fit.h"
#include "page_fixture.h"
#include "recording_music.h"
#include "ui/widgets/compact_tab_bar.h"
#include "ui/charts/industry_ranking_tab.h"
#include "ui/charts/market_comparison_tab.h"
#include "ui/charts/pie_item.h"
#include "ui/charts/profit_stack_chart.h"
#include "ui/charts/ranking_bar_chart.h"
#include "ui/charts/ranking_names.h"
#include "ui/cards/resource_panel.h"
#include "ui/charts/share_pie_chart.h"
#include "ui/pages/title_screen.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <QChart>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextEdit>
#include <QAbstractTextDocumentLayout>
#include <QTextBlock>

using namespace Qt::StringLiterals;

namespace {

// The sizes nearly every test runs through; some data functions add a smaller one of their own.
const QList<QSize> SIZES = {{1366, 768}, {1600, 900}, {1920, 1080}};

QString size_tag(QSize size)
{
    // Names the data rows: 1366 by 768 becomes "1366x768".
    return u"%1x%2"_s.arg(size.width()).arg(size.height());
}

// A page at a fixed window size, shown and laid out.
void show_at(QWidget& page, QSize size)
{
    // Pins the size, so the window cannot grow to suit its contents. Contents that need more room
    // then show up as cut or overlapping widgets, which the tests look for.
    page.setFixedSize(size);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QApplication::processEvents();
}

// The names a ranking chart writes beside its bars, as they stand on the screen.
struct ShownName {
    QString text;
    QRectF rect; // in the chart view's coordinates
};

QList<ShownName> shown_names(RankingBarChart& chart)
{
    // This edge is in the chart's own coordinates while the rectangles below are in the view's.
    // Comparing them relies on the chart starting at the view's top left corner.
    const qreal plot_left = chart.chart()->plotArea().left();
    QList<ShownName> out;
    for (const RankingNames::Drawn& name : chart.names().drawn()) {
        // Goes from chart to scene to view; the last step yields a polygon, whose bounding box is
        // kept.
        const QRectF rect = chart.mapFromScene(chart.chart()->mapRectToScene(name.box)).boundingRect();
        // Keeps names ending left of the plot, with one pixel of slack for rounding. A name drawn
        // elsewhere is left out, and so is missing from the caller's comparison.
        if (rect.right() <= plot_left + 1)
            out.append({name.text, rect});
    }
    return out;
}

// The texts a chart writes below and left of its plot, axis titles left out.
struct AxisTexts {
    QList<ShownName> below;
    QList<ShownName> left;
};

AxisTexts axis_texts(ChartCanvas& chart)
{
    // An axis title is recognised by its text alone, so a tick label that reads the same as a
    // title would be left out as well.
    QStringList titles;
    for (QAbstractAxis* axis : chart.chart()->axes())
        titles << axis->titleText();
    const QRectF plot = chart.chart()->plotArea();
    AxisTexts out;
    for (QGraphicsItem* item : chart.scene()->items()) {
        // Graphics items are not QObjects, so qobject_cast cannot be used here.
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty()
            || titles.contains(text->toPlainText()))
            continue;
        const QRectF rect = chart.mapFromScene(text->sceneBoundingRect()).boundingRect();
        // Tested before the left side, so a text in the bottom left corner counts as below. Texts
        // above, right of or inside the plot go into neither list.
        if (rect.top() >= plot.bottom() - 1)
            out.below.append({text->toPlainText(), rect});
        else if (rect.right() <= plot.left() + 1)
            out.left.append({text->toPlainText(), rect});
    }
    return out;
}

void add_size_rows()
{
    // The column name must match the QFETCH(QSize, size) of the tests that use these rows.
    QTest::addColumn<QSize>("size");
    for (QSize size : SIZES)
        QTest::newRow(qPrintable(size_tag(size))) << size;
}

// Where every visible widget of the page's top row stands, keyed by a path of names.
QMap<QString, QRect> top_row_places(GameScreen& page)
{
    QMap<QString, QRect> out;
    // The panel that holds the tabs. What lies inside the tabs is skipped below, since only the
    // surroundings have to stay still.
    QWidget* right = probe(page).tabs()->parentWidget();
    out.insert(u"map"_s, QRect(probe(page).map_scroll()->mapTo(&page, QPoint()), probe(page).map_scroll()->size()));
    const QList<QWidget*> widgets = right->findChildren<QWidget*>();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QWidget* w = widgets[i];
        if (w->isVisible() && !probe(page).tabs()->isAncestorOf(w))
            out.insert(u"%1 %2 %3"_s.arg(i).arg(QString::fromLatin1(w->metaObject()->className()),
                                               w->objectName()),
                       QRect(w->mapTo(&page, QPoint()), w->size()));
    }
    out.insert(u"tabs"_s, QRect(probe(page).tabs()->mapTo(&page, QPoint()), probe(page).tabs()->size()));
    return out;
}

} // namespace

// How the game page holds up at the common desktop sizes.
class TestPageLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void every_ranking_bar_carries_its_own_readable_name_data();
    void every_ranking_bar_carries_its_own_readable_name();
    void pie_labels_stand_apart_data();
    void pie_labels_stand_apart();
    void resource_panels_keep_their_natural_heights_data();
    void resource_panels_keep_their_natural_heights();
    void no_two_widgets_of_the_title_page_overlap_data();
    void no_two_widgets_of_the_title_page_overlap();
    void the_tab_on_show_keeps_its_whole_title_and_every_tab_stays_in_view_data();
    void the_tab_on_show_keeps_its_whole_title_and_every_tab_stays_in_view();
    void the_log_shows_whole_lines_at_its_end_data();
    void the_log_shows_whole_lines_at_its_end();
    void the_newest_log_line_shows_after_a_load_data();
    void the_newest_log_line_shows_after_a_load();
    void dollar_axes_read_in_compact_units_and_years_plainly_data();
    void dollar_axes_read_in_compact_units_and_years_plainly();
    void the_map_keeps_its_share_of_the_width_as_the_texts_change_data();
    void the_map_keeps_its_share_of_the_width_as_the_texts_change();
    void the_game_page_fits_whole_on_every_tab_data();
    void the_game_page_fits_whole_on_every_tab();
};

void TestPageLayout::initTestCase()
{
    QApplication::setFont(QFont(u"Meiryo UI"_s, 9)); // as the game sets it
}

void TestPageLayout::every_ranking_bar_carries_its_own_readable_name_data()
{
    QTest::addColumn<QSize>("size");
    // The tab's index also tells the test which chart to fetch and how many names to expect.
    QTest::addColumn<int>("tab");
    for (QSize size : SIZES) {
        QTest::addRow("asset ranking %s", qPrintable(size_tag(size))) << size << 2;
        QTest::addRow("industry ranking %s", qPrintable(size_tag(size))) << size << 3;
    }
}

void TestPageLayout::every_ranking_bar_carries_its_own_readable_name()
{
    QFETCH(QSize, size);
    QFETCH(int, tab);
    PageFixture f;
    // A name far longer than the column of names, on a company that ranks.
    f.company(3)->name = u"株式会社とても長い名前の会社"_s.repeated(5);
    // The model is changed before the page is shown and the tab selected. The long name is 14
    // characters five times over, 70 in all.
    f.company(3)->total_assets = 50'000'000;
    show_at(f.screen(), size);
    probe(f.screen()).tabs()->setCurrentIndex(tab);
    QApplication::processEvents();

    RankingBarChart* chart = tab == 2 ? f.screen().findChild<MarketComparisonTab*>()->ranking_chart()
                                      : f.screen().findChild<IndustryRankingTab*>()->ranking_chart();
    QStringList expected = chart->names().texts();
    // Guards the comparison below, which would also succeed with two empty lists.
    QCOMPARE(expected.size(), tab == 2 ? 15 : 10);

    const QList<ShownName> names = shown_names(*chart);
    QStringList shown;
    for (const ShownName& name : names)
        shown << name.text;
    // Both lists are sorted because only the set of names matters here, not the order in which
    // they are drawn.
    shown.sort();
    expected.sort();
    QCOMPARE(shown, expected);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // toAlignedRect rounds outwards, so a name even a fraction of a pixel over the edge counts
        // as cut.
        QVERIFY2(chart->rect().contains(names[i].rect.toAlignedRect()),
                 qPrintable(names[i].text + u" is cut: "_s + QDebug::toString(names[i].rect)));
        // Starting at i + 1 looks at each pair once: 45 pairs for 10 names, 105 for 15.
        for (qsizetype j = i + 1; j < names.size(); ++j)
            QVERIFY2(!names[i].rect.intersects(names[j].rect),
                     qPrintable(names[i].text + u" overlaps "_s + names[j].text));
    }
}

void TestPageLayout::pie_labels_stand_apart_data()
{
    add_size_rows();
}

void TestPageLayout::pie_labels_stand_apart()
{
    QFETCH(QSize, size);
    PageFixture f;
    // Six similar slices and a thin one, the case where names fell over names.
    const Money sales[] = {100, 98, 96, 94, 92, 90, 3};
    // Sales run from 100,000 for the first company down to 3,000 for the seventh. The long name
    // below goes to the third, with 96,000, so it belongs to one of the big slices.
    for (int i = 0; i < 7; ++i)
        f.company(i)->current_year_sales_by_type[size_t(index_of(FacilityKey::waterworks))] =
            sales[i] * 1000;
    f.company(2)->name = u"株式会社とても長い名前の会社"_s.repeated(5);
    show_at(f.screen(), size);
    probe(f.screen()).tabs()->setCurrentIndex(3);
    QApplication::processEvents();

    SharePieChart* chart = f.screen().findChild<IndustryRankingTab*>()->share_chart();
    const PieItem& pie = chart->pie();
    const std::vector<PieItem::Placement> places = pie.placements();
    // Seven companies were given sales, but six labelled places are expected.
    QCOMPARE(places.size(), size_t(6));
    QList<QRectF> texts;
    for (const PieItem::Placement& p : places) {
        QVERIFY2(QRectF(chart->rect()).contains(p.name), qPrintable(QDebug::toString(p.name)));
        // The circle is compared as a rectangle, so a name has to stay clear of the corners around
        // it too.
        QVERIFY(!p.name.intersects(pie.circle()));
        texts << p.name;
        // A slice may come without a share text; its empty rectangle has nothing to check.
        if (!p.share.isEmpty()) {
            QVERIFY(pie.circle().contains(p.share));
            texts << p.share;
        }
    }
    // Names and shares are in one list, so a name is also checked against the shares of other
    // slices.
    for (qsizetype i = 0; i < texts.size(); ++i) {
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            QVERIFY2(!texts[i].intersects(texts[j]), qPrintable(QDebug::toString(texts[i])
                                                                + QDebug::toString(texts[j])));
    }
}

void TestPageLayout::resource_panels_keep_their_natural_heights_data()
{
    add_size_rows();
}

void TestPageLayout::resource_panels_keep_their_natural_heights()
{
    QFETCH(QSize, size);
    PageFixture f;
    show_at(f.screen(), size);
    // The resource panels sit on this tab and get their final geometry only once it is on show.
    probe(f.screen()).tabs()->setCurrentIndex(4);
    QApplication::processEvents();
    for (ResourcePanel* panel : {probe(f.screen()).panel_power(), probe(f.screen()).panel_water(),
                                 probe(f.screen()).panel_food()}) {
        // Equality rules out both faults of a layout: a label squeezed until its text is cut, and
        // one stretched to use up spare height.
        QCOMPARE(panel->lbl_header->height(), panel->lbl_header->sizeHint().height());
        QCOMPARE(panel->lbl_detail->height(), panel->lbl_detail->sizeHint().height());
        // The tab's spare height stays empty below the bar.
        QVERIFY(panel->bar->geometry().bottom() + 20 < panel->height());
    }
}

void TestPageLayout::no_two_widgets_of_the_title_page_overlap_data()
{
    add_size_rows();
    // What Qt sees of a 720p screen, or of a 1920×1080 one at 150 %.
    QTest::newRow("1280x720") << QSize(1280, 720);
}

void TestPageLayout::no_two_widgets_of_the_title_page_overlap()
{
    QFETCH(QSize, size);
    RecordingMusic music;
    TitleScreen page(music);
    show_at(page, size);
    QList<QWidget*> shown;
    for (QWidget* w : page.findChildren<QWidget*>()) {
        if (w->isVisible())
            shown << w;
    }
    for (QWidget* a : shown) {
        // Each widget's position is relative to its parent, so all are mapped to the page before
        // they are compared.
        const QRect place(a->mapTo(&page, QPoint()), a->size());
        QVERIFY2(page.rect().contains(place), qPrintable(a->metaObject()->className()));
        for (QWidget* b : shown) {
            // A container always overlaps what it holds, so only widgets on separate branches are
            // compared.
            if (a == b || a->isAncestorOf(b) || b->isAncestorOf(a))
                continue;
            QVERIFY2(!place.intersects(QRect(b->mapTo(&page, QPoint()), b->size())),
                     qPrintable(u"%1 and %2"_s.arg(QString::fromLatin1(a->metaObject()->className()),
                                                  QString::fromLatin1(b->metaObject()->className()))));
        }
    }
}

void TestPageLayout::the_tab_on_show_keeps_its_whole_title_and_every_tab_stays_in_view_data()
{
    add_size_rows();
}

void TestPageLayout::the_tab_on_show_keeps_its_whole_title_and_every_tab_stays_in_view()
{
    QFETCH(QSize, size);
    PageFixture f;
    GameScreen& page = f.screen();
    show_at(page, size);
    QTabWidget* tabs = probe(page).tabs();
    QTabBar* bar = tabs->tabBar();
    // Tab widths depend on which tab is current, so every tab takes its turn and the whole bar is
    // measured again each time.
    for (int current = 0; current < tabs->count(); ++current) {
        tabs->setCurrentIndex(current);
        QApplication::processEvents();
        const QString title = tabs->tabText(current);
        // The width must exceed the bare text, since a tab that is too narrow shortens its title.
        QVERIFY2(bar->tabRect(current).width() > bar->fontMetrics().horizontalAdvance(title),
                 qPrintable(title + u" is cut"_s));
        int right = 0;
        for (int i = 0; i < tabs->count(); ++i) {
            const QRect r = bar->tabRect(i);
            // right() is the last pixel inside a rectangle: a tab at 0 that is 80 wide ends at 79,
            // and the next may start at 80.
            QVERIFY2(r.left() >= right, qPrintable(tabs->tabText(i) + u" overlaps"_s));
            // A tab that is not current may shrink, but its badge must still fit. The tooltip then
            // has to supply the full title.
            QVERIFY2(r.width() > bar->fontMetrics().horizontalAdvance(CompactTabBar::badge(tabs->tabText(i))),
                     qPrintable(tabs->tabText(i) + u" lost its emoji"_s));
            QCOMPARE(tabs->tabToolTip(i), tabs->tabText(i));
            right = r.right();
        }
        // The end of the last tab is mapped from the bar into the tab widget, because that is
        // where the player would lose sight of it.
        QVERIFY2(bar->mapTo(tabs, QPoint(right, 0)).x() < tabs->width(),
                 qPrintable(u"the last tab ends out of view at "_s + QString::number(right)));
    }
}

void TestPageLayout::the_log_shows_whole_lines_at_its_end_data()
{
    add_size_rows();
}

// The log is a few lines high: a line cut in half at its top edge reads as noise.
void TestPageLayout::the_log_shows_whole_lines_at_its_end()
{
    QFETCH(QSize, size);
    PageFixture f;
    GameScreen& page = f.screen();
    show_at(page, size);
    // Far more lines than the log can show, so it has to scroll and its top edge falls among the
    // older lines.
    for (int i = 0; i < 40; ++i)
        page.add_log(u"【テスト】 行 %1"_s.arg(i), i % 2 ? u"red"_s : u"black"_s);
    // Gives scrolling and layout work left to the event loop time to finish before the log is
    // measured.
    QTest::qWait(50);

    QTextEdit* log = probe(page).msg_log();
    // The scroll bar's value is the document height hidden above the viewport, so top and bottom
    // bound the visible strip in document coordinates, the same ones the block rectangles use.
    const int top = log->verticalScrollBar()->value();
    const int bottom = top + log->viewport()->height();
    QAbstractTextDocumentLayout* layout = log->document()->documentLayout();
    int whole = 0;
    for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
        const QRectF r = layout->blockBoundingRect(block);
        // A block is cut when it starts above the edge and reaches more than one pixel past it.
        // With top at 600, a block from 590 to 605 fails, while one from 585 to 600.5 passes as
        // rounding.
        QVERIFY2(!(r.top() < top && r.bottom() > top + 1),
                 qPrintable(u"cut at the top: "_s + QDebug::toString(r) + u" from "_s + QString::number(top)));
        QVERIFY2(!(r.top() < bottom - 1 && r.bottom() > bottom),
                 qPrintable(u"cut at the bottom: "_s + QDebug::toString(r) + u" to "_s + QString::number(bottom)));
        // The comparison adds 1 for each block that lies wholly inside the strip.
        whole += r.top() >= top && r.bottom() <= bottom;
    }
    QVERIFY(whole >= 3);
}

void TestPageLayout::the_newest_log_line_shows_after_a_load_data()
{
    add_size_rows();
}

void TestPageLayout::the_newest_log_line_shows_after_a_load()
{
    QFETCH(QSize, size);
    // Saving and loading use the working directory, so the test runs them in a temporary one.
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    PageFixture f;
    GameScreen& page = f.screen();
    show_at(page, size);
    for (int i = 0; i < 40; ++i)
        page.add_log(u"行 %1"_s.arg(i));
    // Answers are queued before the call that asks for them: saving shows one message, loading
    // asks a yes or no question and then shows a message.
    f.prompt().then_message();
    page.save_game();
    // Without this the log would already stand at its end, and the test could pass even if loading
    // never scrolled it.
    probe(page).msg_log()->verticalScrollBar()->setValue(0); // as if the player had read back
    f.prompt().then_yes_no(true).then_message();
    page.load_game();
    // Restored before the checks, since a failing check returns at once and would leave later rows
    // in a deleted directory.
    QDir::setCurrent(previous);
    QTest::qWait(50);

    QTextCursor end(probe(page).msg_log()->document());
    end.movePosition(QTextCursor::End);
    // cursorRect answers in viewport coordinates, so it can be held directly against the
    // viewport's rectangle.
    const QRect last_line = probe(page).msg_log()->cursorRect(end);
    QVERIFY2(probe(page).msg_log()->viewport()->rect().contains(last_line),
             qPrintable(QDebug::toString(last_line)));
}

void TestPageLayout::dollar_axes_read_in_compact_units_and_years_plainly_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("chart");
    // The position in this list is the chart number. The list of tabs and the switch in the test
    // follow the same order, so all three must change together.
    const char* charts[] = {"asset ranking", "industry ranking", "analysis lines",
                            "analysis stacks"};
    for (QSize size : SIZES) {
        for (int chart = 0; chart < 4; ++chart)
            QTest::addRow("%s %s", charts[chart], qPrintable(size_tag(size))) << size << chart;
    }
}

void TestPageLayout::dollar_axes_read_in_compact_units_and_years_plainly()
{
    QFETCH(QSize, size);
    QFETCH(int, chart);
    PageFixture f;
    // A game grown large: amounts of billions and beyond, losses in some years.
    const Money big[] = {150'000'000'000, 2'400'000'000, 95'000'000, 7'000'000'000};
    // Sales are a tenth of the assets, from 15,000,000,000 for the first company to 9,500,000 for
    // the third, so both ranking charts get amounts of very different sizes.
    for (int i = 0; i < 4; ++i) {
        f.company(i)->total_assets = big[i];
        f.company(i)->current_year_sales_by_type[size_t(index_of(FacilityKey::waterworks))] =
            big[i] / 10;
    }
    for (int year = 0; year < 6; ++year) {
        // The first amount grows with the square of the year, from 1 billion in 2025 to 36 billion
        // in 2030; the second grows evenly from 300 million to 1.8 billion.
        YearRecord record{2025 + year, 1'000'000'000LL * (year + 1) * (year + 1),
                          300'000'000LL * (year + 1), {}};
        // Housing rises from 0 to 400 million while the factory swings through 0, -45 and -90
        // million, so the stacks reach both above and below zero.
        record.profit_by_type[size_t(index_of(FacilityKey::housing))] = 80'000'000LL * year;
        record.profit_by_type[size_t(index_of(FacilityKey::factory))] = -45'000'000LL * (year % 3);
        f.player()->history.push_back(record);
    }
    show_at(f.screen(), size);
    GameScreen& page = f.screen();
    // Both analysis charts share tab 5, so the last two entries are equal.
    const int tab[] = {2, 3, 5, 5};
    probe(page).tabs()->setCurrentIndex(tab[chart]);
    auto* analysis = page.findChild<AnalysisTab*>();
    // The stacks are checked with this option chosen, which has to happen before the pending
    // events are run.
    if (chart == 3)
        analysis->rb_profit->setChecked(true);
    QApplication::processEvents();

    ChartCanvas* canvas = nullptr;
    switch (chart) {
    case 0: canvas = page.findChild<MarketComparisonTab*>()->ranking_chart(); break;
    case 1: canvas = page.findChild<IndustryRankingTab*>()->ranking_chart(); break;
    case 2: canvas = analysis->line_chart(); break;
    default: canvas = analysis->stack_chart(); break;
    }
    const AxisTexts texts = axis_texts(*canvas);
    // The ranking bars lie flat and have their amounts below the plot. The analysis charts have
    // amounts on the left and years below.
    const bool bars = chart < 2;
    const QList<ShownName>& money = bars ? texts.below : texts.left;

    // At most four figures before the unit, grouped; a unit on the big ticks.
    static const QRegularExpression compact(u"^-?(\\d{1,3}|\\d,\\d{3})(\\.\\d+)?(万|億|兆)?$"_s);
    // Makes sure the loops below have something to check: with no ticks found they would pass
    // without a single comparison.
    QVERIFY(money.size() >= 3);
    bool unit = false;
    for (const ShownName& tick : money) {
        // "1,500億" and "-0.5億" match. "1500億" does not, as four figures need their comma, and
        // neither does "12,000", which has five.
        QVERIFY2(compact.match(tick.text).hasMatch(), qPrintable(tick.text));
        // 万 is not enough here: with amounts in the billions, at least one tick must use a larger
        // unit.
        unit = unit || tick.text.endsWith(u'億') || tick.text.endsWith(u'兆');
    }
    QVERIFY(unit);
    if (!bars) {
        QStringList years;
        for (const ShownName& tick : texts.below)
            years << tick.text;
        // The scene hands out its items in no order of years, so they are sorted first. The exact
        // match also rejects a year grouped like an amount, such as "2,025".
        years.sort();
        QCOMPARE(years, QStringList({u"2025"_s, u"2026"_s, u"2027"_s, u"2028"_s, u"2029"_s,
                                     u"2030"_s}));
    }
    // Every tick label whole inside the chart and clear of the others.
    for (qsizetype i = 0; i < money.size(); ++i) {
        // Checked against the view's own rectangle, the coordinates in which axis_texts returned
        // the labels.
        QVERIFY2(QRectF(canvas->rect()).contains(money[i].rect),
                 qPrintable(money[i].text + u" is cut: "_s + QDebug::toString(money[i].rect)));
        for (qsizetype j = i + 1; j < money.size(); ++j)
            QVERIFY2(!money[i].rect.intersects(money[j].rect),
                     qPrintable(money[i].text + u" overlaps "_s + money[j].text));
    }
}

void TestPageLayout::the_map_keeps_its_share_of_the_width_as_the_texts_change_data()
{
    add_size_rows();
}

void TestPageLayout::the_map_keeps_its_share_of_the_width_as_the_texts_change()
{
    QFETCH(QSize, size);
    PageFixture f;
    GameScreen& page = f.screen();
    show_at(page, size);
    page.set_speed(10.0);
    // With the timer running, months could also pass inside processEvents, out of step with the
    // loop below.
    probe(page).timer()->stop(); // months are stepped by hand; the header still reads x10
    page.process_month();
    QApplication::processEvents();
    // Taken after a first month has been processed, so the comparison starts from a page whose
    // texts are already filled in.
    const QMap<QString, QRect> first = top_row_places(page);

    // Map 4 : right panel 2, within the layout's spacing.
    const int map = first[u"map"_s].width();
    // The right panel's whole width, not just that of the tabs. Shares of 4 to 2 make the map
    // twice as wide: with a panel of 450, any map from 888 to 912 passes.
    const int right = probe(page).tabs()->parentWidget()->width();
    QVERIFY2(std::abs(map - 2 * right) <= 12, qPrintable(u"map %1, right %2"_s.arg(map).arg(right)));

    // One- and two-digit months, every economy word, growing and negative amounts and, half
    // way, a name far longer than the status line.
    const double factors[] = {0.9, 1.0, 1.2};
    // Two years, so each calendar month comes round twice.
    for (int month = 0; month < 24; ++month) {
        page.game().economy_factor = factors[month % 3];
        // Odd months start from a twelve-digit debt, even ones from a sum that grows from 0 to 22
        // billion. It is set before process_month, so the page is refreshed with it.
        f.player()->cash = month % 2 ? -123'456'789'012 : month * 1'000'000'000LL;
        if (month == 12)
            f.player()->name = u"株式会社とても長い名前の会社"_s.repeated(5) + u"ABCDE"_s;
        page.process_month();
        QApplication::processEvents();
        const QMap<QString, QRect> now = top_row_places(page);
        // Goes by the widgets of the first measurement. One that has since been hidden is missing
        // from the new map, gives an empty rectangle and fails; one that appears later is not
        // compared.
        for (auto it = first.begin(); it != first.end(); ++it)
            QVERIFY2(now.value(it.key()) == it.value(),
                     qPrintable(u"%1 moved in month %2 to %3"_s.arg(it.key()).arg(month).arg(
                                 QDebug::toString(now.value(it.key())))));
    }
}

void TestPageLayout::the_game_page_fits_whole_on_every_tab_data()
{
    add_size_rows();
    // Smaller than every entry of SIZES, which makes it the tightest case for a page that must fit
    // whole.
    QTest::newRow("1280x720") << QSize(1280, 720);
}

void TestPageLayout::the_game_page_fits_whole_on_every_tab()
{
    QFETCH(QSize, size);
    PageFixture f;
    GameScreen& page = f.screen();
    show_at(page, size);
    QTabWidget* tabs = probe(page).tabs();
    // Comparing with an empty list instead of testing for emptiness makes a failure print a
    // difference between the lists.
    QCOMPARE(cut_off_on_any_tab(page, *tabs), QStringList());
    // The log keeps its three lines, the resource panels their tables.
    QCOMPARE(probe(page).msg_log()->height(), 70);
    // Panels on a tab that is not on show need not have their final geometry, so their tab is
    // selected and laid out before they are measured.
    tabs->setCurrentIndex(4);
    QApplication::processEvents();
    for (ResourcePanel* panel : {probe(page).panel_power(), probe(page).panel_water(),
                                 probe(page).panel_food()})
        QCOMPARE(panel->lbl_detail->height(), panel->lbl_detail->sizeHint().height());
}

QTEST_MAIN(TestPageLayout)
#include "test_page_layout.moc"
