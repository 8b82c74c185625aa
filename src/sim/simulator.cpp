#include "sim/simulator.h"

#include "sim/decimal_text.h"

#include "model/game.h"
#include "session/game_session.h"
#include "actions/action_flow.h"
#include "save/bounded_read.h"
#include "actions/build_action.h"
#include "actions/buy_lot_action.h"
#include "actions/found_subsidiary_action.h"
#include "save/log_html_sanitiser.h"
#include "save/output_file.h"
#include "actions/rename_action.h"
#include "save/save_file.h"
#include "actions/sell_holding_action.h"
#include "actions/takeover_action.h"
#include "actions/upgrade_action.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <charconv>
#include <thread>

using namespace Qt::StringLiterals;

namespace {
QString outcome(const ActionResult& result)
{
    if (result.ok())
        return u"done"_s;
    if (const auto notice = refusal_notice(result.status))
        return notice->title + u": "_s + notice->text;
    return u"nothing happens"_s;
}

QString one_line(QString text)
{
    return text.replace(u'\n', u' ');
}

// CSV rows are gathered to about this size before each write.
constexpr qsizetype CSV_CHUNK_BYTES = 64 * 1024;

// Reads the script: a regular file of bounded size (a pipe or a device could never end).
bool read_script(const QString& path, QString& text, QString& error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = u"no such file"_s;
        return false;
    }
    if (!info.isFile()) {
        error = u"not a regular file"_s;
        return false;
    }
    if (info.size() > MAX_SCRIPT_BYTES) {
        error = u"longer than %1 bytes"_s.arg(MAX_SCRIPT_BYTES);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    const QByteArray bytes = read_bounded(file, MAX_SCRIPT_BYTES); // it may have grown meanwhile
    if (file.error() != QFileDevice::NoError) {
        error = file.errorString();
        return false;
    }
    if (bytes.size() > MAX_SCRIPT_BYTES) {
        error = u"longer than %1 bytes"_s.arg(MAX_SCRIPT_BYTES);
        return false;
    }
    text = QString::fromUtf8(bytes);
    return true;
}
}

Simulator::Simulator(SimOptions options) : options_(std::move(options)) {}

Simulator::~Simulator() = default;

bool Simulator::set_up(QTextStream& err)
{
    session_ = std::make_unique<GameSession>(options_.name, options_.cash,
                                             std::make_unique<Random>(options_.seed));
    game_ = &session_->game();
    if (!options_.load_file.isEmpty()) {
        const SaveFileLoad loaded = session_->load(options_.load_file);
        if (loaded.status != SaveFileStatus::ok) {
            err << "cannot load " << options_.load_file << ": "
                << (loaded.status == SaveFileStatus::missing ? u"no such file"_s : loaded.error)
                << "\n";
            return false;
        }
        // The loaded game draws from the seed given, not from where the new game left off.
        game_->set_random(std::make_unique<Random>(options_.seed));
        loaded_log_ = loaded.logs;
    }
    QObject::connect(session_.get(), &GameSession::log_line, session_.get(),
                     [this](const QString& text, const QString& color) {
                         log_ << u"<p style=\"color:%1\"><b>[%2年%3月]</b> %4</p>"_s.arg(
                             color, QString::number(game_->year), QString::number(game_->month),
                             text.toHtmlEscaped());
                         // Only the last lines go into a save: memory stays flat however
                         // long the run.
                         if (log_.size() >= 2 * MAX_LOG_LINES)
                             log_.erase(log_.begin(), log_.end() - MAX_LOG_LINES);
                     });
    if (!options_.load_file.isEmpty())
        return true;
    session_->open_log(options_.name, options_.cash);
    return true;
}

QString Simulator::perform(const ScriptAction& a)
{
    Game& g = *game_;
    auto company_at = [&g](int index) -> Company* {
        return index >= 0 && size_t(index) < g.companies.size() ? g.companies[size_t(index)].get()
                                                                 : nullptr;
    };

    std::unique_ptr<PlayerAction> action;
    switch (a.kind) {
    case ScriptAction::Kind::build:
        action = std::make_unique<BuildAction>(g, a.row, a.col, *a.facility);
        break;
    case ScriptAction::Kind::upgrade:
        action = std::make_unique<UpgradeAction>(g, a.row, a.col);
        break;
    case ScriptAction::Kind::takeover:
        action = std::make_unique<TakeoverAction>(g, a.row, a.col);
        break;
    case ScriptAction::Kind::buy:
    case ScriptAction::Kind::sell: {
        Company* target = company_at(a.company_index);
        if (!target)
            return u"no company at index %1"_s.arg(a.company_index);
        if (a.kind == ScriptAction::Kind::buy)
            action = std::make_unique<BuyLotAction>(g, target);
        else
            action = std::make_unique<SellHoldingAction>(g, target);
        break;
    }
    case ScriptAction::Kind::found:
        action = std::make_unique<FoundSubsidiaryAction>(
            g, SubsidiaryRequest{a.name, a.facility, a.capital});
        break;
    case ScriptAction::Kind::rename:
        action = std::make_unique<RenameAction>(g, a.name);
        break;
    }
    if (!action)
        return u"nothing happens"_s;

    // Every question is answered Yes.
    const ActionOutcome done = run_action(*action, [](const Notice&) { return true; });
    if (done.log_line)
        emit g.log_message(done.log_line->text, done.log_line->color);
    if (done.notice)
        return outcome(done.result) + u" ("_s + done.notice->title + u": "_s + done.notice->text +
               u")"_s;
    return outcome(done.result);
}

void Simulator::append_csv_row(QByteArray& rows) const
{
    // Written straight into the output bytes: a long run makes one row a month with three
    // numbers for every company, and strings for each would cost more than the month.
    constexpr qsizetype NUMBER_BYTES = 1 + decimal_text::MAX_BYTES; // with its comma
    constexpr qsizetype REAL_BYTES = 32; // "-1.2345678901234567e-308" and room to spare
    const qsizetype start = rows.size();
    rows.resize(start + 2 * NUMBER_BYTES + REAL_BYTES + 1
                + qsizetype(game_->companies.size()) * 3 * NUMBER_BYTES);
    char* const first = rows.data();
    char* at = first + start;
    auto number = [&at](qint64 value) { at = write_decimal(at, value); };
    number(game_->year);
    *at++ = ',';
    number(game_->month);
    *at++ = ',';
    // As QByteArray::number(factor, 'g', 17) writes it, without a string of its own.
    at = std::to_chars(at, at + REAL_BYTES, game_->economy_factor, std::chars_format::general, 17).ptr;
    for (const auto& c : game_->companies) {
        for (const Money value : {c->cash, c->total_assets, c->stock_price}) {
            *at++ = ',';
            number(value);
        }
    }
    *at++ = '\n';
    rows.truncate(at - first);
}

QString Simulator::log_html() const
{
    if (!loaded_log_.isEmpty()) {
        // New lines go before the end of the restored log's body.
        QString html = loaded_log_;
        const qsizetype end = html.lastIndexOf(u"</body>"_s);
        if (end >= 0)
            return html.insert(end, log_.join(QString()));
        return html + log_.join(QString());
    }
    return u"<html><body>"_s + log_.join(QString()) + u"</body></html>"_s;
}

int Simulator::run(QTextStream& out, QTextStream& err)
{
    ScriptParse script;
    if (!options_.script_file.isEmpty()) {
        QString text;
        QString error;
        if (!read_script(options_.script_file, text, error)) {
            err << "cannot read the script " << options_.script_file << ": " << error << "\n";
            return 2;
        }
        script = parse_script(text, options_.months);
        if (!script.ok()) {
            err << options_.script_file << ":" << script.error_line << ": " << script.error << "\n";
            return 2;
        }
    }
    // A wrong output path is found before a long run, not after it.
    for (const QString& path : {options_.csv_file, options_.save_file}) {
        if (path.isEmpty())
            continue;
        if (const QString problem = OutputFile::path_problem(path); !problem.isEmpty()) {
            err << "cannot write " << path << ": " << problem << "\n";
            return 3;
        }
    }
    if (!set_up(err))
        return 2;

    // Rows go out as they are made; the file replaces an earlier one only when complete.
    std::unique_ptr<OutputFile> csv;
    if (!options_.csv_file.isEmpty()) {
        csv = std::make_unique<OutputFile>(options_.csv_file);
        csv->open();
    }
    QByteArray rows;
    rows.reserve(2 * CSV_CHUNK_BYTES);
    auto write_rows = [&] {
        if (csv && !rows.isEmpty())
            csv->write(rows);
        rows.truncate(0); // keeps its capacity for the next rows
        return !csv || csv->error().isEmpty();
    };
    size_t next = 0;
    for (int m = 0; m < options_.months && (!csv || csv->error().isEmpty()); ++m) {
        for (; next < script.actions.size() && script.actions[next].month == m; ++next) {
            const ScriptAction& a = script.actions[next];
            out << "month " << m << ": " << a.text << " -> " << one_line(perform(a)) << "\n";
        }
        session_->step_month();
        if (csv) {
            append_csv_row(rows);
            if (rows.size() >= CSV_CHUNK_BYTES)
                write_rows();
        }
    }
    out.flush();

    if (csv && csv->error().isEmpty() && options_.months == 0)
        rows = "\n"; // a run of no months has always written one empty line
    // The CSV's last rows and the save are written side by side, the save piece by piece as
    // it is made, each waiting for the disk to hold it. The save takes its place only once
    // the CSV is in place, as it always did, and is thrown away if the CSV failed.
    bool csv_written = true;
    std::unique_ptr<OutputFile> save;
    QString save_problem;
    {
        std::thread finish_csv;
        if (csv)
            finish_csv = std::thread([&] { csv_written = write_rows() && csv->sync(); });
        if (!options_.save_file.isEmpty()) {
            save = std::make_unique<OutputFile>(options_.save_file);
            save_problem = write_game_save(*save, *game_, log_html());
        }
        if (finish_csv.joinable())
            finish_csv.join();
    }
    if (!csv_written || (csv && !csv->commit())) {
        err << "cannot write " << options_.csv_file << ": " << csv->error() << "\n";
        return 3;
    }
    if (save && save_problem.isEmpty() && !save->commit())
        save_problem = save->error();
    if (!save_problem.isEmpty()) {
        err << "cannot write " << options_.save_file << ": " << save_problem << "\n";
        return 3;
    }
    return 0;
}
