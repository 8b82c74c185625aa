#pragma once

#include <QString>

// Paths that misbehave, for tests of everything that reads or writes a named file.

// A symbolic link at `path` to a file of the system's that reports a size of 0 and streams
// without end (/proc/self/pagemap); false where there is none to read.
bool link_to_endless_file(const QString& path);

// `path` and `path` + ".other" made two symbolic links that point at each other.
bool make_link_loop(const QString& path);
