#include "app/audio_stream_identity.h"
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

int main(int argc, char* argv[])
{
    // The FFmpeg media back end of this Qt crashes on a machine without an audio device;
    // GStreamer plays the MP3 tracks and copes without one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");

    name_audio_stream();
    QApplication app(argc, argv);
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
