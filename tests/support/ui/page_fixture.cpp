/*
 * Builds a game page around a scripted prompt and random source, then works it through the probe
 * by clicking its own buttons and tiles. Results are read back from the cards, the prompt's record
 * and the log's document.
 */
#include "page_fixture.h"

#include "ui/cards/company_card.h"
#include "ui/map/map_tile.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

PageFixture::PageFixture(Money player_cash, const QString& player_name)
{
    auto random = std::make_unique<ScriptedRandom>(7);
    // Taken before the move below hands the source over; moving a unique_ptr leaves the object
    // where it is, so the pointer stays good.
    random_ = random.get();
    screen_ = std::make_unique<GameScreen>(player_name.isEmpty() ? u"テスト社"_s : player_name,
                                           player_cash, nullptr, std::move(random), &prompt_);
    for (Cell& cell : game().cells()) {
        cell.terrain = TerrainType::PLAIN;
        cell.set_facility(std::nullopt, nullptr);
    }
    // The loop above writes only the model, so the view has to catch up afterwards.
    screen_->update_zoom_visuals();
    random_->clear_calls();
}

void PageFixture::build(int x, int y, FacilityKey key, Company* owner, int level)
{
    game().cell(x, y).set_facility(key, owner, level);
    screen_->refresh_tile(x, y);
}

void PageFixture::set_terrain(int x, int y, TerrainType terrain)
{
    game().cell(x, y).terrain = terrain;
    screen_->refresh_tile(x, y);
}

void PageFixture::select(FacilityKey key)
{
    // Relies on the palette's buttons standing in index_of order.
    probe(screen_).build_btns()[index_of(key)]->click();
}

void PageFixture::click(int x, int y)
{
    probe(screen_).tiles()[x][y]->click();
}

// Gives null when no card shows the company; the press methods need one that does.
CompanyCard* PageFixture::card_of(const Company* company)
{
    for (CompanyCard* card : probe(screen_).company_cards()) {
        if (card->company() == company)
            return card;
    }
    return nullptr;
}

void PageFixture::press_buy(const Company* company)
{
    card_of(company)->findChild<QPushButton*>(u"btn_buy"_s)->click();
}

void PageFixture::press_sell(const Company* company)
{
    card_of(company)->findChild<QPushButton*>(u"btn_sell"_s)->click();
}

QStringList PageFixture::boxes() const
{
    // An untitled call is listed by its kind alone, with no trailing space.
    QStringList out;
    for (const ScriptedPrompt::Call& call : prompt_.calls())
        out << (call.title.isEmpty() ? call.kind : call.kind + u' ' + call.title);
    return out;
}

int PageFixture::log_lines() const
{
    // Qt counts one block in an empty document, so an empty log gives 1.
    return probe(screen_).msg_log()->document()->blockCount();
}

QString PageFixture::last_log() const
{
    return probe(screen_).msg_log()->document()->lastBlock().text();
}

QColor PageFixture::last_log_color() const
{
    const QTextBlock block = probe(screen_).msg_log()->document()->lastBlock();
    // The colour of the line's text, after the bold date.
    QColor color;
    // Each fragment overwrites the last, so the final one decides.
    for (auto it = block.begin(); !it.atEnd(); ++it)
        color = it.fragment().charFormat().foreground().color();
    return color;
}
