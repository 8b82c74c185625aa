#include "app/audio_stream_identity.h"

#include <QByteArray>
#include <QtGlobal>

void name_audio_stream()
{
    // PulseAudio and PipeWire's Pulse server read the stream's properties from here;
    // a value the user set wins.
    if (qEnvironmentVariableIsSet("PULSE_PROP"))
        return;
    qputenv("PULSE_PROP", QByteArrayLiteral("application.name='Corvane RTS' "
                                            "application.icon_name=" CORVANE_APP_ID " "
                                            "media.role=game"));
}
