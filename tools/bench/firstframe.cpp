// Watches the X server for the first frame a program draws: every top-level window gets a
// damage record the moment it is created, and the first damage to a window after it is mapped
// is the first frame on the screen. Prints "ready" once it listens, then one line
// "mapped SECONDS painted SECONDS" on the monotonic clock, the same clock the caller started the
// program by. Exits 1 when nothing is drawn within the timeout (seconds, argument 1).
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <set>

namespace {

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

}  // namespace

int main(int argc, char** argv)
{
    const double timeout = argc > 1 ? std::atof(argv[1]) : 30.0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "firstframe: cannot open the display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "firstframe: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);
    std::printf("ready\n");
    std::fflush(stdout);

    std::set<Window> mapped;
    double mappedAt = 0;
    const double deadline = now() + timeout;
    while (now() < deadline) {
        if (!XPending(display)) {
            pollfd pfd{ConnectionNumber(display), POLLIN, 0};
            poll(&pfd, 1, 50);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == MapNotify && event.xmap.event == root) {
            if (mapped.empty()) mappedAt = now();
            mapped.insert(event.xmap.window);
        } else if (event.type == damageEvent + XDamageNotify) {
            const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
            if (mapped.count(damage->drawable)) {
                std::printf("mapped %.6f painted %.6f\n", mappedAt, now());
                std::fflush(stdout);
                return 0;
            }
        }
    }
    std::fprintf(stderr, "firstframe: nothing was drawn within %.0f s\n", timeout);
    return 1;
}
