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

// A new game's save file with `piece`, repeated to just under the size bound, spliced in
// right after the first `marker`.
QByteArray file_with_repeats(const QByteArray& marker, const QByteArray& piece)
{
    Game game(u"p"_s, 2'000'000, std::make_unique<Random>(3));
    const QByteArray base = encode_save(SaveState::of(game, QString())).bytes;
    const qsizetype at = base.indexOf(marker) + marker.size();
    const qsizetype room = SaveLimits::MAX_FILE_BYTES - base.size() - 16;
    return base.left(at) + piece.repeated(room / piece.size()) + base.mid(at);
}

// A save file whose first company's colour is a value of nearly the whole bound.
QByteArray file_with_huge_colour()
{
    Game game(u"p"_s, 2'000'000, std::make_unique<Random>(3));
    const QByteArray base = encode_save(SaveState::of(game, QString())).bytes;
    const QByteArray marker = "\"color\": \"";
    const qsizetype at = base.indexOf(marker) + marker.size();
    return base.left(at) + QByteArray(SaveLimits::MAX_FILE_BYTES - base.size() - 16, 'x') + base.mid(at);
}

// The highest resident memory since the last reset, in MB (0 where the system keeps none).
double peak_memory_mb()
{
    QFile f(u"/proc/self/status"_s);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toDouble() / 1024.0;
    }
    return 0;
}

// Lets the peak start again from what is resident now.
void reset_peak_memory()
{
    QFile f(u"/proc/self/clear_refs"_s);
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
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
    // Structure no save file has, each as large as the bound allows: refused as it is seen.
    const QByteArray deep = QByteArray(500, '[') + QByteArray(500, ']') + ',';
    const QByteArray twenty = QByteArray(20, '[') + QByteArray(20, ']') + ',';
    const QByteArray zeros = '[' + QByteArray("0,").repeated(499) + "0],";
    const QByteArray lists_of_zeros = '[' + zeros.repeated(499) + "0],";
    const std::pair<const char*, QByteArray> shapes[] = {
        {"deep_nesting_repeated", file_with_repeats("\"companies\": [", deep)},
        {"twenty_levels_repeated", file_with_repeats("\"companies\": [", twenty)},
        {"repeated_holdings", file_with_repeats("\"portfolio\": [", "[5,1],")},
        {"lists_of_zeros", file_with_repeats("\"companies\": [", lists_of_zeros)},
        {"huge_colour", file_with_huge_colour()},
    };
    // Loading as the page does it: read, decode and check, then the log into its box (or the
    // refusal into a message). Returns the median time; `peak` the most memory it took.
    const auto load = [&path](const char* name, const QByteArray& bytes, double& peak) {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            return -1.0;
        f.close();
        reset_peak_memory();
        const double before = resident_memory_mb();
        const double ms = median_time(3, [&] {
            auto running = std::make_unique<Game>(u"p"_s, 1, std::make_unique<Random>(1));
            const SaveFileLoad loaded = load_game_file(path, *running);
            QTextEdit box;
            box.document()->setMaximumBlockCount(MAX_LOG_LINES);
            box.setHtml(loaded.status == SaveFileStatus::ok ? loaded.logs : loaded.error);
        }, u"ms"_s);
        const double grew = std::max(0.0, peak_memory_mb() - before);
        std::printf("# load %s (%.1f MB): %.0f ms, %.0f MB at most\n", name, double(bytes.size()) / 1e6, ms, grew);
        peak = std::max(peak, grew);
        return ms;
    };
    double peak = 0;
    double worst = 0;
    for (const auto& [name, bytes] : files)
        worst = std::max(worst, load(name, bytes, peak));
    double worst_shape = 0;
    for (const auto& [name, bytes] : shapes)
        worst_shape = std::max(worst_shape, load(name, bytes, peak));
    return std::vector<BenchFigure>{
        {u"load_worst_file_under_the_size_bound"_s, worst, u"ms"_s, 1000},
        {u"refuse_worst_impossible_shape_under_the_size_bound"_s, worst_shape, u"ms"_s, 1000},
        {u"load_or_refuse_peak_memory_under_the_size_bound"_s, peak, u"MB"_s, 300},
    };
});

} // namespace
