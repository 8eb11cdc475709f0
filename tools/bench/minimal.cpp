// The yardstick for the desktop benchmark: the least a Qt Widgets program does to put a fixed
// window on the screen, the same size as the game's title screen, centred. The game's figures
// are read as ratios to this one's, so the machine's speed drops out.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("minimal");
    window.setFixedSize(492, 283);
    const QRect screen = window.screen()->geometry();
    window.move(screen.center() - window.rect().center());
    window.show();
    return app.exec();
}
