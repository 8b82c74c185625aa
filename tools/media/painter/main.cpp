// Draws every picture the game ships into the folder given on the command line:
// corvane-media OUT_DIR. Run headless (QT_QPA_PLATFORM=offscreen) by `make media`.
#include "app_icon.h"
#include "credits_backdrop.h"
#include "logos.h"
#include "map_snapshot.h"
#include "title_backdrop.h"

#include "model/game.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <cstdio>

using namespace Qt::StringLiterals;

namespace {

// The map of the pictures: one fixed game, early for the title, late for the credits.
constexpr quint64 MAP_SEED = 2025;
// Both count from the start of the same game, so the credits map is 120 - 48 = 72 months further
// on than the title's.
constexpr int TITLE_MONTHS = 48;
constexpr int CREDITS_MONTHS = 120;
const QSize PICTURE_SIZE(1920, 1080);
const int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};

bool save(const QImage& image, const QString& path)
{
    if (image.save(path, "PNG")) {
        std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
        return true;
    }
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

bool save(const QByteArray& document, const QString& path)
{
    QFile file(path);
    // write returns the number of bytes taken, or -1 on an error, so anything short of the whole
    // document is reported as a failure.
    if (file.open(QIODevice::WriteOnly) && file.write(document) == document.size()) {
        std::printf("%s\n", qPrintable(path));
        return true;
    }
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must exist before the pictures are drawn, as the map tiles are widgets and the logos use
    // fonts. It also removes the options Qt knows from argc, so the check below sees only the
    // rest.
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: corvane-media OUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Creates OUT_DIR too if needed, and succeeds when the folders already exist.
    if (!out.mkpath(u"icons"_s)) {
        std::fprintf(stderr, "cannot create %s/icons\n", argv[1]);
        return 1;
    }

    // With &= a save still runs after an earlier one failed, so one bad file does not stop the
    // others and the exit code reports it at the end.
    bool ok = true;
    auto game = game_under_way(MAP_SEED, TITLE_MONTHS);
    ok &= save(title_backdrop(paint_map(*game, 48, 2, QColor(0x3a, 0x46, 0x52)), PICTURE_SIZE),
               out.filePath(u"title_bg.png"_s));
    // Advances the game in place, so the title map has to be painted before this loop.
    for (int m = TITLE_MONTHS; m < CREDITS_MONTHS; ++m)
        game->process_month();
    ok &= save(credits_backdrop(paint_map(*game, 80, 3, QColor(0x3a, 0x46, 0x52)),
                                PICTURE_SIZE),
               out.filePath(u"credits_bg.png"_s));

    ok &= save(velk40_logo(), out.filePath(u"logo_velk40.png"_s));
    ok &= save(halvenmark_logo(), out.filePath(u"logo_tesk.png"_s));
    ok &= save(vorra_logo(), out.filePath(u"logo_vorra.png"_s));

    for (int size : ICON_SIZES)
        ok &= save(app_icon(size), out.filePath(u"icons/icon_%1.png"_s.arg(size)));
    ok &= save(app_icon_svg(), out.filePath(u"icons/icon.svg"_s));
    ok &= save(app_icon(256), out.filePath(u"icon.png"_s));
    return ok ? 0 : 1;
}
