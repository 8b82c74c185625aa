#pragma once

#include <QString>
#include <Qt>
#include <array>

// One speed of the game clock: its factor over the base interval, the word the header shows
// while it runs, its button, the button's tooltip and its key. The header, the keys and the
// session all read this one table.
struct ClockSpeed {
    double factor;
    const char16_t* word;
    const char16_t* button;
    const char16_t* tooltip;
    Qt::Key key;
};

inline constexpr std::array<ClockSpeed, 4> CLOCK_SPEEDS{{
    {1.0, u"再生", u"▶ 再生", u"通常の速さで進めます (1)", Qt::Key_1},
    {2.0, u"x2", u"⏩x2", u"2倍の速さで進めます (2)", Qt::Key_2},
    {4.0, u"x4", u"⏩x4", u"4倍の速さで進めます (3)", Qt::Key_3},
    {10.0, u"x10", u"🚀x10", u"10倍の速さで進めます (4)", Qt::Key_4},
}};

// The header's word for a stopped clock.
inline constexpr char16_t STOPPED_WORD[] = u"停止";

// The header's word for the clock running at `factor`.
QString clock_speed_word(double factor);
