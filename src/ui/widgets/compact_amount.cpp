/*
 * Picks the largest unit the amount reaches, rounds to the decimals the tick step calls for, and
 * strips zeros that say nothing. When rounding lifts a figure to 10,000 of its unit,
 * compact_amount calls itself once more with the rounded amount, which then falls under the next
 * larger unit.
 */
#include "ui/widgets/compact_amount.h"

#include <QLocale>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

struct Unit {
    double size;
    const char16_t* name;
};

// Largest first; below the last an amount is written out whole.
constexpr std::array<Unit, 3> UNITS = {{{1e12, u"兆"}, {1e8, u"億"}, {1e4, u"万"}}};

// "1,200.50" -> "1,200.5", "3.00" -> "3".
QString without_trailing_zeros(QString figure)
{
    // Without a decimal point the zeros belong to the number: "1,200" must not become "1,2".
    if (!figure.contains(u'.'))
        return figure;
    while (figure.endsWith(u'0'))
        figure.chop(1);
    if (figure.endsWith(u'.'))
        figure.chop(1);
    return figure;
}

// Decimals that show a multiple of `step` in `unit` exactly.
int decimals_for(double step, double unit)
{
    int decimals = 0;
    // A step of 25,000,000 in units of 1e8 goes 0.25, 2.5, 25, giving two decimals. The tolerance
    // absorbs binary rounding errors, and eight decimals is the limit.
    for (double scaled = step / unit; decimals < 8; ++decimals, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) < 1e-9 * std::max(1.0, std::abs(scaled)))
            break;
    }
    return decimals;
}

} // namespace

QString compact_amount(double value, double step)
{
    static const QLocale grouped(QLocale::English, QLocale::UnitedStates);
    // Units are chosen by magnitude, so negative amounts get the same ones.
    const double size = std::abs(value);
    for (size_t i = 0; i < UNITS.size(); ++i) {
        const Unit& unit = UNITS[i];
        if (size < unit.size)
            continue;
        const int decimals = decimals_for(step, unit.size);
        const double scale = std::pow(10.0, decimals);
        const double figure = std::round(value / unit.size * scale) / scale;
        // 9,999.99...万 rounds to 10,000万: one unit up reads 1億.
        if (i > 0 && std::abs(figure) >= 10'000)
            return compact_amount(figure * unit.size, step);
        return without_trailing_zeros(grouped.toString(figure, 'f', decimals)) + QString::fromUtf16(unit.name);
    }
    const double whole = std::round(value);
    // 9,999.6 rounds to 10,000 and reads "1万".
    if (std::abs(whole) >= 10'000)
        return compact_amount(whole, step);
    // -0.3 rounds to negative zero, which could print as "-0".
    return grouped.toString(whole == 0 ? 0.0 : whole, 'f', 0);
}
