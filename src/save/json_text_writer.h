#pragma once

#include <QByteArray>
#include <QStringView>
#include <vector>

// Writes JSON text straight into a byte array, laid out for reading and diffing: every
// member or element on a line of its own, indented by four spaces a level, except in
// containers begun "on one line" (a map cell, a pair), which keep all they hold on one line.
// Texts come back exactly as they were, lone surrogates included; reals are written in the
// shortest form that reads back to the same double.
class JsonTextWriter {
public:
    explicit JsonTextWriter(QByteArray& out) : out_(out) {}

    void begin_object(bool on_one_line = false);
    void end_object();
    void begin_array(bool on_one_line = false);
    void end_array();
    // The name of the next member of the object being written.
    void key(const char* name);

    void value(qint64 number);
    void value(int number) { value(qint64(number)); }
    void value(double number);
    void value(bool flag);
    void value(QStringView text);
    void null();

private:
    struct Level {
        bool one_line = false;
        int count = 0;
    };
    void next_value();
    void begin(char bracket, bool on_one_line);
    void end(char bracket);

    QByteArray& out_;
    std::vector<Level> levels_;
    bool after_key_ = false;
};
