#include "save/save_file.h"

#include "model/game.h"
#include "save/bounded_read.h"
#include "save/save_apply.h"
#include "save/save_decoder.h"
#include "save/save_encoder.h"
#include "save/output_file.h"
#include "save/save_limits.h"
#include "save/save_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

QString save_file_path(const QString& directory)
{
    return QDir(directory).filePath(QLatin1StringView(SAVE_FILE_NAME));
}

QString save_file_path()
{
    return save_file_path(QDir::currentPath());
}

namespace {

// The system's reason why `path` cannot be looked at, or an empty text when it exists or is
// simply missing: a loop of symbolic links is not a missing file.
QString stat_problem(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0 || errno == ENOENT || errno == ENOTDIR)
        return {};
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

bool save_file_exists(const QString& path)
{
    return QFileInfo::exists(path) || !stat_problem(path).isEmpty();
}

SaveFileRead read_save_file(const QString& path)
{
    SaveFileRead result;
    const QFileInfo info(path);
    if (!info.exists()) {
        if (const QString problem = stat_problem(path); !problem.isEmpty()) {
            result.error = problem;
            return result;
        }
        result.status = SaveFileStatus::missing;
        result.error = u"セーブファイルが見つかりません"_s;
        return result;
    }
    // Only a plain file: a directory cannot be read, and a pipe or device could block or
    // never end.
    if (!info.isFile()) {
        result.error = u"%1 は通常のファイルではありません"_s.arg(path);
        return result;
    }
    const QString too_large = u"ファイルが %1 MB を超えます"_s.arg(SaveLimits::MAX_FILE_BYTES >> 20);
    if (info.size() > SaveLimits::MAX_FILE_BYTES) {
        result.error = too_large;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = file.errorString();
        return result;
    }
    // Never much more than the bound, whatever size the file reports: a file of
    // the system's (/proc/self/pagemap) says 0 and goes on without end.
    result.bytes = read_bounded(file, SaveLimits::MAX_FILE_BYTES);
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
        result.bytes.clear();
        return result;
    }
    if (result.bytes.size() > SaveLimits::MAX_FILE_BYTES) {
        result.error = too_large;
        result.bytes.clear();
        return result;
    }
    result.status = SaveFileStatus::ok;
    return result;
}

QString write_game_save(OutputFile& file, const Game& game, const QString& logs)
{
    // Opened with the first piece: a state that cannot be saved touches nothing.
    bool opened = false;
    const QString problem = encode_save(SaveState::of(game, logs), [&](const QByteArray& piece) {
        if (!opened) {
            if (!file.open())
                return false;
            opened = true;
        }
        return file.write(piece);
    });
    if (!problem.isEmpty())
        return problem;
    if (!file.error().isEmpty() || !file.sync())
        return file.error();
    return {};
}

QString save_game_file(const QString& path, const Game& game, const QString& logs)
{
    OutputFile file(path);
    if (QString error = write_game_save(file, game, logs); !error.isEmpty())
        return error;
    file.commit();
    return file.error();
}

SaveFileLoad load_game_file(const QString& path, Game& game)
{
    SaveFileLoad result;
    SaveFileRead read = read_save_file(path);
    result.status = read.status;
    if (read.status != SaveFileStatus::ok) {
        result.error = read.error;
        return result;
    }
    SaveDecoding decoding = decode_save(read.bytes);
    if (!decoding.ok()) {
        result.status = SaveFileStatus::failed;
        result.error = decoding.error;
        return result;
    }
    result.logs = decoding.record->logs;
    apply_save_record(game, std::move(*decoding.record));
    return result;
}
