#include "app/run_game.h"

#include "app/audio_stream_identity.h"
#include "app/graphical_display.h"
#include "app/main_controller.h"
#include "app/sound_manager.h"
#include "model/resource_path.h"
#include "ui/widgets/cover_background.h"
#include "ui/widgets/font_fallbacks.h"
#include "ui/widgets/game_palette.h"
#include "ui/widgets/qt_translation.h"

#include <QApplication>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QTranslator>
#include <optional>

namespace {
void choose_media_backend()
{
    // The FFmpeg media back end of this Qt crashes on a machine without an audio device;
    // GStreamer plays the MP3 tracks and copes without one.
    if (!qEnvironmentVariableIsSet("QT_MEDIA_BACKEND"))
        qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

void set_up_application()
{
    // The title picture is the slowest part of the start; it decodes while the rest is set.
    CoverBackground::preload(resource_path(QStringLiteral("title_bg.png")));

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
    auto* qt_texts = new QTranslator(qApp);
    if (load_qt_japanese(*qt_texts))
        QApplication::installTranslator(qt_texts);

    const QString icon = resource_path(QStringLiteral("icon.png"));
    if (QFileInfo::exists(icon))
        QApplication::setWindowIcon(QIcon(icon));
}
}

int run_game(int argc, char* argv[], const std::function<void(MainController&)>& on_window)
{
    choose_media_backend();
    name_audio_stream();
    std::optional<DisplayOpeningGuard> opening_display(std::in_place);
    QApplication app(argc, argv);
    opening_display.reset();
    set_up_application();

    // The title page reads the volume, so the music exists before the first page.
    SoundManager music;
    MainController window(music);
    if (on_window)
        on_window(window);
    return app.exec();
}
