// corvallo: the game on the desktop.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/data_location.h"
#include "app/desktop.h"
#include "app/desktop_identity.h"
#include "app/machine.h"
#include "app/real_time.h"

namespace {

// The game's windows lie over the board at fixed offsets and take the focus when they open,
// which a Wayland client cannot do with its own top-level windows. On a Wayland session with
// XWayland the game therefore runs as an X11 client, where both work, and falls back to
// Wayland itself when XWayland does not answer. A platform the player chose in
// QT_QPA_PLATFORM always wins.
void preferX11OnWayland()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) return;
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
                         qgetenv("XDG_SESSION_TYPE") == "wayland";
    if (wayland && !qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}

// Without a display the toolkit gives up with a fatal message and aborts, which looks like a
// crash. While the application starts, its messages are held back; a fatal one becomes one
// line saying why there is no display and status 1, before anything has been written.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler toolkitHandler = nullptr;

void holdWhileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    QString reason;
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        reason = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    for (const HeldMessage& m : held)  // the window system's own words, not the plugin loader's
        if (reason.isEmpty() && m.category != "qt.qpa.plugin") reason = m.text.section(QLatin1Char('\n'), 0, 0);
    if (reason.isEmpty()) reason = QStringLiteral("no window system answered");
    std::fprintf(stderr, "corvallo: cannot open a display: %s\n", reason.toLocal8Bit().constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void replayHeldMessages()
{
    qInstallMessageHandler(toolkitHandler);
    for (const HeldMessage& m : held)
        toolkitHandler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.text);
    held.clear();
}

}  // namespace

int main(int argc, char** argv)
{
    preferX11OnWayland();
    toolkitHandler = qInstallMessageHandler(holdWhileStarting);
    QApplication app(argc, argv);
    replayHeldMessages();
    corvallo::desktop::nameSoundStreams();
    QCoreApplication::setApplicationName(QStringLiteral("corvallo"));
    // Lets Wayland desktops match the window with its desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.corvallo.Corvallo"));
    // Between "Exit" and the end of the farewell cue no window is open, yet the game goes on.
    app.setQuitOnLastWindowClosed(false);

    using namespace corvallo::desktop;
    const DataLocation files = dataLocation();
    Machine machine;
    corvallo::Program program(machine.platform(), files.programDir, files.fallback, Desktop::screenSize());
    queueDebugDraws(program.rng);
    Desktop desktop(program);
    RealTime time(program.scheduler, [&desktop] { desktop.refresh(); });
    desktop.useRealTime(&time);
    desktop.start();
    return app.exec();
}
