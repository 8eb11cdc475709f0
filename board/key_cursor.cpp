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

static int follow(int from, Arrow arrow, int lastReel)
{
    for (const KeyMove& m : keyMap())
        if (m.from == from && m.arrow == arrow) return m.to == kBackToReel ? lastReel : m.to;
    return from;
}

int KeyCursor::target(Arrow arrow) const { return follow(current, arrow, lastReel); }

void KeyCursor::move(Arrow arrow)
{
    const int to = target(arrow);
    if (current >= 26 && current <= 30) lastReel = current;
    current = to;
}

std::vector<Arrow> KeyCursor::path(int from, int to, int lastReel)
{
    // Breadth first over the key map: the 31 controls, the reel memory carried along.
    struct Node {
        int at, reel;
    };
    std::array<std::array<int, 31>, 32> seen{};  // 1 + index of the arrow that reached (at, reel)
    std::array<std::array<Node, 31>, 32> before{};
    std::deque<Node> queue{{from, lastReel}};
    auto slot = [](int reel) { return reel; };  // reels are 26..30, inside 0..30
    seen[from][slot(lastReel)] = -1;
    while (!queue.empty()) {
        const Node n = queue.front();
        queue.pop_front();
        if (n.at == to) {
            std::vector<Arrow> way;
            for (Node x = n; !(x.at == from && x.reel == lastReel);) {
                way.insert(way.begin(), static_cast<Arrow>(seen[x.at][slot(x.reel)] - 1));
                x = before[x.at][slot(x.reel)];
            }
            return way;
        }
        for (const ArrowKey& a : kArrows) {
            KeyCursor k{n.at, n.reel};
            k.move(a.arrow);
            const int next = k.current, reel = k.lastReel;
            if (seen[next][slot(reel)] != 0) continue;
            seen[next][slot(reel)] = static_cast<int>(a.arrow) + 1;
            before[next][slot(reel)] = n;
            queue.push_back({next, reel});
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
