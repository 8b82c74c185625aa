#pragma once

#include <QByteArray>
#include <QString>

class Game;
class OutputFile;

inline constexpr char SAVE_FILE_NAME[] = "savegame.dat";

// The save file in `directory`; without one, in the current working directory.
QString save_file_path(const QString& directory);
QString save_file_path();

bool save_file_exists(const QString& path);

enum class SaveFileStatus { ok, missing, failed };

struct SaveFileRead {
    SaveFileStatus status = SaveFileStatus::failed;
    QByteArray bytes;
    QString error;
};

// The file's bytes; a missing file is told apart from one that cannot be read.
SaveFileRead read_save_file(const QString& path);

// Encodes the game with its log into a temporary file beside `path`, piece by piece as the
// record is made, and only then puts it in place of the old one, so a failed write leaves the
// earlier save whole; a path that is no regular file is refused, a symbolic link followed (see
// OutputFile). Returns the failure's text, or an empty text on success.
QString save_game_file(const QString& path, const Game& game, const QString& logs);

// The same, into `file`, waiting for the disk to hold it but not putting it in place: the
// caller commits it, or lets it go and keeps the earlier file. A state that cannot be saved
// opens nothing.
QString write_game_save(OutputFile& file, const Game& game, const QString& logs);

struct SaveFileLoad {
    SaveFileStatus status = SaveFileStatus::failed;
    QString error; // why the file was refused (status failed)
    QString logs;  // the saved log, safe to show as rich text (status ok)
};

// Reads, decodes and checks the whole file and only then replaces the game's state with it;
// when anything fails the game is left exactly as it was.
SaveFileLoad load_game_file(const QString& path, Game& game);
