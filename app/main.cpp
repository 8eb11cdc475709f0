// corvallo: the game on the desktop.
#include <QApplication>

#include "app/data_location.h"
#include "app/desktop.h"
#include "app/desktop_identity.h"
#include "app/machine.h"
#include "app/real_time.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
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
    Desktop desktop(program);
    RealTime time(program.scheduler, [&desktop] { desktop.refresh(); });
    desktop.useRealTime(&time);
    desktop.start();
    return app.exec();
}
