/*
 * Finds a speed's word by exact factor; others, 0 included, read as stopped.
 */
#include "session/clock_speed.h"

QString clock_speed_word(double factor)
{
    for (const ClockSpeed& speed : CLOCK_SPEEDS) {
        if (speed.factor == factor)
            return QString::fromUtf16(speed.word);
    }
    return QString::fromUtf16(STOPPED_WORD);
}
