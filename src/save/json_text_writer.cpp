#include "save/json_text_writer.h"

#include <QLocale>
#include <QStringEncoder>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace {
// Indents up to this deep are put together on the stack.
constexpr qsizetype INDENT_BYTES = 64;

// The units a JSON string cannot hold as they are: quotes, backslashes and control
// characters, and a surrogate without its partner, which has no UTF-8 form at all.
void append_escape(QByteArray& out, char16_t unit)
{
    switch (unit) {
    case u'"': out += "\\\""; return;
    case u'\\': out += "\\\\"; return;
    case u'\n': out += "\\n"; return;
    case u'\r': out += "\\r"; return;
    case u'\t': out += "\\t"; return;
    case u'\b': out += "\\b"; return;
    case u'\f': out += "\\f"; return;
    }
    static const char hex[] = "0123456789abcdef";
    out += "\\u";
    out += hex[(unit >> 12) & 0xF];
    out += hex[(unit >> 8) & 0xF];
    out += hex[(unit >> 4) & 0xF];
    out += hex[unit & 0xF];
}

// Valid UTF-16 into the output as UTF-8 (at most three bytes a unit): a leading ASCII
// run byte for byte, the rest by Qt.
void append_utf8(QByteArray& out, QStringView run)
{
    if (run.isEmpty())
        return;
    const qsizetype start = out.size();
    out.resize(start + run.size() * 3);
    char* at = out.data() + start;
    qsizetype i = 0;
    for (; i < run.size() && run[i].unicode() < 0x80; ++i)
        *at++ = char(run[i].unicode());
    if (i < run.size()) {
        // Stateless, so one encoder serves every run.
        static thread_local QStringEncoder encoder(QStringConverter::Utf8,
                                                  QStringConverter::Flag::Stateless);
        at = encoder.appendToBuffer(at, run.sliced(i));
    }
    out.truncate(at - out.constData());
}

// A JSON string: the runs between escapes go to UTF-8 whole, so a long plain text (the
// log) is one scan and one conversion; a lone surrogate is kept as an escape, so every
// QString comes back exactly as it was.
void append_string(QByteArray& out, QStringView text)
{
    const qsizetype n = text.size();
    // Printable ASCII without a quote or backslash, as every catalogue key and most names
    // are: one resize and a byte a unit. Anything else is written again the long way.
    const qsizetype start = out.size();
    out.resize(start + n + 2);
    char* at = out.data() + start;
    *at++ = '"';
    qsizetype plain = 0;
    for (; plain < n; ++plain) {
        const char16_t u = text[plain].unicode();
        if (u < 0x20 || u >= 0x80 || u == u'"' || u == u'\\')
            break;
        *at++ = char(u);
    }
    if (plain == n) {
        *at = '"';
        return;
    }
    out.truncate(start);

    out += '"';
    qsizetype run_start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u >= 0x20 && u != u'"' && u != u'\\' && !QChar::isSurrogate(u))
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i;
            continue;
        }
        append_utf8(out, text.sliced(run_start, i - run_start));
        append_escape(out, u);
        run_start = i + 1;
    }
    append_utf8(out, text.sliced(run_start));
    out += '"';
}

} // namespace

void JsonTextWriter::next_value()
{
    if (after_key_) {
        after_key_ = false;
        return;
    }
    if (levels_.empty())
        return;
    Level& level = levels_.back();
    if (level.one_line) {
        if (level.count > 0)
            out_ += ", ";
    } else {
        // The separator and the next line's indent, put together and appended once; an
        // indent deeper than the stack's share follows on its own.
        const qsizetype indent = qsizetype(levels_.size()) * 4;
        const qsizetype here = std::min(indent, INDENT_BYTES);
        char gap[INDENT_BYTES + 2];
        qsizetype n = 0;
        if (level.count > 0)
            gap[n++] = ',';
        gap[n++] = '\n';
        std::memset(gap + n, ' ', size_t(here));
        out_.append(gap, n + here);
        if (indent > here)
            out_.append(indent - here, ' ');
    }
    ++level.count;
}

void JsonTextWriter::begin(char bracket, bool on_one_line)
{
    next_value();
    out_ += bracket;
    const bool inside_one_line = !levels_.empty() && levels_.back().one_line;
    levels_.push_back({on_one_line || inside_one_line, 0});
}

void JsonTextWriter::end(char bracket)
{
    const Level level = levels_.back();
    levels_.pop_back();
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
    const qsizetype length = qsizetype(std::strlen(name));
    const qsizetype start = out_.size();
    out_.resize(start + length + 4);
    char* at = out_.data() + start;
    *at++ = '"';
    std::memcpy(at, name, size_t(length));
    at += length;
    std::memcpy(at, "\": ", 3);
    after_key_ = true;
}

void JsonTextWriter::value(qint64 number)
{
    next_value();
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    out_.append(buffer, result.ptr - buffer);
}

void JsonTextWriter::value(double number)
{
    next_value();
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
