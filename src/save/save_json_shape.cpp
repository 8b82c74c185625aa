/*
 * Walks the raw bytes of a JSON text once and stops at the first limit broken, returning the
 * reason with its place in front. A stack of frames, one per open object or list, holds the counts
 * and keys that the limits are tested against and the place is spelled from. The keys are views
 * into the input, so the bytes must stay alive during the scan. Malformed text that the scan
 * happens to notice gives an empty result, just as text within the limits does.
 */
#include "save/save_json_shape.h"

#include "save/quoted_excerpt.h"

#include <array>
#include <vector>

using namespace Qt::StringLiterals;
using namespace SaveJsonShape;

namespace {

struct Frame {
    bool object = false;
    bool expect_key = false;  // object: the next string is a member's key
    qint64 items = 0;         // list elements or object members begun so far
    // Only the first `items` entries are set; the last of them is the member being read.
    std::array<QByteArrayView, MAX_OBJECT_KEYS> keys{};
};

// Works byte by byte, so a multi-byte UTF-8 character fails, and so does the backslash of an
// escape.
bool plain_key(QByteArrayView key)
{
    for (char c : key) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        if (!ok)
            return false;
    }
    return !key.isEmpty();
}

QString key_text(QByteArrayView key)
{
    return plain_key(key) ? QString::fromLatin1(key) : quoted_excerpt(QString::fromUtf8(key));
}

class ShapeScan {
public:
    explicit ShapeScan(QByteArrayView bytes) : bytes_(bytes) { stack_.reserve(MAX_DEPTH); }

    QString problem();

private:
    // Where the scan stands, as the decoder names places ("companies[3].history"); without
    // the innermost list's element when `element` is false.
    QString path(bool element = true) const;
    QString at(const QString& reason, bool element = true) const
    {
        const QString where = path(element);
        return where.isEmpty() ? reason : where + u": "_s + reason;
    }
    // A value begins: counted in its list and in the file.
    QString begin_value();
    // The string from bytes_[i_] (its opening quote); false when it never ends.
    bool skip_string(QByteArrayView& content);

    QByteArrayView bytes_;
    qsizetype i_ = 0;
    std::vector<Frame> stack_;
    qint64 values_ = 0;
};

// Reads the frames from the outermost inwards. Having just begun the 2 of
// {"companies":[{"history":[1,2 it gives "companies[0].history[1]": counts start at one, indexes
// at zero.
QString ShapeScan::path(bool element) const
{
    QString out;
    for (size_t f = 0; f < stack_.size(); ++f) {
        const Frame& frame = stack_[f];
        const bool last = f + 1 == stack_.size();
        // An object or list with nothing begun has no member or element to name.
        if (frame.items == 0 || (last && !element))
            break;
        if (frame.object) {
            if (frame.expect_key) // between members: the last one is done
                break;
            if (!out.isEmpty())
                out += u'.';
            out += key_text(frame.keys[size_t(frame.items - 1)]);
        } else {
            out += u"[%1]"_s.arg(frame.items - 1);
        }
    }
    return out;
}

// Object members are counted where their key is read, so only lists raise `items` here.
QString ShapeScan::begin_value()
{
    if (++values_ > MAX_VALUES)
        return at(u"値が多すぎます (ファイル全体で最大 %1 個)"_s.arg(MAX_VALUES));
    if (!stack_.empty() && !stack_.back().object) {
        if (++stack_.back().items > MAX_ARRAY_ITEMS)
            return at(u"要素が多すぎます (最大 %1 個)"_s.arg(MAX_ARRAY_ITEMS), false);
    }
    return {};
}

// Leaves i_ just past the closing quote, with `content` still in its escaped form.
bool ShapeScan::skip_string(QByteArrayView& content)
{
    const qsizetype start = ++i_;
    while (i_ < bytes_.size()) {
        const char c = bytes_[i_];
        if (c == '\\') {
            // The byte after a backslash cannot end the string. This may carry i_ beyond the end,
            // which the loop's test then treats as unterminated.
            i_ += 2;
        } else if (c == '"') {
            content = bytes_.sliced(start, i_ - start);
            ++i_;
            return true;
        } else {
            ++i_;
        }
    }
    return false;
}

QString ShapeScan::problem()
{
    while (i_ < bytes_.size()) {
        const char c = bytes_[i_];
        switch (c) {
        case ' ': case '\t': case '\n': case '\r': case ':':
            ++i_;
            break;
        case ',':
            // The string after a key is a value until a comma comes, so {"a":"b","c" has keys a
            // and c.
            if (!stack_.empty() && stack_.back().object)
                stack_.back().expect_key = true;
            ++i_;
            break;
        case '{':
        case '[':
            // Counted before the depth test and the push, so the new value belongs to the
            // enclosing list and a depth message names that element.
            if (QString p = begin_value(); !p.isEmpty())
                return p;
            if (int(stack_.size()) >= MAX_DEPTH)
                return at(u"入れ子が深すぎます (最大 %1 段)"_s.arg(MAX_DEPTH));
            stack_.push_back(Frame{c == '{', c == '{', 0, {}});
            ++i_;
            break;
        case '}':
        case ']':
            if (stack_.empty() || stack_.back().object != (c == '}'))
                return {}; // not JSON: the parser says where
            stack_.pop_back();
            ++i_;
            break;
        case '"': {
            Frame* frame = stack_.empty() ? nullptr : &stack_.back();
            if (frame && frame->object && frame->expect_key) {
                QByteArrayView key;
                if (!skip_string(key))
                    return {};
                // Has to come before the key is stored, as `keys` has no room beyond
                // MAX_OBJECT_KEYS.
                if (frame->items >= MAX_OBJECT_KEYS)
                    return at(u"項目が多すぎます (最大 %1 個)"_s.arg(MAX_OBJECT_KEYS));
                if (key.size() > MAX_KEY_BYTES || !plain_key(key))
                    return at(u"項目名 %1 はセーブデータにありません"_s.arg(quoted_excerpt(QString::fromUtf8(key))));
                for (qint64 k = 0; k < frame->items; ++k) {
                    if (frame->keys[size_t(k)] == key)
                        return at(u"項目 %1 が二度あります"_s.arg(key_text(key)));
                }
                // Clearing expect_key also lets path() name this member while its value is read.
                frame->keys[size_t(frame->items++)] = key;
                frame->expect_key = false;
                break;
            }
            if (QString p = begin_value(); !p.isEmpty())
                return p;
            QByteArrayView text;
            if (!skip_string(text))
                return {};
            break;
        }
        default:
            // A number, true, false or null: one value up to the next separator.
            if (QString p = begin_value(); !p.isEmpty())
                return p;
            // The first byte is taken untested, so the scan moves on whatever it is.
            ++i_;
            while (i_ < bytes_.size()) {
                const char d = bytes_[i_];
                if (d == ',' || d == ']' || d == '}' || d == ' ' || d == '\n' || d == '\r' ||
                    d == '\t' || d == ':' || d == '"' || d == '[' || d == '{')
                    break;
                ++i_;
            }
            break;
        }
    }
    return {};
}

} // namespace

QString save_json_shape_problem(QByteArrayView bytes)
{
    return ShapeScan(bytes).problem();
}
