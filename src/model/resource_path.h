#pragma once

#include <QString>

// The directory of the program's optional media files: the installed tree's resource
// folder when running from an installation, otherwise the working directory.
QString resource_directory();

// A media file name resolved against the resource directory.
QString resource_path(const QString& file_name);

// Points every later lookup at another folder (tests); an empty text restores the default.
void override_resource_directory(const QString& directory);
