// Every frame of an animation reaches the screen: the splat's six frames are painted one after
// the other on the desktop even when the event loop comes late and finds the whole splat due,
// and the splat then hands over to the re-spin as it always has.
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

#include "app/pictures.h"
#include "app/real_time.h"
#include "app_harness.h"
#include "board/board.h"

namespace corvallo::desktop::testing {
namespace {

// Runs the event loop until `done`, or gives up after a few seconds.
bool runEventsUntil(const std::function<bool()>& done)
{
    QElapsedTimer since;
    since.start();
    while (!done() && since.elapsed() < 5000) {
        QEventLoop loop;
        QTimer::singleShot(2, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// The pictures a control's paints showed, each once, in order.
struct PaintedPictures : QObject {
    explicit PaintedPictures(ControlView& view) : view(view) { view.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint && (shown.empty() || shown.back() != view.shown().text()))
            shown.push_back(view.shown().text());
        return false;
    }
    ControlView& view;
    std::vector<std::string> shown;
};

TEST(AppFrames, EachSplatFrameIsPaintedInOrderThoughTheWholeSplatFellDueAtOnce)
{
    OnScreen screen;
    screen.run(kDealt);
    Program& program = screen.program();
    std::int64_t clockNs = 0;
    RealTime time(program.scheduler, [&] { screen.desktop.refresh(); }, [&] { return clockNs; });
    screen.desktop.useRealTime(&time);
    const int period = program.scheduler.shortestPeriod();
    EXPECT_EQ(period, shortestTimerPeriod()) << "a 1 ms timer ticks once a refresh of the screen";

    std::vector<std::unique_ptr<PaintedPictures>> reels;
    for (int k = 26; k <= 30; ++k)
        reels.push_back(std::make_unique<PaintedPictures>(
            dynamic_cast<ControlView&>(screen.control("Form1", "Picture" + std::to_string(k)))));
    QApplication::processEvents();
    for (auto& reel : reels) reel->shown.clear();

    leftClick(screen.control("Form1", "Labelspin"));
    const std::int64_t clicked = program.scheduler.now();
    ASSERT_TRUE(program.board().timer(BoardTimer::Timer9).enabled()) << "the spin starts the splat";
    // The event loop comes back long after the splat and the re-spin were due.
    clockNs += 10LL * period * 1'000'000;
    time.catchUp();

    const std::vector<std::string> frames = {"SPLAT1", "SPLAT2", "SPLAT3", "SPLAT4", "SPLAT5", "SPLAT6", "BLANK"};
    for (auto& reel : reels) {
        SCOPED_TRACE(reel->view.model().name);
        EXPECT_TRUE(runEventsUntil([&] { return reel->shown.size() >= frames.size(); }));
        EXPECT_EQ(reel->shown, frames);
    }

    // The splat handed over to the re-spin: reels blank and disabled, the reveal counting its
    // first second from the re-spin, one shortest period after the sixth frame.
    Form1& board = program.board();
    EXPECT_FALSE(board.timer(BoardTimer::Timer9).enabled());
    EXPECT_FALSE(board.timer(BoardTimer::Timer10).enabled());
    EXPECT_TRUE(board.timer(BoardTimer::Timer2).enabled());
    EXPECT_EQ(program.scheduler.nextDue(), clicked + 7 * period + 1000);
    EXPECT_EQ(board.state.splatFrame, 7);
    EXPECT_EQ(board.state.respinNext, 1);
    for (int k = 1; k <= 5; ++k) {
        EXPECT_TRUE(board.reel(k).picture.is("BLANK"));
        EXPECT_FALSE(board.reel(k).enabled);
    }
}

struct SkipCase {
    const char* from;
    const char* to;
    std::vector<std::string> between;
};
void PrintTo(const SkipCase& c, std::ostream* os) { *os << c.from << " to " << c.to; }

class FramesBetween : public ::testing::TestWithParam<SkipCase> {};

TEST_P(FramesBetween, PutsBackOnlyTheFramesAnAnimationWentPast)
{
    std::vector<std::string> between;
    for (const PictureKey& key : framesBetween(GetParam().from, GetParam().to)) between.push_back(key.text());
    EXPECT_EQ(between, GetParam().between);
}

INSTANTIATE_TEST_SUITE_P(
    Splat, FramesBetween,
    ::testing::Values(SkipCase{"SPLAT5", "BLANK", {"SPLAT6"}},
                      SkipCase{"SPLAT1", "SPLAT4", {"SPLAT2", "SPLAT3"}},
                      SkipCase{"SPLAT1", "SPLAT2", {}},
                      SkipCase{"SPLAT4", "SPLAT1", {}},  // a second spin restarts the splat
                      SkipCase{"WILDBLUE", "SPLAT1", {}},
                      SkipCase{"BLANK", "SPLAT1", {}},
                      SkipCase{"CHESTA", "CHESTC", {}}),
    [](const auto& info) { return std::string(info.param.from) + "To" + info.param.to; });

}  // namespace
}  // namespace corvallo::desktop::testing
