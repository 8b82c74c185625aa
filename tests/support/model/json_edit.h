#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Edits deep inside a JSON tree for tests that spoil a save file on purpose. A path is a
// list of object keys and array indices joined by '/', e.g. "companies/3/portfolio/0/1".

QJsonValue json_at(const QJsonObject& root, const QString& path);
// The tree with the value at `path` replaced (or added, for a new object key).
QJsonObject json_with(const QJsonObject& root, const QString& path, const QJsonValue& value);
// The tree with the object key or array element at `path` removed.
QJsonObject json_without(const QJsonObject& root, const QString& path);
