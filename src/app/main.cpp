#include "app/audio_stream_identity.h"
#include "app/command_line.h"
#include "app/graphical_display.h"
#include "app/main_controller.h"
#include "app/sound_manager.h"
#include "model/resource_path.h"
#include "ui/widgets/font_fallbacks.h"
#include "ui/widgets/game_palette.h"
#include "ui/widgets/qt_translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QTranslator>
#include <cstdio>
#include <optional>

int main(int argc, char* argv[])
{
    // --help and --version answer before Qt starts, so they work without a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const CommandLineAnswer answer =
        read_command_line(arguments, QStringLiteral(CORVANE_VERSION));
    if (!answer.play) {
        std::fputs(qPrintable(answer.text), answer.exit_code == 0 ? stdout : stderr);
        return answer.exit_code;
    }
    if (const QString reason = missing_display_reason(); !reason.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(reason));
        return 1;
    }

    // The FFmpeg media back end of this Qt crashes on a machine without an audio device;
    // GStreamer plays the MP3 tracks and copes without one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    name_audio_stream();
    std::optional<DisplayOpeningGuard> opening_display(std::in_place);
    QApplication app(argc, argv);
    opening_display.reset();
    // The desktop file name ties the window to its menu entry and icon (Wayland needs it).
    QApplication::setOrganizationName(QStringLiteral("Corvane"));
    QApplication::setOrganizationDomain(QStringLiteral("corvane.org"));
    QApplication::setApplicationName(QStringLiteral("Corvane RTS"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(CORVANE_APP_ID));
    install_font_fallbacks();
    use_game_palette();
    QApplication::setFont(QFont(QStringLiteral("Meiryo UI"), 9));

    // The game speaks Japanese whatever the system language, Qt's own buttons included.
    QTranslator qt_texts;
    if (load_qt_japanese(qt_texts))
        QApplication::installTranslator(&qt_texts);

    const QString icon = resource_path(QStringLiteral("icon.png"));
    if (QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));

    // The title page reads the volume, so the music exists before the first page.
    SoundManager music;
    MainController window(music);
    return app.exec();
}
