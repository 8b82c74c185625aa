/*
 * Reads and edits a JSON tree by path. Qt's JSON containers are values, so an edit cannot reach in
 * place: `edited` walks down recursively, changes a copy at the last step and stores each altered
 * child back into a copy of its parent. The caller's root stays as it was.
 */
#include "json_edit.h"

#include <QJsonArray>
#include <QStringList>
#include <optional>

namespace {

// Rebuilds the tree along the path; `value` empty means removal of the last step.
QJsonValue edited(const QJsonValue& node, const QStringList& steps, qsizetype at,
                  const std::optional<QJsonValue>& value)
{
    const QString& step = steps[at];
    const bool last = at + 1 == steps.size();
    if (node.isArray()) {
        QJsonArray array = node.toArray();
        const qsizetype i = step.toLongLong();
        if (last && !value)
            array.removeAt(i);
        else
            array[i] = last ? *value : edited(array[i], steps, at + 1, value);
        return array;
    }
    // A missing key yields a null value, whose toObject() is empty, so absent levels on the way
    // are created as objects.
    QJsonObject object = node.toObject();
    if (last && !value)
        object.remove(step);
    else
        object[step] = last ? *value : edited(object[step], steps, at + 1, value);
    return object;
}

}

QJsonValue json_at(const QJsonObject& root, const QString& path)
{
    QJsonValue node = root;
    for (const QString& step : path.split(u'/')) {
        if (node.isArray())
            node = node.toArray().at(step.toLongLong());
        else
            node = node.toObject().value(step);
    }
    return node;
}

QJsonObject json_with(const QJsonObject& root, const QString& path, const QJsonValue& value)
{
    return edited(root, path.split(u'/'), 0, value).toObject();
}

QJsonObject json_without(const QJsonObject& root, const QString& path)
{
    return edited(root, path.split(u'/'), 0, std::nullopt).toObject();
}
