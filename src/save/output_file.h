#pragma once

#include <QByteArray>
#include <QString>
#include <memory>

class QSaveFile;

// A file written whole, for the save file and the simulator's outputs. It is written beside
// its target and put in place only once complete, so a failed write leaves the earlier file.
// A path that exists and is no regular file (a device, a pipe, a socket, a folder) is refused
// and left alone; a symbolic link is followed, so its target file is replaced and the link
// stays. Every write is checked for its whole length, and a failure gives the system's reason
// ("No space left on device").
class OutputFile {
public:
    // Why `path` cannot be written, or an empty text when it can (nothing is touched).
    static QString path_problem(const QString& path);

    explicit OutputFile(const QString& path);
    ~OutputFile(); // a file not committed is thrown away
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Each returns false once anything failed; error() then says why.
    bool open();
    bool write(const QByteArray& bytes);
    // Waits until the disk holds what was written, without putting the file in place: a
    // commit() after it has nothing left to wait for.
    bool sync();
    bool commit();
    const QString& error() const { return error_; }

private:
    bool fail(const QString& reason);
    // Whether the file is open and nothing has failed; otherwise fails.
    bool writable();

    QString path_;
    std::unique_ptr<QSaveFile> file_;
    QString error_;
};
