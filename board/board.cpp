/*
 * Builds the board window's fixed layout and the tables other board code reads: the control list,
 * the thirteen timers, the menu entries, the twelve lines and the chest frames. The constructor
 * creates each timer through the program's scheduler and routes its tick to the matching handler
 * by id. It also keeps pointers to the counter labels and the spin button by their control
 * positions. Counters live only as caption text and are read and written through a clamp to the
 * 32-bit range, and clicks are routed by a control's position in the list.
 */
#include "board/board.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "shell/program.h"

namespace corvallo {
namespace {

// Cell K takes column (K - 1) % 5 and row (K - 1) / 5, so cell 7 sits at x 3280, y 1080.
constexpr int kColumnX[5] = {2320, 3280, 4240, 5200, 6160};
constexpr int kRowY[5] = {240, 1080, 1920, 2760, 3600};
constexpr int kReelY = 4440;
constexpr int kCellW = 945, kCellH = 825;
constexpr unsigned kRed = 0xFF0000;
constexpr LabelStyle kCounterStyle{15.75, true, kRed};
constexpr LabelStyle kSpinStyle{20.25, true, kRed};

// The board's controls, in this order: the 25 cells (Picture1 .. Picture25, row by row), the
// five reels (Picture26 .. Picture30), the six counter labels and the spin button's click area.
const std::vector<ControlSpec>& controlTable()
{
    // Positions matter: cell() and reel() index controls directly, and the constructor takes
    // controls 30..35 as the counters and 36 as the spin button.
    static const std::vector<ControlSpec> table = [] {
        std::vector<ControlSpec> t;
        for (int K = 1; K <= 25; ++K)
            t.push_back({"Picture" + std::to_string(K), ControlKind::PictureBox, kColumnX[(K - 1) % 5],
                         kRowY[(K - 1) / 5], kCellW, kCellH, {}, false});
        for (int k = 1; k <= 5; ++k)
            t.push_back({"Picture" + std::to_string(25 + k), ControlKind::PictureBox, kColumnX[k - 1], kReelY,
                         kCellW, kCellH, {}, false});
        // Counter labels, in the order of the Counter enumeration.
        t.push_back({"sheet", ControlKind::Label, 7320, 900, 2070, 330, {}, true, "0", nullptr, kCounterStyle});
        t.push_back({"stotal", ControlKind::Label, 7320, 1470, 2070, 330, {}, true, "0", nullptr, kCounterStyle});
        t.push_back({"ptotal", ControlKind::Label, 7320, 2040, 2070, 330, {}, true, "0", nullptr, kCounterStyle});
        t.push_back({"hscore", ControlKind::Label, 7320, 2610, 2070, 330, {}, true, "0", nullptr, kCounterStyle});
        t.push_back({"free", ControlKind::Label, 7320, 3380, 2070, 330, {}, true, "0", nullptr, kCounterStyle});
        t.push_back({"spin", ControlKind::Label, 7350, 4230, 1995, 450, {}, true, "0", nullptr, kSpinStyle});
        t.push_back({"Labelspin", ControlKind::Label, 7350, 4920, 2010, 420, {}, false});
        return t;
    }();
    return table;
}

// The constructor stores each timer by its id, not its position here, but StopPlayTimers walks the
// ids 0..Timer8, so those must stay the play timers.
const BoardTimerSpec kTimers[] = {
    {BoardTimer::Timer0, "Timer0", 1},    {BoardTimer::Timer1, "Timer1", 75},
    {BoardTimer::Timer2, "Timer2", 1000}, {BoardTimer::Timer3, "Timer3", 75},
    {BoardTimer::Timer4, "Timer4", 1},    {BoardTimer::Timer5, "Timer5", 50},
    {BoardTimer::Timer6, "Timer6", 75},   {BoardTimer::Timer7, "Timer7", 1000},
    {BoardTimer::Timer8, "Timer8", 1000}, {BoardTimer::Timer9, "Timer9", 1},
    {BoardTimer::Timer10, "Timer10", 1},  {BoardTimer::timer11, "timer11", 1},
    {BoardTimer::timer00, "timer00", 1},
};

const MenuEntrySpec kMenu[] = {
    {"mnuFileNewGame", "mnuFile", "New Game", "Ctrl+N", "Form3", 3320, 1680},
    {"mnuFileHighScores", "mnuFile", "High Scores", "Ctrl+H", "Form2", 2280, 770},
    {"mnuFilebar1", "mnuFile", "-", "", nullptr, 0, 0},
    {"mnuFileExit", "mnuFile", "Exit", "Ctrl+X", nullptr, 0, 0},
    {"mnuHelpAbout", "mnuHelp", "About", "", "Form5", 2295, 780},
    {"mnuHelpContents", "mnuHelp", "Contents", "F1", "Form4", 2280, 770},
};

}  // namespace

std::span<const BoardTimerSpec> boardTimerTable() { return kTimers; }
std::span<const MenuEntrySpec> boardMenuTable() { return kMenu; }

const std::array<LineCells, 12>& lineTable()
{
    static const std::array<LineCells, 12> lines = [] {
        std::array<LineCells, 12> l{};
        // A card index is 5 * column + row, so {r, r+5, ...} crosses the columns along row r, and
        // 5c..5c+4 runs down column c.
        for (int r = 0; r < 5; ++r) l[r] = {r, r + 5, r + 10, r + 15, r + 20};
        for (int c = 0; c < 5; ++c) l[5 + c] = {5 * c, 5 * c + 1, 5 * c + 2, 5 * c + 3, 5 * c + 4};
        l[10] = {0, 6, 12, 18, 24};
        // Card index 4 is column 0, row 4 (bottom left), and 8 is column 1, row 3, so this
        // diagonal rises from the bottom left.
        l[11] = {4, 8, 12, 16, 20};
        return l;
    }();
    return lines;
}

const PictureKey& chestFrame(int f)
{
    static const PictureKey frames[4] = {"CHESTA", "CHESTB", "CHESTC", "CHESTD"};
    // Frames 1, 5 and 9 all give CHESTA, because (f - 1) % 4 is 0 for each.
    return frames[(f - 1) % 4];
}

Form1::Form1(Program& program) : Window(program, "Form1", kWidth, kHeight, controlTable())
{
    caption = kCaption;
    for (const BoardTimerSpec& spec : kTimers) {
        const BoardTimer id = spec.id;
        // Each callback captures its own id and dispatches to one handler, and timers_ is indexed
        // by that id's value.
        timers_[static_cast<int>(id)] = &program.scheduler.create(spec.name, spec.interval, [this, id] {
            switch (id) {
            case BoardTimer::Timer0: onTimer0(); break;
            case BoardTimer::Timer1: onTimer1(); break;
            case BoardTimer::Timer2: onTimer2(); break;
            case BoardTimer::Timer3: onTimer3(); break;
            case BoardTimer::Timer4: onTimer4(); break;
            case BoardTimer::Timer5: onTimer5(); break;
            case BoardTimer::Timer6: onTimer6(); break;
            case BoardTimer::Timer7: onTimer7(); break;
            case BoardTimer::Timer8: onTimer8(); break;
            case BoardTimer::Timer9: onTimer9(); break;
            case BoardTimer::Timer10: onTimer10(); break;
            case BoardTimer::timer11: ontimer11(); break;
            case BoardTimer::timer00: ontimer00(); break;
            }
        });
    }
    for (int c = 0; c < 6; ++c) counters_[c] = &controls[30 + c];
    labelspin_ = &controls[36];
}

namespace {
// Counters and the player's total are Longs that stop at their limits instead of wrapping.
std::int32_t saturated(std::int64_t v)
{
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}
}  // namespace

std::int32_t Form1::value(Counter c)
{
    const std::string& text = label(c).caption;
    std::int64_t v = 0;
    // On overflow, from_chars leaves v unchanged, so the sign picks the limit:
    // "99999999999999999999" becomes the int64 maximum and then 2147483647. Empty or non-numeric
    // text leaves v at 0, and "12abc" reads as 12.
    if (std::from_chars(text.data(), text.data() + text.size(), v).ec == std::errc::result_out_of_range)
        v = text.starts_with('-') ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
    return saturated(v);
}

void Form1::setValue(Counter c, std::int64_t v) { label(c).caption = std::to_string(saturated(v)); }

void Form1::StartCue(int number)
{
    // The cue number is recorded in the state before the sound module starts it.
    state.soundId = number;
    program().sound.StartCue(number);
}

void Form1::StopPlayTimers()
{
    for (int t = 0; t <= static_cast<int>(BoardTimer::Timer8); ++t) off(static_cast<BoardTimer>(t));
}

// Banking the sheet total: the player's total grows by the sheet total, which becomes 0.
void Form1::BankSheetTotal()
{
    // The sum is taken in 64 bits before clamping, so two large totals stop at 2147483647 instead
    // of wrapping.
    state.playerTotal = saturated(std::int64_t{state.playerTotal} + value(Counter::stotal));
    setValue(Counter::ptotal, state.playerTotal);
    setValue(Counter::stotal, 0);
}

void Form1::showReels(const PictureKey& key)
{
    for (int k = 1; k <= 5; ++k) reel(k).picture = key;
}

void Form1::showCells(const PictureKey& key)
{
    for (int K = 1; K <= 25; ++K) cell(K).picture = key;
}

void Form1::onClick(Control& c)
{
    keyCursor.onMouse();
    // A control's position in the list decides the action. Index 12 is cell 13, the centre, and it
    // is tested first so it never reaches onCellClick. Indices 25..29 become reels 1..5, the spin
    // button is matched by address, and counter labels do nothing.
    const int index = static_cast<int>(&c - controls.data());
    if (index == 12) onCentreClick();
    else if (index < 25) onCellClick(index + 1);
    else if (index < 30) onReelClick(index - 24);
    else if (&c == labelspin_) onSpinClick();
}

}  // namespace corvallo
