#include "app/desktop_identity.h"

#include <QtGlobal>

namespace corvallo::desktop {
namespace {

// Qt Multimedia names its PulseAudio connection after itself ("QtPulseAudio:<pid>") and gives
// its streams no role. libpulse reads PULSE_PROP_OVERRIDE when a connection is made and puts
// its properties over the program's own; the server hands the connection's properties down to
// every stream on it. PipeWire's PulseAudio server gets the same properties from libpulse.
constexpr const char* kOverride = "PULSE_PROP_OVERRIDE";
constexpr const char* kProperties =
    "application.name='Corvallo' application.icon_name='io.github.corvallo.Corvallo' media.role='game'";

}  // namespace

QByteArray soundStreamProperties(const QByteArray& current)
{
    QByteArray properties(kProperties);
    const QByteArray theirs = current.trimmed();
    if (!theirs.isEmpty()) properties += ' ' + theirs;
    return properties;
}

void nameSoundStreams()
{
    qputenv(kOverride, soundStreamProperties(qgetenv(kOverride)));
}

}  // namespace corvallo::desktop
