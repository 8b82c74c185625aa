#pragma once

#include <QByteArray>
#include <QJsonValue>

// JSON text laid out for reading and diffing: one member or element to a line, except that
// a small container of plain values (a map cell, a pair, a short list) stays on one line.
// The values themselves are written exactly as QJsonDocument writes them.
QByteArray readable_json(const QJsonValue& value);
