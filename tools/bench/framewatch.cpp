// Watches what the X server shows in a few rectangles of one window: at every damage report
// for the window it reads the rectangles back from the server and, for each whose pixels
// changed, prints one line "SECONDS NAME PICTURE" on the monotonic clock, PICTURE being the
// stem of the bitmap file those pixels are exactly (or "?" when they are none of them).
//
//   framewatch WINDOW BITMAP_DIR NAME:X,Y,W,H ...
//
// Prints "ready" once it listens and the rectangles' first contents; stops at the end of its
// standard input. What it reports is what the display received, not what the program meant.
// Qt before Xlib, whose macros (Bool, Status) clash with Qt's names.
#include <QDir>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <unistd.h>
#include <cstdio>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

double now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

struct Area {
    std::string name;
    int x, y, w, h;
    std::uint64_t last = 0;
};

std::uint64_t fnv(std::uint64_t h, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        h ^= (v >> (8 * i)) & 0xFF;
        h *= 0x100000001B3ULL;
    }
    return h;
}

// A window that goes away while it is read is the end of the watch, not a crash.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

constexpr std::uint64_t kSeed = 0xCBF29CE484222325ULL;

// Every bitmap of the directory by the hash of its pixels as a 24-bit screen holds them.
std::unordered_map<std::uint64_t, std::string> bitmaps(const QString& dir)
{
    std::unordered_map<std::uint64_t, std::string> byHash;
    for (const QFileInfo& file : QDir(dir).entryInfoList({"*.png"}, QDir::Files)) {
        const QImage image = QImage(file.filePath()).convertToFormat(QImage::Format_RGB32);
        std::uint64_t h = kSeed;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) h = fnv(h, image.pixel(x, y) & 0xFFFFFF);
        byHash.emplace(h, file.completeBaseName().toStdString());
    }
    return byHash;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: framewatch WINDOW BITMAP_DIR NAME:X,Y,W,H ...\n");
        return 2;
    }
    const Window window = std::strtoul(argv[1], nullptr, 0);
    const auto known = bitmaps(QString::fromLocal8Bit(argv[2]));
    std::vector<Area> areas;
    int left = 1 << 30, top = 1 << 30, right = 0, bottom = 0;
    for (int i = 3; i < argc; ++i) {
        Area a;
        char name[64] = {};
        if (std::sscanf(argv[i], "%63[^:]:%d,%d,%d,%d", name, &a.x, &a.y, &a.w, &a.h) != 5) {
            std::fprintf(stderr, "framewatch: not NAME:X,Y,W,H: %s\n", argv[i]);
            return 2;
        }
        a.name = name;
        left = std::min(left, a.x), top = std::min(top, a.y);
        right = std::max(right, a.x + a.w), bottom = std::max(bottom, a.y + a.h);
        areas.push_back(a);
    }

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "framewatch: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "framewatch: the X server has no DAMAGE extension\n");
        return 2;
    }
    XDamageCreate(display, window, XDamageReportRawRectangles);
    XSync(display, False);
    std::printf("ready\n");

    auto look = [&](double at) {
        XImage* image = XGetImage(display, window, left, top, right - left, bottom - top, AllPlanes, ZPixmap);
        if (!image) return false;
        for (Area& a : areas) {
            std::uint64_t h = kSeed;
            for (int y = 0; y < a.h; ++y)
                for (int x = 0; x < a.w; ++x)
                    h = fnv(h, static_cast<std::uint32_t>(XGetPixel(image, a.x - left + x, a.y - top + y)) & 0xFFFFFF);
            if (h == a.last) continue;
            a.last = h;
            const auto it = known.find(h);
            std::printf("%.6f %s %s\n", at, a.name.c_str(), it == known.end() ? "?" : it->second.c_str());
        }
        XDestroyImage(image);
        std::fflush(stdout);
        return true;
    };
    if (!look(now())) return 1;

    for (;;) {
        pollfd fds[2] = {{ConnectionNumber(display), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}};
        if (!XPending(display)) {
            poll(fds, 2, 100);
            if (fds[1].revents & (POLLIN | POLLHUP)) {
                char buffer[256];
                if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return 0;
            }
            if (!XPending(display)) continue;
        }
        const double at = now();
        bool damaged = false;
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) damaged = true;
        }
        if (damaged && !look(at)) return 0;  // the window has gone
    }
}
