/*
 * Takes typed values out of parsed JSON and refuses the first one that does not fit, saying where
 * it stood. The place is kept in path_, a stack that Step objects grow and shrink as reading goes
 * down into objects and lists. The checks by kind look at a bare value, while the *_at forms find
 * a key first and hold a Step during the check. A refusal leaves as a SaveFormatError exception,
 * so a returned value has passed its check.
 */
#include "save/save_json_reader.h"

using namespace Qt::StringLiterals;

SaveJsonReader::Step::Step(SaveJsonReader& reader, const char* key) : reader_(reader)
{
    reader_.path_.push_back({key, 0});
}

SaveJsonReader::Step::Step(SaveJsonReader& reader, qsizetype index) : reader_(reader)
{
    // The null key marks a list position, which path() tells from a key by it.
    reader_.path_.push_back({nullptr, index});
}

// Runs on an exception too, so path_ is back in balance however the scope is left.
SaveJsonReader::Step::~Step()
{
    reader_.path_.pop_back();
}

QString SaveJsonReader::path() const
{
    QString out;
    for (const Segment& s : path_) {
        if (s.key) {
            // No dot before the first key: key companies, index 3, key cash gives
            // "companies[3].cash".
            if (!out.isEmpty())
                out += u'.';
            out += QLatin1StringView(s.key);
        } else {
            out += u"[%1]"_s.arg(s.index);
        }
    }
    return out;
}

void SaveJsonReader::fail(const QString& reason) const
{
    // Taken before the throw, since unwinding pops the steps.
    const QString where = path();
    throw SaveFormatError{where.isEmpty() ? reason : where + u": "_s + reason};
}

QJsonObject SaveJsonReader::object(const QJsonValue& value)
{
    if (!value.isObject())
        fail(u"オブジェクトではありません"_s);
    return value.toObject();
}

QJsonArray SaveJsonReader::array(const QJsonValue& value)
{
    if (!value.isArray())
        fail(u"リストではありません"_s);
    return value.toArray();
}

QJsonArray SaveJsonReader::array(const QJsonValue& value, qsizetype size)
{
    QJsonArray a = array(value);
    if (a.size() != size)
        fail(u"要素が %1 個あります (%2 個のはずです)"_s.arg(a.size()).arg(size));
    return a;
}

QString SaveJsonReader::text(const QJsonValue& value)
{
    if (!value.isString())
        fail(u"文字列ではありません"_s);
    return value.toString();
}

bool SaveJsonReader::flag(const QJsonValue& value)
{
    if (!value.isBool())
        fail(u"true/false ではありません"_s);
    return value.toBool();
}

qint64 SaveJsonReader::integer(const QJsonValue& value, qint64 lo, qint64 hi)
{
    if (!value.isDouble())
        fail(u"数値ではありません"_s);
    // Whole numbers come back as they were written; anything with a fraction, or too large
    // for 64 bits, answers with the fallback, so two different fallbacks give it away.
    const qint64 a = value.toInteger(0);
    const qint64 b = value.toInteger(1);
    // 2.5 answers 0 and then 1, so it is refused; 7 answers 7 both times.
    if (a != b)
        fail(u"整数ではありません (%1)"_s.arg(value.toDouble(), 0, 'g', 17));
    if (a < lo || a > hi) {
        // A range of one value gets a message naming that value.
        if (lo == hi)
            fail(u"%1 は %2 でなければなりません"_s.arg(a).arg(lo));
        fail(u"%1 は %2 から %3 の範囲外です"_s.arg(a).arg(lo).arg(hi));
    }
    return a;
}

double SaveJsonReader::real(const QJsonValue& value)
{
    if (!value.isDouble())
        fail(u"数値ではありません"_s);
    return value.toDouble();
}

QJsonValue SaveJsonReader::member(const QJsonObject& object, const char* key)
{
    const auto it = object.constFind(QLatin1StringView(key));
    if (it == object.constEnd()) {
        // Adds the key just for the message; when the key is found, the caller adds it.
        Step step(*this, key);
        fail(u"項目がありません"_s);
    }
    return it.value();
}

QJsonObject SaveJsonReader::object_at(const QJsonObject& o, const char* key)
{
    // Looked up before the Step: the other way round, a missing key would be named twice.
    const QJsonValue v = member(o, key);
    Step step(*this, key);
    return object(v);
}

QJsonArray SaveJsonReader::array_at(const QJsonObject& o, const char* key)
{
    const QJsonValue v = member(o, key);
    Step step(*this, key);
    return array(v);
}

QString SaveJsonReader::text_at(const QJsonObject& o, const char* key)
{
    const QJsonValue v = member(o, key);
    Step step(*this, key);
    return text(v);
}

bool SaveJsonReader::flag_at(const QJsonObject& o, const char* key)
{
    const QJsonValue v = member(o, key);
    Step step(*this, key);
    return flag(v);
}

qint64 SaveJsonReader::integer_at(const QJsonObject& o, const char* key, qint64 lo, qint64 hi)
{
    const QJsonValue v = member(o, key);
    Step step(*this, key);
    return integer(v, lo, hi);
}

double SaveJsonReader::real_at(const QJsonObject& o, const char* key)
{
    const QJsonValue v = member(o, key);
    Step step(*this, key);
    return real(v);
}
