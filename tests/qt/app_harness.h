// The desktop windows over a driver session: the session's program is the one the windows draw
// and feed, so a test can drive it through the widgets and compare with the driver's own
// commands. Time moves only when a test says so.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>

#include "app/desktop.h"
#include "app/form_view.h"
#include "tools/driver/session.h"

namespace corvallo::desktop::testing {

inline void ensureApplication()
{
    static int argc = 1;
    static char name[] = "corvallo_qt_tests";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) new QApplication(argc, argv);
}

struct OnScreen {
    OnScreen() : desktop((ensureApplication(), session.program())) {}

    // Runs driver commands on this session, then brings the screen up to date.
    void run(const std::string& lines)
    {
        std::istringstream script(lines);
        std::ostringstream out, err;
        ASSERT_EQ(session.run(script, out, err), 0) << err.str();
        desktop.refresh();
        // The window system reports the activation the desktop asked for, as it would a
        // moment later; until then a focus change is taken for an echo of our own.
        if (Window* active = program().active())
            desktop.focusWindowChanged(desktop.topLevel(active->name())->windowHandle());
    }
    Program& program() { return session.program(); }
    FormView& view(std::string_view form) { return *desktop.view(form); }
    QWidget& control(std::string_view form, std::string_view name) { return *view(form).control(name); }

    Session session;
    Desktop desktop;
};

// A left click at `at` (the middle by default), delivered as the window system would.
inline void leftClick(QWidget& widget, QPoint at = QPoint(-1, -1))
{
    if (at == QPoint(-1, -1)) at = widget.rect().center();
    const QPointF global = widget.mapToGlobal(QPointF(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

inline void keyPress(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                     const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

inline void typeText(QWidget& widget, const QString& text)
{
    for (QChar c : text) keyPress(widget, c.toUpper().unicode(), Qt::NoModifier, QString(c));
}

// The board dealt and its reels shown: launched, past the title, a game started by "Anne".
inline const char* kDealt =
    "launch\nclick frmSplash\nmenu mnuFileNewGame\ntype Form3 player Anne\nclick Form3 start\nwait 8000\n";

}  // namespace corvallo::desktop::testing
