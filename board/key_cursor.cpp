#include "board/key_cursor.h"

#include <array>
#include <deque>

#include "board/board.h"

namespace corvallo {
namespace {

int cellAt(int row, int column) { return 5 * row + column + 1; }
int reelOf(int column) { return 26 + column; }

struct ArrowKey {
    const char* name;
    Arrow arrow;
};
constexpr ArrowKey kArrows[] = {
    {"Left", Arrow::Left}, {"Right", Arrow::Right}, {"Up", Arrow::Up}, {"Down", Arrow::Down}};

}  // namespace

const char* arrowName(Arrow a) { return kArrows[static_cast<int>(a)].name; }

// The card's five rows, then the row of reels under it, then the spin button under the reels.
// Left and Right stop at the ends of a row; Up from the top row stays there.
const std::vector<KeyMove>& keyMap()
{
    static const std::vector<KeyMove> map = [] {
        std::vector<KeyMove> m;
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                const int K = cellAt(r, c);
                if (c > 0) m.push_back({K, Arrow::Left, cellAt(r, c - 1)});
                if (c < 4) m.push_back({K, Arrow::Right, cellAt(r, c + 1)});
                if (r > 0) m.push_back({K, Arrow::Up, cellAt(r - 1, c)});
                m.push_back({K, Arrow::Down, r < 4 ? cellAt(r + 1, c) : reelOf(c)});
            }
        for (int c = 0; c < 5; ++c) {
            const int k = reelOf(c);
            if (c > 0) m.push_back({k, Arrow::Left, reelOf(c - 1)});
            if (c < 4) m.push_back({k, Arrow::Right, reelOf(c + 1)});
            m.push_back({k, Arrow::Up, cellAt(4, c)});
            m.push_back({k, Arrow::Down, kSpinControl});
        }
        m.push_back({kSpinControl, Arrow::Up, kBackToReel});
        return m;
    }();
    return map;
}

std::string keyControlName(int n)
{
    if (n == kSpinControl) return "Labelspin";
    return "Picture" + std::to_string(n);
}

int keyControlNumber(std::string_view name)
{
    for (int n = 1; n <= kSpinControl; ++n)
        if (keyControlName(n) == name) return n;
    return 0;
}

namespace {
int follow(int from, Arrow arrow, int lastReel)
{
    for (const KeyMove& m : keyMap())
        if (m.from == from && m.arrow == arrow) return m.to == kBackToReel ? lastReel : m.to;
    return from;
}
}  // namespace

int KeyCursor::target(Arrow arrow) const { return follow(current, arrow, lastReel); }

void KeyCursor::move(Arrow arrow)
{
    const int to = target(arrow);
    if (current >= 26 && current <= 30) lastReel = current;
    current = to;
}

std::vector<Arrow> KeyCursor::path(int from, int to, int lastReel)
{
    // Breadth first over the key map. A place is the current control with the reel the spin
    // button returns to (controls 1..31, reels 26..30): the arrow that first reached each place,
    // and the place it came from.
    struct Place {
        int at, reel;
    };
    std::array<std::array<int, 31>, 32> arrowTo{};  // 1 + the arrow; -1 at the start; 0 unreached
    std::array<std::array<Place, 31>, 32> cameFrom{};
    std::deque<Place> queue{{from, lastReel}};
    arrowTo[from][lastReel] = -1;
    while (!queue.empty()) {
        const Place p = queue.front();
        queue.pop_front();
        if (p.at == to) {
            std::vector<Arrow> way;
            for (Place x = p; arrowTo[x.at][x.reel] != -1; x = cameFrom[x.at][x.reel])
                way.insert(way.begin(), static_cast<Arrow>(arrowTo[x.at][x.reel] - 1));
            return way;
        }
        for (const ArrowKey& a : kArrows) {
            KeyCursor k{p.at, p.reel};
            k.move(a.arrow);
            if (arrowTo[k.current][k.lastReel] != 0) continue;
            arrowTo[k.current][k.lastReel] = static_cast<int>(a.arrow) + 1;
            cameFrom[k.current][k.lastReel] = p;
            queue.push_back({k.current, k.lastReel});
        }
    }
    return {};
}

bool KeyCursor::onKey(Form1& board, const Key& key)
{
    auto control = [&](int n) -> Control& {
        if (n <= 25) return board.cell(n);
        if (n <= 30) return board.reel(n - 25);
        return board.labelspin();
    };
    for (const ArrowKey& a : kArrows) {
        if (key.name != a.name) continue;
        move(a.arrow);
        frameShown = true;
        return true;
    }
    // Enter and Space are exactly a click on their control: a disabled one takes none.
    int pressed = 0;
    if (key.name == "Enter") pressed = current;
    else if (key.name == "Space") pressed = kSpinControl;
    else return false;
    Control& c = control(pressed);
    if (c.enabled) board.onClick(c);
    frameShown = true;
    return true;
}

}  // namespace corvallo
