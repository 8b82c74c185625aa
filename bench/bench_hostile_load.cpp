#include "bench.h"

#include "model/game.h"
#include "model/game_limits.h"
#include "model/random.h"
#include "save/log_html_sanitiser.h"
#include "save/save_encoder.h"
#include "save/save_file.h"
#include "save/save_limits.h"
#include "save/save_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextEdit>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// A save file of a new game whose log is `prefix` and then `piece` (JSON-safe text) repeated
// to just under the size bound.
QByteArray file_with_log(const QByteArray& piece, const QByteArray& prefix = {})
{
    Game game(u"p"_s, 2'000'000, std::make_unique<Random>(3));
    const QByteArray base = encode_save(SaveState::of(game, QString())).bytes;
    const QByteArray empty_log = "\"logs\": \"\"";
    const qsizetype at = base.lastIndexOf(empty_log);
    const qsizetype room = SaveLimits::MAX_FILE_BYTES - base.size() - 16;
    const QByteArray log = prefix + piece.repeated((room - prefix.size()) / piece.size());
    return base.left(at) + "\"logs\": \"" + log + "\"" + base.mid(at + empty_log.size());
}

// The largest game the saver writes: every company there can be, ten-year histories, and a
// full log of the longest lines, each with a bold time stamp and a coloured message.
QByteArray largest_saved_game()
{
    Game game(u"プレイヤー商事"_s, MONEY_LIMIT, std::make_unique<Random>(5));
    Random random(6);
    while (int(game.companies.size()) < GameLimits::MAX_COMPANIES) {
        auto sub = std::make_unique<Company>(QString(Company::MAX_NAME_LENGTH, u'社'),
                                             game.fresh_color(150, 255), random);
        sub->parent_company = game.player_company;
        Company* added = game.add_company(std::move(sub));
        added->owned_shares.set(game.player_company, 1000);
        game.player_company->portfolio.set(added, 1000);
    }
    for (auto& c : game.companies) {
        for (int y = 0; y < Company::HISTORY_YEARS; ++y) {
            c->current_year_profit_by_type.fill(-MONEY_LIMIT);
            c->total_assets = MONEY_LIMIT;
            c->archive_year(GameLimits::MAX_YEAR - y);
        }
    }
    QString log;
    const QString text = QString(MAX_LOG_LINE_CHARS - 20, u'"');
    for (int i = 0; i < MAX_LOG_LINES; ++i)
        log += u"<p><b>[1000000000年12月]</b> <span style=\"color:#ff0000\">%1</span></p>"_s.arg(text);
    return encode_save(SaveState::of(game, log)).bytes;
}

const BenchRegistration registration("hostile_load", [] {
    const QString base = QFileInfo(u"/dev/shm"_s).isWritable() ? u"/dev/shm"_s : QDir::tempPath();
    QTemporaryDir dir(base + u"/corvane-bench-XXXXXX"_s);
    const QString path = save_file_path(dir.path());

    const std::pair<const char*, QByteArray> files[] = {
        {"ampersands", file_with_log("&")},
        {"short_paragraphs", file_with_log("<p>x")},
        {"one_paragraph", file_with_log("x")},
        {"japanese_paragraphs", file_with_log("<p>税金")},
        {"quotes", file_with_log("<p>&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;&quot;")},
        {"deep_nesting", file_with_log("<span><b>x")},
        {"new_look_each_character", file_with_log("<b>x</b>y")},
        {"line_breaks", file_with_log("<br>")},
        {"unclosed_comment", file_with_log("<p>-", "x<!--")},
        {"largest_saved_game", largest_saved_game()},
    };
    // Loading as the page does it: read, decode and check, then the log into its box.
    double worst = 0;
    for (const auto& [name, bytes] : files) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return std::vector<BenchFigure>{};
        f.close();
        const double ms = median_time(3, [&] {
            auto running = std::make_unique<Game>(u"p"_s, 1, std::make_unique<Random>(1));
            const SaveFileLoad loaded = load_game_file(path, *running);
            QTextEdit box;
            box.document()->setMaximumBlockCount(MAX_LOG_LINES);
            box.setHtml(loaded.logs);
        }, u"ms"_s);
        std::printf("# load %s (%.1f MB): %.0f ms\n", name, double(bytes.size()) / 1e6, ms);
        worst = std::max(worst, ms);
    }
    return std::vector<BenchFigure>{{u"load_worst_file_under_the_size_bound"_s, worst, u"ms"_s, 1000}};
});

} // namespace
