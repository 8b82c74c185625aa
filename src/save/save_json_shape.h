#pragma once

#include <QByteArrayView>
#include <QString>

// The shape every save file keeps, checked on the raw text in one pass before it is parsed, so
// that a file of the allowed size can cost no more than a small multiple of its size to read.
namespace SaveJsonShape {
// Objects and lists inside one another: companies → company → history → year →
// profit_by_type → [kind, amount] under the top object.
inline constexpr int MAX_DEPTH = 7;
// The longest list the format has: the company list, or one company's holdings.
inline constexpr int MAX_ARRAY_ITEMS = 500;
// The most members of one object (a company has 26) and the longest key.
inline constexpr int MAX_OBJECT_KEYS = 32;
inline constexpr int MAX_KEY_BYTES = 64;
// Values in the whole file; the largest game the saver writes has some 400,000.
inline constexpr qint64 MAX_VALUES = 2'000'000;
}

// Why the text cannot be a save file (nesting deeper than the format's, a list or an object
// longer than it can be, a key given twice, too many values in all), or an empty text. Text
// that is not JSON at all is left to the parser, which says where.
QString save_json_shape_problem(QByteArrayView bytes);
