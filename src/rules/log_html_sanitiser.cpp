/*
 * Rewrites log HTML into a small fixed subset: one styled p per line of text, holding br elements
 * and spans with bold or colour. The input is read once from left to right; text() and markup()
 * both move pos_ forward. Open elements sit on a stack of frames that carry the style in force,
 * and text is gathered into runs with that style. end_paragraph() turns the runs into output
 * whenever a block starts or ends, and once more at the end of the input. Nothing is copied from
 * the source as markup: text is decoded, cleaned and escaped again, and colours must pass
 * parse_color().
 */
#include "rules/log_html_sanitiser.h"

#include <QList>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// The two properties that survive the rewrite. An empty colour means none was set, and then no
// colour is written.
struct TextStyle {
    bool bold = false;
    QString color;

    bool operator==(const TextStyle&) const = default;
};

// An open element with its full style, already merged with that of its ancestors, so dropping the
// frame brings the outer style back with nothing to undo.
struct Frame {
    QString tag;
    TextStyle style;
    bool hidden = false; // inside <head>: nothing shown
};

// A stretch of text in one style, or a line break, for which text and style are unused.
struct Run {
    QString text;
    TextStyle style;
    bool line_break = false;
};

// Bounds the stack for deeply nested input: further elements are still scanned and their text
// kept, but it takes the style of the innermost stored frame.
constexpr size_t MAX_DEPTH = 256;

const auto PARAGRAPH_OPEN =
    u"<p style=\"margin-top:0px; margin-bottom:0px; white-space:pre-wrap;\">"_s;

bool is_ascii_letter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z');
}

bool is_ascii_alnum(QChar c)
{
    return is_ascii_letter(c) || (c.unicode() >= u'0' && c.unicode() <= u'9');
}

bool is_space(QChar c)
{
    const char16_t u = c.unicode();
    return u == u' ' || u == u'\t' || u == u'\n' || u == u'\r' || u == u'\f';
}

// Compares exactly, so it relies on tag_name() having lowered the tag.
bool one_of(const QString& tag, std::initializer_list<const char16_t*> tags)
{
    for (const char16_t* t : tags) {
        if (tag == QStringView(t))
            return true;
    }
    return false;
}

// Elements whose content is not text to show.
bool is_raw_text(const QString& tag)
{
    return one_of(tag, {u"script", u"style", u"title", u"textarea", u"xmp", u"iframe",
                        u"noembed", u"noframes", u"noscript", u"template", u"object", u"svg",
                        u"math"});
}

// These get no frame, since no end tag would come to remove it.
bool is_void(const QString& tag)
{
    return one_of(tag, {u"br", u"hr", u"img", u"meta", u"link", u"input", u"area", u"base",
                        u"col", u"embed", u"param", u"source", u"track", u"wbr", u"image"});
}

// Blocks that hold a line of text of their own.
bool is_paragraph(const QString& tag)
{
    return one_of(tag, {u"p", u"li", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"pre", u"dt",
                        u"dd", u"td", u"th", u"caption", u"blockquote", u"address"});
}

// Blocks that only hold other blocks; text directly inside opens a line.
bool is_container(const QString& tag)
{
    return one_of(tag, {u"html", u"body", u"div", u"ul", u"ol", u"dl", u"table", u"thead",
                        u"tbody", u"tfoot", u"tr", u"center", u"hr", u"head"});
}

// Accepts lower-case digits only, as parse_color() lowers the text first. The short form doubles
// each digit, so fa0 gives #ffaa00; a length other than 3 or 6 gives an empty string.
QString hex_color(QStringView hex)
{
    for (QChar c : hex) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f')))
            return {};
    }
    if (hex.size() == 6)
        return u'#' + hex.toString();
    if (hex.size() == 3) {
        QString out = u"#"_s;
        for (QChar c : hex)
            out += QString(2, c);
        return out;
    }
    return {};
}

// "#rgb", "#rrggbb" or a bare colour name; anything else is not a colour we keep.
QString parse_color(QStringView value)
{
    const QString v = value.trimmed().toString().toLower();
    if (v.startsWith(u'#'))
        return hex_color(QStringView(v).mid(1));
    if (v.isEmpty() || v.size() > 32)
        return {};
    // Letters only, with no check that the name is a known colour. This also keeps quotes and
    // semicolons out of the style attribute the colour is later written into.
    for (QChar c : v) {
        if (c.unicode() < u'a' || c.unicode() > u'z')
            return {};
    }
    return v;
}

// Changes the given style in place, so a later declaration overrides an earlier one, and an
// unknown property or value leaves the inherited setting alone.
void apply_css(QStringView css, TextStyle& style)
{
    for (QStringView declaration : css.split(u';')) {
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QString property = declaration.left(colon).trimmed().toString().toLower();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        if (property == u"font-weight"_s) {
            const QString v = value.toString().toLower();
            bool numeric = false;
            // Numeric weights are reduced to on or off: 600 and 700 count as bold, 400 and 500 do
            // not.
            const int weight = v.toInt(&numeric);
            if (numeric)
                style.bold = weight >= 600;
            else if (v == u"bold"_s || v == u"bolder"_s)
                style.bold = true;
            else if (v == u"normal"_s || v == u"lighter"_s)
                style.bold = false;
        } else if (property == u"color"_s) {
            if (QString c = parse_color(value); !c.isEmpty())
                style.color = c;
        }
    }
}

// Decodes in a single pass: what an entity yields is not looked at again, so an escaped ampersand
// followed by "lt;" stays as those characters. An entity that isn't recognised keeps its ampersand
// as plain text.
QString decode_entities(QStringView in)
{
    if (!in.contains(u'&'))
        return in.toString();
    QString out;
    out.reserve(in.size());
    qsizetype i = 0;
    while (i < in.size()) {
        const QChar c = in[i];
        if (c != u'&') {
            out += c;
            ++i;
            continue;
        }
        const qsizetype semi = in.indexOf(u';', i + 1);
        // Entity names and numbers are short; a far semicolon belongs to other text.
        if (semi < 0 || semi - i > 12) {
            out += c;
            ++i;
            continue;
        }
        const QStringView name = in.mid(i + 1, semi - i - 1);
        char32_t code = 0;
        bool known = true;
        if (name.startsWith(u'#')) {
            bool ok = false;
            const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
            const uint value = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
            // Zero, surrogates and values past U+10FFFF are numbers but not characters, so they
            // become U+FFFD. Text that doesn't parse as a number, or overflows, is left as it was
            // written.
            const bool valid = ok && value > 0 && value <= 0x10FFFF &&
                               !(value >= 0xD800 && value <= 0xDFFF);
            code = valid ? char32_t(value) : char32_t(0xFFFD);
            known = ok;
        } else if (name == u"amp") {
            code = U'&';
        } else if (name == u"lt") {
            code = U'<';
        } else if (name == u"gt") {
            code = U'>';
        } else if (name == u"quot") {
            code = U'"';
        } else if (name == u"apos") {
            code = U'\'';
        } else if (name == u"nbsp") {
            code = 0xA0;
        } else {
            known = false;
        }
        if (!known) {
            out += c;
            ++i;
            continue;
        }
        out += QString::fromUcs4(&code, 1);
        i = semi + 1;
    }
    return out;
}

// Line ends and tabs become spaces (a line break is markup of its own); other control
// characters go.
QString clean_text(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == u'\f')
            out += u' ';
        else if (u >= 0x20 && u != 0x7F)
            out += c;
    }
    return out;
}

// Good for one run(), since the position and the output are not reset. It holds only a view of the
// input, which must outlive it.
class LogHtmlSanitiser {
public:
    explicit LogHtmlSanitiser(QStringView html) : in_(html) {}

    QString run()
    {
        while (pos_ < in_.size()) {
            if (in_[pos_] == u'<')
                markup();
            else
                text();
        }
        // Writes out a last line that no closing tag ended.
        end_paragraph();
        return out_;
    }

private:
    // With no element open, the plain base frame applies: no bold, no colour, not hidden.
    const Frame& top() const { return stack_.empty() ? base_ : stack_.back(); }

    void text()
    {
        qsizetype end = in_.indexOf(u'<', pos_);
        if (end < 0)
            end = in_.size();
        // The split at '<' comes before decoding, so an escaped '<' becomes text and can't start a
        // tag.
        add_text(decode_entities(in_.mid(pos_, end - pos_)));
        pos_ = end;
    }

    void markup()
    {
        const QStringView rest = in_.mid(pos_);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = in_.indexOf(u"-->", pos_ + 4);
            // An unterminated comment takes the rest of the input with it.
            pos_ = end < 0 ? in_.size() : end + 3;
        } else if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            skip_past(u'>');
        } else if (rest.size() > 2 && rest[1] == u'/' && is_ascii_letter(rest[2])) {
            pos_ += 2;
            const QString tag = tag_name();
            skip_past(u'>');
            end_tag(tag);
        } else if (rest.size() > 1 && is_ascii_letter(rest[1])) {
            ++pos_;
            start_tag();
        } else {
            // A '<' that starts no tag is text: "a < b" keeps its sign.
            add_text(u"<"_s);
            ++pos_;
        }
    }

    void skip_past(QChar c)
    {
        const qsizetype end = in_.indexOf(c, pos_);
        pos_ = end < 0 ? in_.size() : end + 1;
    }

    QString tag_name()
    {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && is_ascii_alnum(in_[pos_]))
            ++pos_;
        return in_.mid(start, pos_ - start).toString().toLower();
    }

    // Reads the whole tag up to its '>', keeping just the style and color attributes, and then
    // decides what the element does to the current line and the stack.
    void start_tag()
    {
        const QString tag = tag_name();
        QString style_attr;
        QString color_attr;
        bool self_closing = false;
        while (pos_ < in_.size()) {
            const QChar c = in_[pos_];
            if (is_space(c) || c == u'/') {
                // Only a slash directly before the '>' counts; a space or an attribute after it
                // clears the flag.
                self_closing = c == u'/';
                ++pos_;
                continue;
            }
            if (c == u'>') {
                ++pos_;
                break;
            }
            self_closing = false;
            // Attribute name: at least one character, so the scan always moves on.
            const qsizetype name_start = pos_++;
            // The first character was taken without a test, so a stray '=' there becomes part of a
            // name rather than stalling the loop.
            while (pos_ < in_.size() && !is_space(in_[pos_]) && in_[pos_] != u'/' &&
                   in_[pos_] != u'>' && in_[pos_] != u'=')
                ++pos_;
            const QString name = in_.mid(name_start, pos_ - name_start).toString().toLower();
            while (pos_ < in_.size() && is_space(in_[pos_]))
                ++pos_;
            QString value;
            if (pos_ < in_.size() && in_[pos_] == u'=') {
                ++pos_;
                while (pos_ < in_.size() && is_space(in_[pos_]))
                    ++pos_;
                value = attribute_value();
            }
            if (name == u"style"_s)
                style_attr = value;
            else if (name == u"color"_s)
                color_attr = value;
        }

        if (is_raw_text(tag)) {
            skip_raw_text(tag);
            return;
        }
        if (tag == u"br"_s) {
            add_break();
            return;
        }
        // Either kind of block ends the line before it. A paragraph also opens a new one at once,
        // so blank text at its start is kept.
        if (is_paragraph(tag)) {
            end_paragraph();
            paragraph_open_ = true;
        } else if (is_container(tag)) {
            end_paragraph();
        }
        if (is_void(tag) || self_closing)
            return;

        // Starting from a copy of the enclosing frame is what makes style and hidden inherit.
        Frame frame = top();
        frame.tag = tag;
        if (tag == u"b"_s || tag == u"strong"_s)
            frame.style.bold = true;
        if (tag == u"head"_s)
            frame.hidden = true;
        if (tag == u"font"_s) {
            if (QString c = parse_color(color_attr); !c.isEmpty())
                frame.style.color = c;
        }
        // Applied after the tag's own effect, so a style attribute wins: a b element with
        // font-weight 400 is not bold.
        apply_css(style_attr, frame.style);
        if (stack_.size() < MAX_DEPTH)
            stack_.push_back(std::move(frame));
    }

    QString attribute_value()
    {
        if (pos_ >= in_.size())
            return {};
        const QChar quote = in_[pos_];
        if (quote == u'"' || quote == u'\'') {
            const qsizetype start = pos_ + 1;
            qsizetype end = in_.indexOf(quote, start);
            if (end < 0)
                end = in_.size();
            // With no closing quote, end is the input size and end + 1 would lie past it; qMin
            // holds pos_ at the end.
            pos_ = qMin(end + 1, in_.size());
            return decode_entities(in_.mid(start, end - start));
        }
        const qsizetype start = pos_;
        // A slash does not end an unquoted value, unlike an attribute name.
        while (pos_ < in_.size() && !is_space(in_[pos_]) && in_[pos_] != u'>')
            ++pos_;
        return decode_entities(in_.mid(start, pos_ - start));
    }

    void skip_raw_text(const QString& tag)
    {
        const QString closing = u"</"_s + tag;
        // The content is passed over without being parsed, so tags inside it have no effect. If
        // the closing tag is missing, the rest of the input is dropped.
        const qsizetype end = in_.indexOf(closing, pos_, Qt::CaseInsensitive);
        if (end < 0) {
            pos_ = in_.size();
            return;
        }
        pos_ = end + closing.size();
        skip_past(u'>');
    }

    void end_tag(const QString& tag)
    {
        // Searches from the innermost element outwards and drops the match with everything opened
        // inside it, so unclosed inner tags end too. An end tag without a match leaves the stack
        // as it is.
        for (size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].tag == tag) {
                stack_.resize(i);
                break;
            }
        }
        if (is_paragraph(tag) || is_container(tag))
            end_paragraph();
    }

    void add_text(const QString& raw)
    {
        if (top().hidden)
            return;
        const QString text = clean_text(raw);
        if (text.isEmpty())
            return;
        // Blank text between blocks, such as the indentation of the source, must not open a line
        // of its own.
        if (!paragraph_open_ && text.trimmed().isEmpty())
            return;
        paragraph_open_ = true;
        const TextStyle& style = top().style;
        // Text arrives in pieces, "a < b" in three; joining neighbours of equal style gives one
        // span instead of several.
        if (!runs_.empty() && !runs_.back().line_break && runs_.back().style == style)
            runs_.back().text += text;
        else
            runs_.push_back({text, style, false});
    }

    void add_break()
    {
        if (top().hidden)
            return;
        // A break opens a line even with no text yet, so spaces after it are kept.
        paragraph_open_ = true;
        runs_.push_back({{}, {}, true});
    }

    void end_paragraph()
    {
        paragraph_open_ = false;
        // A block with neither text nor breaks leaves no trace in the output.
        if (runs_.empty())
            return;
        if (!out_.isEmpty())
            out_ += u'\n';
        out_ += PARAGRAPH_OPEN;
        for (const Run& run : runs_) {
            if (run.line_break) {
                out_ += u"<br />"_s;
                continue;
            }
            // Entities were decoded on the way in, so escaping here happens exactly once.
            const QString escaped = run.text.toHtmlEscaped();
            if (!run.style.bold && run.style.color.isEmpty()) {
                out_ += escaped;
                continue;
            }
            QString css;
            if (run.style.bold)
                css += u"font-weight:700;"_s;
            // Bold and red give "font-weight:700; color:red;", the space appearing only between
            // the two.
            if (!run.style.color.isEmpty())
                css += (css.isEmpty() ? u""_s : u" "_s) + u"color:"_s + run.style.color + u';';
            out_ += u"<span style=\""_s + css + u"\">"_s + escaped + u"</span>"_s;
        }
        out_ += u"</p>"_s;
        runs_.clear();
    }

    QStringView in_;
    qsizetype pos_ = 0;
    Frame base_;
    std::vector<Frame> stack_;
    std::vector<Run> runs_;
    // True once a paragraph tag, visible text or a break has begun a line; until then blank text
    // is dropped.
    bool paragraph_open_ = false;
    QString out_;
};

} // namespace

QString sanitise_log_html(QStringView html)
{
    return LogHtmlSanitiser(html).run();
}
