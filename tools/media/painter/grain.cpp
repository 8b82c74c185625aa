#include "grain.h"

#include <algorithm>

namespace {

// A tiny fixed generator (xorshift32): the same seed gives the same picture anywhere.
struct Xorshift {
    quint32 state;
    quint32 next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    }
    // Triangular noise in (-1, 1) of one 8-bit step: no pattern, mean zero.
    double triangular() { return (next() / 4294967296.0) - (next() / 4294967296.0); }
};

int dithered(quint16 value, double noise)
{
    const double v = value / 257.0 + noise;
    return std::clamp(int(v + 0.5), 0, 255);
}

} // namespace

QImage deep_canvas(QSize size, QColor fill)
{
    QImage image(size, QImage::Format_RGBA64_Premultiplied);
    image.fill(fill);
    return image;
}

QImage quantise_with_grain(const QImage& deep, quint32 seed, bool keep_alpha)
{
    const QImage source = deep.convertToFormat(QImage::Format_RGBA64);
    QImage out(source.size(), keep_alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    Xorshift random{seed ? seed : 1u};
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgba64*>(source.constScanLine(y));
        auto* px = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const QRgba64 c = in[x];
            const double n = random.triangular();
            // Fully transparent pixels stay clean; edges keep their exact coverage.
            const int a = keep_alpha ? c.alpha() / 257 : 255;
            if (a == 0) {
                px[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            px[x] = qRgba(dithered(c.red(), n), dithered(c.green(), n), dithered(c.blue(), n), a);
        }
    }
    return out;
}
