/*
 * Lays out a JSON value as indented text, trying at each container whether it fits on one line.
 * write recurses through the value: may_inline first judges the shape by counting children,
 * compact_text then gives the one-line form, and only a line within MAX_INLINE is used. Other
 * containers are spread out, one child to a line, each child going through the same choice.
 */
#include "rules/save_json_writer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace {

// Counted in UTF-8 bytes of the compact text alone; indent, key and trailing comma are not
// included.
constexpr qsizetype MAX_INLINE = 100;
constexpr int INDENT = 4;

// A scalar as QJsonDocument writes it (strings escaped, reals in their shortest exact form).
QByteArray scalar_text(const QJsonValue& value)
{
    // QJsonDocument takes only an array or object at the top, so the scalar is wrapped and the
    // brackets cut off: 12 gives "[12]", and mid(1, 2) leaves "12".
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

// Small enough to try on one line: few children, none of them holding containers in turn.
bool may_inline(const QJsonValue& value)
{
    const auto plain = [](const QJsonValue& v) { return !v.isArray() && !v.isObject(); };
    const auto shallow = [&](const QJsonValue& v) {
        if (v.isArray()) {
            const QJsonArray a = v.toArray();
            return a.size() <= 4 && std::all_of(a.begin(), a.end(), plain);
        }
        if (v.isObject()) {
            const QJsonObject o = v.toObject();
            return o.size() <= 4 && std::all_of(o.begin(), o.end(), plain);
        }
        return true;
    };
    if (value.isArray()) {
        const QJsonArray a = value.toArray();
        // [["a",1],["b",2]] qualifies, with two children of two plain values each; an eleventh
        // child would split the array.
        return a.size() <= 10 && std::all_of(a.begin(), a.end(), shallow);
    }
    const QJsonObject o = value.toObject();
    return o.size() <= 6 && std::all_of(o.begin(), o.end(), shallow);
}

QByteArray compact_text(const QJsonValue& value)
{
    if (value.isArray())
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Starts at the current end of out: the caller has already written the indent or key, and adds the
// comma and line end afterwards.
void write(QByteArray& out, const QJsonValue& value, int indent)
{
    if (!value.isArray() && !value.isObject()) {
        out += scalar_text(value);
        return;
    }
    if (may_inline(value)) {
        const QByteArray line = compact_text(value);
        if (line.size() <= MAX_INLINE) {
            out += line;
            return;
        }
    }
    const QByteArray inner(indent + INDENT, ' ');
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        if (array.isEmpty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (qsizetype i = 0; i < array.size(); ++i) {
            out += inner;
            write(out, array[i], indent + INDENT);
            out += i + 1 < array.size() ? ",\n" : "\n";
        }
        out += QByteArray(indent, ' ') + ']';
        return;
    }
    const QJsonObject object = value.toObject();
    if (object.isEmpty()) {
        out += "{}";
        return;
    }
    out += "{\n";
    qsizetype i = 0;
    for (auto it = object.begin(); it != object.end(); ++it, ++i) {
        out += inner;
        // Keys need the same escaping as string values.
        out += scalar_text(it.key());
        out += ": ";
        write(out, it.value(), indent + INDENT);
        out += i + 1 < object.size() ? ",\n" : "\n";
    }
    out += QByteArray(indent, ' ') + '}';
}

} // namespace

QByteArray readable_json(const QJsonValue& value)
{
    QByteArray out;
    write(out, value, 0);
    out += '\n';
    return out;
}
