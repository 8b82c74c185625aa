#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <vector>

// Reads typed values out of a decoded JSON tree and says where a value is missing or of the
// wrong kind ("companies[3].history[2].year: ..."). A failure is thrown as a SaveFormatError
// and caught by the decoder; it never leaves the decoder.
struct SaveFormatError {
    QString message;
};

class SaveJsonReader {
public:
    // Names one step of the path for as long as it lives.
    class Step {
    public:
        Step(SaveJsonReader& reader, const char* key);
        Step(SaveJsonReader& reader, qsizetype index);
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        SaveJsonReader& reader_;
    };

    QJsonObject object(const QJsonValue& value);
    QJsonArray array(const QJsonValue& value);
    // An array of exactly `size` elements.
    QJsonArray array(const QJsonValue& value, qsizetype size);
    QString text(const QJsonValue& value);
    bool flag(const QJsonValue& value);
    // A whole number within [lo, hi]; a fraction or anything beyond 64 bits is refused.
    qint64 integer(const QJsonValue& value, qint64 lo, qint64 hi);
    double real(const QJsonValue& value);

    // The member `key` of `object`; missing is a failure. The path is not extended.
    QJsonValue member(const QJsonObject& object, const char* key);

    // Shorthands for a member of an object, with the key added to the path.
    QJsonObject object_at(const QJsonObject& object, const char* key);
    QJsonArray array_at(const QJsonObject& object, const char* key);
    QString text_at(const QJsonObject& object, const char* key);
    bool flag_at(const QJsonObject& object, const char* key);
    qint64 integer_at(const QJsonObject& object, const char* key, qint64 lo, qint64 hi);
    double real_at(const QJsonObject& object, const char* key);

    [[noreturn]] void fail(const QString& reason) const;
    QString path() const;

private:
    struct Segment {
        const char* key = nullptr; // none: an index
        qsizetype index = 0;
    };
    std::vector<Segment> path_;
};
