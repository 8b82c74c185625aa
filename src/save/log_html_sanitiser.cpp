/*
 * Reads log HTML in one forward scan and writes new HTML from what it understood, never copying a
 * tag from the input. run hands each piece to text or markup; tags change a stack of inherited
 * styles, and text is decoded, cleaned and gathered as styled runs of the open line. end_paragraph
 * turns the runs into one escaped paragraph, and drop_oldest_lines keeps the number of lines
 * bounded. Decoding on the way in and escaping on the way out belong together: text gets into the
 * output only through append_escaped.
 */
#include "save/log_html_sanitiser.h"

#include <deque>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An empty color means that none was set, so no colour is written for the text.
struct TextStyle {
    bool bold = false;
    QString color;

    // Lets add_text see that two neighbouring pieces look alike and can share one run.
    bool operator==(const TextStyle&) const = default;
};

// What holds inside one open element. A frame starts as a copy of the one around it, so style and
// hidden pass down, and dropping the frame brings the outer values back.
struct Frame {
    QStringView tag; // a view into the input, which outlives the run
    TextStyle style;
    bool hidden = false; // inside <head>: nothing shown
};

// A piece of the open line in a single style, or a line break, whose text and style stay empty.
struct Run {
    QString text;
    TextStyle style;
    bool line_break = false;
};

// Real logs nest a handful of elements; the bound keeps an end tag's search short.
constexpr size_t MAX_DEPTH = 32;
// Entity names and numbers are short ("&#x10FFFF;"); a farther semicolon belongs to other text.
constexpr qsizetype MAX_ENTITY_LENGTH = 12;

// Single quotes and no line ends between paragraphs: stored in a JSON string, the log then
// needs no escapes, which keeps reading a long log fast.
const auto PARAGRAPH_OPEN =
    u"<p style='margin-top:0px; margin-bottom:0px; white-space:pre-wrap;'>"_s;

// What an element means to the log.
enum TagKind : unsigned {
    // Each value is a bit of its own, so a tag can combine them: head is CONTAINER | HIDDEN, 8 +
    // 32 = 40.
    RAW_TEXT = 1,  // content is not text to show (scripts, style sheets, titles...)
    VOID = 2,      // never has content or an end tag
    PARAGRAPH = 4, // a block holding a line of its own
    CONTAINER = 8, // a block holding other blocks; text directly inside opens a line
    BOLD = 16,
    HIDDEN = 32,   // <head>
    // The color attribute is honoured only on tags with this bit; a style attribute is read on
    // other tags too.
    FONT = 64,
    LINE_BREAK = 128,
};

struct KnownTag {
    QLatin1StringView name;
    unsigned kind;
};

// Searched from the top for each tag. Names missing here get the kind 0, the same as span: the tag
// itself vanishes, but its text stays and its style attribute still applies.
const KnownTag KNOWN_TAGS[] = {
    {QLatin1StringView("p"), PARAGRAPH},        {QLatin1StringView("span"), 0},
    {QLatin1StringView("b"), BOLD},             {QLatin1StringView("br"), VOID | LINE_BREAK},
    {QLatin1StringView("strong"), BOLD},        {QLatin1StringView("font"), FONT},
    {QLatin1StringView("html"), CONTAINER},     {QLatin1StringView("body"), CONTAINER},
    {QLatin1StringView("head"), CONTAINER | HIDDEN},
    {QLatin1StringView("div"), CONTAINER},      {QLatin1StringView("ul"), CONTAINER},
    {QLatin1StringView("ol"), CONTAINER},       {QLatin1StringView("dl"), CONTAINER},
    {QLatin1StringView("table"), CONTAINER},    {QLatin1StringView("thead"), CONTAINER},
    {QLatin1StringView("tbody"), CONTAINER},    {QLatin1StringView("tfoot"), CONTAINER},
    {QLatin1StringView("tr"), CONTAINER},       {QLatin1StringView("center"), CONTAINER},
    {QLatin1StringView("hr"), CONTAINER | VOID},
    {QLatin1StringView("li"), PARAGRAPH},       {QLatin1StringView("h1"), PARAGRAPH},
    {QLatin1StringView("h2"), PARAGRAPH},       {QLatin1StringView("h3"), PARAGRAPH},
    {QLatin1StringView("h4"), PARAGRAPH},       {QLatin1StringView("h5"), PARAGRAPH},
    {QLatin1StringView("h6"), PARAGRAPH},       {QLatin1StringView("pre"), PARAGRAPH},
    {QLatin1StringView("dt"), PARAGRAPH},       {QLatin1StringView("dd"), PARAGRAPH},
    {QLatin1StringView("td"), PARAGRAPH},       {QLatin1StringView("th"), PARAGRAPH},
    {QLatin1StringView("caption"), PARAGRAPH},  {QLatin1StringView("blockquote"), PARAGRAPH},
    {QLatin1StringView("address"), PARAGRAPH},
    {QLatin1StringView("script"), RAW_TEXT},    {QLatin1StringView("style"), RAW_TEXT},
    {QLatin1StringView("title"), RAW_TEXT},     {QLatin1StringView("textarea"), RAW_TEXT},
    {QLatin1StringView("xmp"), RAW_TEXT},       {QLatin1StringView("iframe"), RAW_TEXT},
    {QLatin1StringView("noembed"), RAW_TEXT},   {QLatin1StringView("noframes"), RAW_TEXT},
    {QLatin1StringView("noscript"), RAW_TEXT},  {QLatin1StringView("template"), RAW_TEXT},
    {QLatin1StringView("object"), RAW_TEXT},    {QLatin1StringView("svg"), RAW_TEXT},
    {QLatin1StringView("math"), RAW_TEXT},
    {QLatin1StringView("img"), VOID},           {QLatin1StringView("meta"), VOID},
    {QLatin1StringView("link"), VOID},          {QLatin1StringView("input"), VOID},
    {QLatin1StringView("area"), VOID},          {QLatin1StringView("base"), VOID},
    {QLatin1StringView("col"), VOID},           {QLatin1StringView("embed"), VOID},
    {QLatin1StringView("param"), VOID},         {QLatin1StringView("source"), VOID},
    {QLatin1StringView("track"), VOID},         {QLatin1StringView("wbr"), VOID},
    {QLatin1StringView("image"), VOID},
};

bool same_name(QStringView a, QLatin1StringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

unsigned tag_kind(QStringView tag)
{
    for (const KnownTag& known : KNOWN_TAGS) {
        // The cheap length test spares most entries the comparison that ignores case.
        if (known.name.size() == tag.size() && same_name(tag, known.name))
            return known.kind;
    }
    return 0;
}

// Limited to ASCII on purpose of the callers' rules: tag names and colour names hold no other
// letters, while QChar::isLetter would let them in.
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

// Takes the digits after '#' and gives lower-case "#rrggbb", or an empty string when they are no
// colour. "F0a" has three digits, each doubled, so it becomes "#ff00aa"; any length other than 3
// or 6 is refused.
QString hex_color(QStringView hex)
{
    for (QChar c : hex) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F')))
            return {};
    }
    if (hex.size() == 6)
        return (u'#' + hex.toString()).toLower();
    if (hex.size() == 3) {
        QString out = u"#"_s;
        for (QChar c : hex)
            out += QString(2, c.toLower());
        return out;
    }
    return {};
}

// "#rgb", "#rrggbb" or a bare colour name; anything else is not a colour we keep.
QString parse_color(QStringView value)
{
    const QStringView v = value.trimmed();
    if (v.startsWith(u'#'))
        return hex_color(v.mid(1));
    // Caps the length of a name, since the result is repeated in the output for each run that uses
    // it.
    if (v.isEmpty() || v.size() > 32)
        return {};
    // Letters alone cannot hold a quote or semicolon, so the name cannot end the style attribute
    // it is later written into. "rgb(1,2,3)" is refused for the same reason. Names are not looked
    // up in a list.
    for (QChar c : v) {
        if (!is_ascii_letter(c))
            return {};
    }
    return v.toString().toLower();
}

// Changes style in place, declaration by declaration, so a later one overrides an earlier one and
// properties not named here leave the inherited value. "color:red; font-weight:600" sets the
// colour to "red" and bold to true.
void apply_css(QStringView css, TextStyle& style)
{
    qsizetype start = 0;
    // Ends because the last piece takes end = css.size(), which puts start one past it.
    while (start <= css.size()) {
        qsizetype end = css.indexOf(u';', start);
        if (end < 0)
            end = css.size();
        const QStringView declaration = css.mid(start, end - start);
        // Moved on before the tests below, so that a continue cannot repeat the same piece.
        start = end + 1;
        const qsizetype colon = declaration.indexOf(u':');
        if (colon < 0)
            continue;
        const QStringView property = declaration.left(colon).trimmed();
        const QStringView value = declaration.mid(colon + 1).trimmed();
        if (same_name(property, QLatin1StringView("font-weight"))) {
            bool numeric = false;
            const int weight = value.toInt(&numeric);
            // Weights are reduced to bold or not: 600 and 700 are bold, 500 is not. The output's
            // own 700 therefore reads back as bold.
            if (numeric)
                style.bold = weight >= 600;
            else if (same_name(value, QLatin1StringView("bold")) ||
                     same_name(value, QLatin1StringView("bolder")))
                style.bold = true;
            else if (same_name(value, QLatin1StringView("normal")) ||
                     same_name(value, QLatin1StringView("lighter")))
                style.bold = false;
        } else if (same_name(property, QLatin1StringView("color"))) {
            // A value that parse_color refuses keeps the colour already in force.
            if (QString c = parse_color(value); !c.isEmpty())
                style.color = c;
        }
    }
}

// The character an entity stands for ("&amp;", "&#65;", "&#x41;"), given the text between
// '&' and ';'; none for an entity we do not know, which then stays as text.
std::optional<char32_t> entity(QStringView name)
{
    if (name.startsWith(u'#')) {
        bool ok = false;
        const bool hex = name.size() > 1 && (name[1] == u'x' || name[1] == u'X');
        // For "#x41" the digits start at position 2 and are read in base 16, giving 65; for "#65"
        // they start at position 1 in base 10, giving the same letter.
        const uint value = hex ? name.mid(2).toUInt(&ok, 16) : name.mid(1).toUInt(&ok, 10);
        // No digits, stray characters or a number too large for uint: the source text is left as
        // it is.
        if (!ok)
            return std::nullopt;
        // Zero, values above 0x10FFFF and surrogate halves are no characters; U+FFFD takes their
        // place, so the caller never receives half a pair.
        const bool valid = value > 0 && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF);
        return valid ? char32_t(value) : char32_t(0xFFFD);
    }
    // Names are matched with case, so "AMP" is not known and stays as text.
    if (name == u"amp")
        return U'&';
    if (name == u"lt")
        return U'<';
    if (name == u"gt")
        return U'>';
    if (name == u"quot")
        return U'"';
    if (name == u"apos")
        return U'\'';
    if (name == u"nbsp")
        return char32_t(0xA0);
    return std::nullopt;
}

// Whether a character needs a look of its own when text is copied: an entity, a control
// character, a surrogate.
bool special(char16_t u)
{
    return u == u'&' || u < 0x20 || u == 0x7F || (u >= 0xD800 && u <= 0xDFFF);
}

// Appends `in` with its entities decoded; when `clean`, line ends and tabs become spaces (a
// line break is markup of its own), other control characters go and so does a surrogate
// without its partner. Plain stretches are copied whole.
void append_decoded(QString& out, QStringView in, bool clean)
{
    const qsizetype n = in.size();
    qsizetype run = 0; // start of the plain stretch not yet copied
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u0 = in[i].unicode();
        if (!special(u0))
            continue;
        // Whatever plain text came before goes out first, to keep the order. run then skips this
        // one character; branches below that use up more input must move run as well.
        out.append(in.mid(run, i - run));
        run = i + 1;
        QChar c = in[i];
        if (c == u'&') {
            // Only the next few characters are searched, so a text full of '&' stays linear.
            const qsizetype found = in.mid(i + 1, MAX_ENTITY_LENGTH).indexOf(u';');
            // With "&lt;" at i, found is 2 and semi is i + 3, so the name passed on is the two
            // characters between.
            const qsizetype semi = found < 0 ? -1 : i + 1 + found;
            if (semi > 0) {
                if (const std::optional<char32_t> code = entity(in.mid(i + 1, semi - i - 1))) {
                    // Continues behind the semicolon, so decoding happens once: "&amp;lt;" yields
                    // the text "&lt;" and not "<".
                    i = semi;
                    run = i + 1;
                    // Does not fit in one QChar: written as a pair at once, past the cleaning
                    // below, which looks at single units.
                    if (*code >= 0x10000) {
                        out += QChar(QChar::highSurrogate(*code));
                        out += QChar(QChar::lowSurrogate(*code));
                        continue;
                    }
                    // The decoded character still goes through the cleaning, so "&#10;" becomes a
                    // space just like a real line end.
                    c = QChar(char16_t(*code));
                }
            }
        }
        if (!clean) {
            out += c;
            continue;
        }
        const char16_t u = c.unicode();
        if (u == u'\n' || u == u'\r' || u == u'\t' || u == u'\f') {
            out += u' ';
        } else if (u < 0x20 || u == 0x7F) {
            // dropped
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(in[i + 1].unicode())) {
            // Both halves are copied together, and i and run step over the second one so that it
            // is not taken for a lone half.
            out += c;
            out += in[++i];
            run = i + 1;
        } else if (!QChar::isSurrogate(u)) {
            // A surrogate that gets this far has no partner and is left out.
            out += c;
        }
    }
    out.append(in.mid(run, n - run));
}

// For attribute values, which are parsed further and not shown, so control characters are left in.
QString decoded(QStringView in)
{
    QString out;
    out.reserve(in.size());
    append_decoded(out, in, false);
    return out;
}

// Serves one input: pos_, the stack and the output are not reset, so run is to be called once. Tag
// names and attribute values are views into the input, which must stay alive until run returns.
class LogHtmlSanitiser {
public:
    explicit LogHtmlSanitiser(QStringView html) : in_(html) {}

    QString run()
    {
        // Both branches move pos_ forward by at least one character, which is what ends the loop.
        while (pos_ < in_.size()) {
            if (in_[pos_] == u'<')
                markup();
            else
                text();
        }
        // The last line may have no end tag; without this call its runs would be lost.
        end_paragraph();
        // Up to twice the allowed number of lines can have gathered by now.
        drop_oldest_lines(MAX_LOG_LINES);
        return out_;
    }

private:
    // Outside any element the default frame applies: no bold, no colour, not hidden.
    const Frame& top() const { return stack_.empty() ? base_ : stack_.back(); }

    void text()
    {
        qsizetype end = in_.indexOf(u'<', pos_);
        if (end < 0)
            end = in_.size();
        add_text(in_.mid(pos_, end - pos_));
        pos_ = end;
    }

    // Called with pos_ on a '<', and decides by the characters after it what the markup is.
    void markup()
    {
        const QStringView rest = in_.mid(pos_);
        if (rest.startsWith(u"<!--")) {
            // An unclosed comment takes the rest of the input with it.
            const qsizetype end = in_.indexOf(u"-->", pos_ + 4);
            pos_ = end < 0 ? in_.size() : end + 3;
        } else if (rest.size() > 1 && (rest[1] == u'!' || rest[1] == u'?')) {
            skip_past(u'>');
        } else if (rest.size() > 2 && rest[1] == u'/' && is_ascii_letter(rest[2])) {
            pos_ += 2;
            // The name must be read before skip_past moves pos_ beyond the tag.
            const QStringView tag = tag_name();
            skip_past(u'>');
            end_tag(tag);
        } else if (rest.size() > 1 && is_ascii_letter(rest[1])) {
            ++pos_;
            start_tag();
        } else {
            // A '<' that starts no tag is ordinary text, as in "a < b". Only this character is
            // used up; what follows is scanned afresh.
            add_text(u"<");
            ++pos_;
        }
    }

    void skip_past(QChar c)
    {
        const qsizetype end = in_.indexOf(c, pos_);
        pos_ = end < 0 ? in_.size() : end + 1;
    }

    // Leaves pos_ on the first character that is no ASCII letter or digit; the result may be
    // empty.
    QStringView tag_name()
    {
        const qsizetype start = pos_;
        while (pos_ < in_.size() && is_ascii_alnum(in_[pos_]))
            ++pos_;
        return in_.mid(start, pos_ - start);
    }

    // Reads the tag's attributes up to '>', then acts on its kind. Only the style and color
    // attributes are remembered; others are read just to find where they end. The order of the
    // tests below matters, since the earlier ones return without opening a frame.
    void start_tag()
    {
        const QStringView tag = tag_name();
        const unsigned kind = tag_kind(tag);
        QStringView style_attr;
        QStringView color_attr;
        bool self_closing = false;
        while (pos_ < in_.size()) {
            const QChar c = in_[pos_];
            if (is_space(c) || c == u'/') {
                // Only a '/' directly before '>' lasts: a space or an attribute after it clears
                // the flag again.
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
            while (pos_ < in_.size() && !is_space(in_[pos_]) && in_[pos_] != u'/' &&
                   in_[pos_] != u'>' && in_[pos_] != u'=')
                ++pos_;
            const QStringView name = in_.mid(name_start, pos_ - name_start);
            // Spaces are allowed on both sides of '='. An attribute without '=' gets an empty
            // value.
            while (pos_ < in_.size() && is_space(in_[pos_]))
                ++pos_;
            QStringView value;
            if (pos_ < in_.size() && in_[pos_] == u'=') {
                ++pos_;
                while (pos_ < in_.size() && is_space(in_[pos_]))
                    ++pos_;
                value = attribute_value();
            }
            // If the attribute is repeated, the last value wins.
            if (same_name(name, QLatin1StringView("style")))
                style_attr = value;
            else if (same_name(name, QLatin1StringView("color")))
                color_attr = value;
        }

        // Comes before the self-closing test, so "<script/>" also skips on to its end tag.
        if (kind & RAW_TEXT) {
            skip_raw_text(tag);
            return;
        }
        if (kind & LINE_BREAK) {
            add_break();
            return;
        }
        // Output paragraphs do not nest, so a block inside another first closes the line gathered
        // so far.
        if (kind & (PARAGRAPH | CONTAINER))
            end_paragraph();
        // With the line marked open, add_text keeps leading spaces that it would otherwise drop.
        if (kind & PARAGRAPH)
            paragraph_open_ = true;
        // No end tag will follow, so a frame pushed here would style the text after the element.
        if ((kind & VOID) || self_closing)
            return;

        Frame frame = top();
        frame.tag = tag;
        if (kind & BOLD)
            frame.style.bold = true;
        if (kind & HIDDEN)
            frame.hidden = true;
        if ((kind & FONT) && !color_attr.isEmpty()) {
            if (QString c = parse_color(decoded(color_attr)); !c.isEmpty())
                frame.style.color = c;
        }
        // Applied after the tag's own boldness and colour, so the style attribute has the last
        // word: a b element with "font-weight:normal" is not bold.
        if (!style_attr.isEmpty()) {
            // Decoding makes a copy, needed only when an entity may be present.
            if (style_attr.contains(u'&'))
                apply_css(decoded(style_attr), frame.style);
            else
                apply_css(style_attr, frame.style);
        }
        // Beyond the bound the frame is discarded, and the content takes the style of the deepest
        // frame kept.
        if (stack_.size() < MAX_DEPTH)
            stack_.push_back(std::move(frame));
    }

    // The raw value; entities in it are decoded by whoever uses it.
    QStringView attribute_value()
    {
        if (pos_ >= in_.size())
            return {};
        const QChar quote = in_[pos_];
        if (quote == u'"' || quote == u'\'') {
            const qsizetype start = pos_ + 1;
            // Without a closing quote the value runs to the end of the input.
            qsizetype end = in_.indexOf(quote, start);
            if (end < 0)
                end = in_.size();
            // In that case end + 1 would lie past the end, hence the minimum.
            pos_ = qMin(end + 1, in_.size());
            return in_.mid(start, end - start);
        }
        // An unquoted value ends at a space or '>'; a '/' stays part of it.
        const qsizetype start = pos_;
        while (pos_ < in_.size() && !is_space(in_[pos_]) && in_[pos_] != u'>')
            ++pos_;
        return in_.mid(start, pos_ - start);
    }

    // Passes over the content without reading tags in it, until an end tag with the same name in
    // either case. If there is none, the rest of the input is dropped.
    void skip_raw_text(QStringView tag)
    {
        qsizetype from = pos_;
        while (true) {
            const qsizetype end = in_.indexOf(u"</", from);
            if (end < 0) {
                pos_ = in_.size();
                return;
            }
            const QStringView name = in_.mid(end + 2, tag.size());
            if (name.compare(tag, Qt::CaseInsensitive) == 0) {
                pos_ = end + 2 + tag.size();
                skip_past(u'>');
                return;
            }
            // Some other end tag: search on behind its "</".
            from = end + 2;
        }
    }

    void end_tag(QStringView tag)
    {
        // Searches from the innermost element outwards and cuts the stack at the match, which also
        // closes elements left open inside it: with b and span open, "</b>" removes both. Without
        // a match the stack stays as it is.
        for (size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].tag.size() == tag.size() &&
                stack_[i].tag.compare(tag, Qt::CaseInsensitive) == 0) {
                stack_.resize(i);
                break;
            }
        }
        // Done even when no frame matched, so a stray block end still finishes the line.
        if (tag_kind(tag) & (PARAGRAPH | CONTAINER))
            end_paragraph();
    }

    // Adds a stretch of input text to the open line, within the limits on characters and runs.
    // Text past a limit is dropped until end_paragraph starts the count again.
    void add_text(QStringView raw)
    {
        if (top().hidden)
            return;
        // resize(0) keeps the buffer, so repeated calls need not allocate anew.
        scratch_.resize(0);
        append_decoded(scratch_, raw, true);
        if (scratch_.isEmpty())
            return;
        // Blanks between blocks, such as the line end after "</p>", must not open a line of their
        // own.
        if (!paragraph_open_ && QStringView(scratch_).trimmed().isEmpty())
            return;
        paragraph_open_ = true;
        const TextStyle& style = top().style;
        // Neighbouring text in the same style extends the last run, so "<b>a</b><b>b</b>" comes
        // out as one span. A line break in between prevents it.
        const bool joins = !runs_.empty() && !runs_.back().line_break && runs_.back().style == style;
        if (!joins && runs_.size() >= size_t(MAX_LOG_LINE_RUNS)) {
            line_chars_ = MAX_LOG_LINE_CHARS; // the line ends here: nothing later joins it
            return;
        }
        qsizetype room = MAX_LOG_LINE_CHARS - line_chars_;
        if (room <= 0)
            return;
        // With room for 5 characters and 8 to add, 5 are kept, or 4 if the fifth is the first half
        // of a pair.
        if (scratch_.size() > room) {
            // Never cut a character made of two halves in two.
            if (scratch_[room - 1].isHighSurrogate())
                --room;
            scratch_.truncate(room);
        }
        line_chars_ += scratch_.size();
        if (joins)
            runs_.back().text += scratch_;
        else
            runs_.push_back({scratch_, style, false});
    }

    void add_break()
    {
        if (top().hidden)
            return;
        // A break is content: a paragraph holding nothing else still comes out as a line.
        paragraph_open_ = true;
        // A break uses one run and one character, so it falls under the same limits as text.
        if (runs_.size() >= size_t(MAX_LOG_LINE_RUNS) || line_chars_ >= MAX_LOG_LINE_CHARS) {
            line_chars_ = MAX_LOG_LINE_CHARS;
            return;
        }
        ++line_chars_;
        runs_.push_back({{}, {}, true});
    }

    // Keeps the last `keep` lines of the output. Called as lines are made too, so a long
    // input never holds more than twice the kept lines at once.
    void drop_oldest_lines(size_t keep)
    {
        if (line_starts_.size() <= keep)
            return;
        // Keeping 3 of the starts 0, 100, 250, 400, 520 gives drop = 2 and cut = 250; the output
        // loses its first 250 characters and the starts become 0, 150, 270.
        const size_t drop = line_starts_.size() - keep;
        const qsizetype cut = line_starts_[drop];
        out_.remove(0, cut);
        line_starts_.erase(line_starts_.begin(), line_starts_.begin() + qsizetype(drop));
        // The remaining starts must move with the text, or the next cut would fall inside a line.
        for (qsizetype& start : line_starts_)
            start -= cut;
    }

    // Writes the gathered runs as one paragraph and readies the state for the next line. Calling
    // it with nothing gathered is harmless, which lets block starts, block ends and the end of
    // input all call it.
    void end_paragraph()
    {
        // Reset even when there are no runs, since an empty paragraph has set the flag as well.
        paragraph_open_ = false;
        line_chars_ = 0;
        if (runs_.empty())
            return;
        // Trimming only at twice the limit means one removal for many new lines, not one for each.
        if (line_starts_.size() >= 2 * size_t(MAX_LOG_LINES))
            drop_oldest_lines(MAX_LOG_LINES);
        // Taken before the opening tag is added, so that a cut at this place leaves whole
        // paragraphs.
        line_starts_.push_back(out_.size());
        out_ += PARAGRAPH_OPEN;
        for (const Run& run : runs_) {
            if (run.line_break) {
                out_ += u"<br />";
                continue;
            }
            const bool styled = run.style.bold || !run.style.color.isEmpty();
            if (styled) {
                out_ += u"<span style='";
                if (run.style.bold)
                    out_ += u"font-weight:700;";
                if (!run.style.color.isEmpty()) {
                    if (run.style.bold)
                        out_ += u' ';
                    out_ += u"color:";
                    // Fits between the single quotes as it is, because parse_color gives only '#'
                    // with hex digits, or letters.
                    out_ += run.style.color;
                    out_ += u';';
                }
                out_ += u"'>";
            }
            append_escaped(run.text);
            if (styled)
                out_ += u"</span>";
        }
        out_ += u"</p>";
        runs_.clear();
    }

    // Escapes the four characters below and copies the stretches between them whole. A single
    // quote may stay, as the text stands between tags and never inside an attribute. Reading the
    // result again decodes these entities to the same text.
    void append_escaped(QStringView text)
    {
        qsizetype run = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text[i].unicode();
            const char16_t* entity = u == u'<' ? u"&lt;" : u == u'>' ? u"&gt;"
                                   : u == u'&' ? u"&amp;" : u == u'"' ? u"&quot;" : nullptr;
            if (!entity)
                continue;
            out_.append(text.mid(run, i - run));
            out_.append(QStringView(entity));
            run = i + 1;
        }
        out_.append(text.mid(run));
    }

    QStringView in_;
    qsizetype pos_ = 0;
    // Never changed; top falls back on it when the stack is empty.
    Frame base_;
    std::vector<Frame> stack_;
    // The line being gathered; end_paragraph writes it out and empties it.
    std::vector<Run> runs_;
    // Set by a paragraph tag, text or a break; while it is false, text of blanks alone is ignored.
    bool paragraph_open_ = false;
    qsizetype line_chars_ = 0; // characters and line breaks in the open line
    std::deque<qsizetype> line_starts_; // where each line begins in out_
    QString scratch_;
    QString out_;
};

} // namespace

// A new object for each call, so nothing carries over from one log to the next. Input without text
// or breaks gives an empty string.
QString sanitise_log_html(QStringView html)
{
    return LogHtmlSanitiser(html).run();
}
