/*
 * Builds JSON text by appending to out_ as the caller walks its data, with no tree in between.
 * Values, keys and opening brackets go through next_value(), which places commas, line breaks and
 * indentation from a stack of open levels. A key sets after_key_, so the value that follows stays
 * on its line. Begin and end calls must pair up, and in an object a key must come before its
 * value, as neither is checked.
 */
#include "rules/json_text_writer.h"

#include <QLocale>
#include <QStringEncoder>
#include <algorithm>
#include <charconv>

namespace {

// The lead byte gives the sequence length and the following bytes carry six bits apiece. U+20AC
// takes three: 0xE0 | 2, 0x80 | 0x02, 0x80 | 0x2C, which is E2 82 AC.
void append_utf8(QByteArray& out, char32_t code)
{
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | (code >> 6));
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | (code >> 12));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | (code >> 18));
        out += char(0x80 | ((code >> 12) & 0x3F));
        out += char(0x80 | ((code >> 6) & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

void append_escape(QByteArray& out, char16_t unit)
{
    static const char hex[] = "0123456789abcdef";
    out += "\\u";
    out += hex[(unit >> 12) & 0xF];
    out += hex[(unit >> 8) & 0xF];
    out += hex[(unit >> 4) & 0xF];
    out += hex[unit & 0xF];
}

// A JSON string: UTF-8, with quotes, backslashes and control characters escaped, and a
// surrogate without its partner kept as an escape, so every QString comes back as it was.
void append_string_slowly(QByteArray& out, QStringView text)
{
    out += '"';
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u < 0x80) {
            if (u == u'"' || u == u'\\')
                out += '\\';
            out += char(u);
        } else if (u < 0x20) {
            switch (u) {
            case u'\n': out += "\\n"; break;
            case u'\r': out += "\\r"; break;
            case u'\t': out += "\\t"; break;
            case u'\b': out += "\\b"; break;
            case u'\f': out += "\\f"; break;
            default: append_escape(out, u);
            }
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            // The pair D83D DE00 becomes the single code point U+1F600 in four bytes; the extra
            // step of i keeps the low half from being read again as a lone surrogate.
            append_utf8(out, QChar::surrogateToUcs4(u, text[i + 1].unicode()));
            ++i;
        } else if (QChar::isSurrogate(u)) {
            append_escape(out, u);
        } else {
            append_utf8(out, u);
        }
    }
    out += '"';
}

void append_string(QByteArray& out, QStringView text)
{
    // Lone surrogates must take the slow path, since the encoder would replace them and the text
    // would not come back as it was.
    if (text.size() < 64 || !text.isValidUtf16()) {
        append_string_slowly(out, text);
        return;
    }
    // Valid UTF-16 converts in one go, straight into the output; in UTF-8 every byte of a
    // multi-byte character is 0x80 or above, so if no ASCII byte needs escaping (the usual
    // case for the log) the converted text stands as it is.
    const qsizetype start = out.size();
    out += '"';
    // Three bytes per UTF-16 unit is the worst case: a surrogate pair needs four bytes for its two
    // units. The start is kept as an index because resizing may move the buffer.
    out.resize(start + 1 + text.size() * 3);
    QStringEncoder encoder(QStringConverter::Utf8);
    char* const end = encoder.appendToBuffer(out.data() + start + 1, text);
    out.resize(end - out.constData());
    const bool plain = std::none_of(out.constData() + start + 1, out.constData() + out.size(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == '"' || byte == '\\';
    });
    if (!plain) {
        // Drops the opening quote too, since the slow path writes its own.
        out.truncate(start);
        append_string_slowly(out, text);
        return;
    }
    out += '"';
}

} // namespace

// Runs before anything that takes a place in a container. After a key it only clears the flag,
// because the key already wrote the comma and counted the member; at top level it adds nothing.
void JsonTextWriter::next_value()
{
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (level.count > 0)
        out_ += level.one_line ? ", " : ",";
    if (!level.one_line) {
        out_ += '\n';
        out_.append(qsizetype(levels_.size()) * 4, ' ');
    }
    ++level.count;
}

void JsonTextWriter::begin(char bracket, bool on_one_line)
{
    next_value();
    out_ += bracket;
    // Anything nested in a one-line container is one-line too, whatever the caller asked for.
    const bool inside_one_line = !levels_.empty() && levels_.back().one_line;
    levels_.push_back({on_one_line || inside_one_line, 0});
}

void JsonTextWriter::end(char bracket)
{
    const Level level = levels_.back();
    levels_.pop_back();
    // The level is popped first, so the bracket lines up with the line that opened it. An empty
    // container closes at once, as in [].
    if (!level.one_line && level.count > 0) {
        out_ += '\n';
        out_.append(qsizetype(levels_.size()) * 4, ' ');
    }
    out_ += bracket;
}

void JsonTextWriter::begin_object(bool on_one_line)
{
    begin('{', on_one_line);
}

void JsonTextWriter::end_object()
{
    end('}');
}

void JsonTextWriter::begin_array(bool on_one_line)
{
    begin('[', on_one_line);
}

void JsonTextWriter::end_array()
{
    end(']');
}

void JsonTextWriter::key(const char* name)
{
    next_value();
    // Keys are the record's own plain ASCII names.
    out_ += '"';
    out_ += name;
    out_ += "\": ";
    after_key_ = true;
}

void JsonTextWriter::value(qint64 number)
{
    next_value();
    // The longest qint64 has 20 characters with its sign, so to_chars can't run out of room; it
    // adds no terminator, hence the explicit length.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, result.ptr - buffer);
}

void JsonTextWriter::value(double number)
{
    next_value();
    // The shortest form that reads back as the same double, so 0.1 stays 0.1.
    if (qIsFinite(number))
        out_ += QByteArray::number(number, 'g', QLocale::FloatingPointShortest);
    else
        out_ += "null"; // JSON has no infinities; the save check never lets one through
}

void JsonTextWriter::value(bool flag)
{
    next_value();
    out_ += flag ? "true" : "false";
}

void JsonTextWriter::value(QStringView text)
{
    next_value();
    append_string(out_, text);
}

void JsonTextWriter::null()
{
    next_value();
    out_ += "null";
}
