// The board window Form1: the card of 25 cells, the five reels, the counter labels, the menus
// and the thirteen timers whose chained phases make up play. Its operations are spread over
// board/ (start-up, deal, roll, spin cycle, exit) and play/ (daubs, wilds, lines, awards,
// sheets and the end of a game), all on this one class and its one state record.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "board/key_cursor.h"
#include "board/state.h"
#include "shell/scheduler.h"
#include "shell/window.h"

namespace corvallo {

class Program;

// The board's timers, in the order of their table; the first nine are the play timers.
enum class BoardTimer { Timer0, Timer1, Timer2, Timer3, Timer4, Timer5, Timer6, Timer7, Timer8,
                        Timer9, Timer10, timer11, timer00 };

struct BoardTimerSpec {
    BoardTimer id;
    const char* name;
    int interval;  // ms, at creation
};
std::span<const BoardTimerSpec> boardTimerTable();

// The counter labels: their captions are the only store of their counters.
enum class Counter { sheet, stotal, ptotal, hscore, free, spin };

struct MenuEntrySpec {
    const char* name;      // mnuFileNewGame
    const char* menu;      // mnuFile
    const char* caption;   // "New Game"
    const char* shortcut;  // "Ctrl+N", or "" for none
    const char* window;    // the window it opens, or nullptr ("Exit", the separator)
    int leftOffset, topOffset;  // twips from the board's outer top-left corner
};
std::span<const MenuEntrySpec> boardMenuTable();

// Lines 1..12: rows top to bottom, columns left to right, the diagonal from the top left, the
// diagonal from the bottom left; each as its five card indices.
using LineCells = std::array<int, 5>;
const std::array<LineCells, 12>& lineTable();

class Form1 : public Window {
public:
    static constexpr const char* kCaption = " Corvallo 2.0";
    static constexpr int kWidth = 9480, kHeight = 5460;

    explicit Form1(Program& program);

    BoardState state;
    PictureKey icon;
    KeyCursor keyCursor;  // the board by keyboard alone

    Timer& timer(BoardTimer id) { return *timers_[static_cast<int>(id)]; }
    bool isOn(BoardTimer id) { return timer(id).enabled(); }
    void on(BoardTimer id) { timer(id).setEnabled(true); }
    void off(BoardTimer id) { timer(id).setEnabled(false); }

    // Counter labels: the caption read as a number, and written back as decimal text. They are
    // Longs: a sum past 2147483647 stops there, it never wraps to a minus sign.
    Control& label(Counter c) { return *counters_[static_cast<int>(c)]; }
    std::int32_t value(Counter c);
    void setValue(Counter c, std::int64_t v);
    void add(Counter c, std::int64_t n) { setValue(c, value(c) + n); }

    // Cell K (1..25), reel k (1..5), the spin button.
    Control& cell(int K) { return controls[K - 1]; }
    Control& reel(int k) { return controls[25 + k - 1]; }
    Control& labelspin() { return *labelspin_; }
    static int cardIndex(int K) { return 5 * ((K - 1) % 5) + (K - 1) / 5; }
    static int cellOf(int i) { return 5 * (i % 5) + i / 5 + 1; }  // card index -> cell K
    static int column(int K) { return (K - 1) % 5; }

    // Shared helpers.
    void StartCue(int number);  // soundId, then the module's start pattern
    void StopPlayTimers();      // Timer0 .. Timer8 off, in that order
    void BankSheetTotal();

    // New game and deal.
    void DrawCard();
    // Roll.
    void RollReels();
    void FirstRoll();
    void LastSpinCheck();
    // Spin cycle.
    void HalveSheetTotal();
    // Daubs, wilds, the centre cell.
    void DaubCell(int K);
    void SelectWhiteWild(int k);
    void NextSheet();
    void FinishGame();
    void RaiseShip();

    // The menu entry by name (also reached by its shortcut).
    void onMenu(std::string_view entry);
    // The end step: the system destroys the board some other way than by "Exit" (it has no
    // close box, but a window manager can still close it): silence, and the program ends.
    void onDestroyedBySystem();

    void onLoad() override;
    void onActivate() override;
    void onClick(Control& c) override;
    void onBackgroundClick() override { keyCursor.onMouse(); }
    void onKey(const Key& key) override;

private:
    // One handler per timer.
    void onTimer0();
    void onTimer1();
    void onTimer2();
    void onTimer3();
    void onTimer4();
    void onTimer5();
    void onTimer6();
    void onTimer7();
    void onTimer8();
    void onTimer9();
    void onTimer10();
    void ontimer11();
    void ontimer00();

    void onSpinClick();
    void onCellClick(int K);
    void onCentreClick();
    void onReelClick(int k);

    void showReels(const PictureKey& key);  // the same picture on the five reels, left to right
    void showCells(const PictureKey& key);  // the same picture on all 25 cells

    std::array<Timer*, 13> timers_{};
    std::array<Control*, 6> counters_{};
    Control* labelspin_ = nullptr;
};

// The picture of frame f (1..12) of the chest animations: A, B, C, D, three times over.
const PictureKey& chestFrame(int f);

}  // namespace corvallo
