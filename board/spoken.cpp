/*
 * Builds screen-reader words for the board from three tables: counter headings, picture names
 * matched by prefix, and window titles. spokenText places a control by its offset in the board's
 * control array: offsets 0..24 are cells and 25..29 reels; the spin label is found by identity,
 * and a counter by its name.
 */
#include "board/spoken.h"

#include <string_view>

#include "board/board.h"

namespace corvallo {
namespace {

// The counters by their headings on the board.
struct CounterWords {
    std::string_view control;
    const char* heading;
};
const CounterWords kCounters[] = {
    {"sheet", "Sheet no."},        {"stotal", "Sheet Total"}, {"ptotal", "Player's Total"},
    {"hscore", "Highest Score"},   {"free", "Free Spins"},    {"spin", "Spins Remaining"},
};

// The pictures a cell or a reel shows, by name; a name that ends in one of the animation's
// letters is matched by its stem. A number key is said as its number.
struct PictureWords {
    std::string_view stem;
    const char* words;
};
const PictureWords kPictures[] = {
    {"CHEST", "chest"},
    {"SHIP1", "ship: press it for the next sheet"},
    {"SHIP2", "ship: press it to end the game"},
    {"SKULL", "skull"},
    {"FREE", "free spin"},
    {"MONEY", "money bag"},
    {"WILDBLUEZ", "blue wild, used"},
    {"WILDBLUE", "blue wild"},
    {"WILDWHITEZ", "white wild, used"},
    {"WILDWHITE", "white wild"},
    {"SPLAT", "spinning"},
    {"BLANK", "empty"},
};

// The words of the windows, by name.
struct WindowWords {
    std::string_view form;
    const char* words;
};
const WindowWords kWindows[] = {
    {"frmSplash", "Corvallo 2.0: press any key to begin"},
    {"Form1", "Corvallo 2.0 board: arrow keys move, Enter presses, Space spins"},
    {"Form2", "High scores: Enter continues"},
    {"Form3", "New game: type your name, Tab to the start button, Enter starts"},
    {"Form4", "Help: Left and Right turn the pages"},
    {"Form5", "About Corvallo 2.0: Enter closes"},
};

std::string pictureWords(const PictureKey& key, int numberOffset)
{
    // A reel shows its number plus 100, so with offset 100 reel picture 137 is said as 37.
    if (key.isNumber()) return std::to_string(key.number() - numberOffset);
    // Stems match as prefixes in table order, so WILDBLUEZ must come before WILDBLUE or a used
    // wild would read as unused; WILDBLUEA is said as blue wild.
    for (const PictureWords& p : kPictures)
        if (key.name().starts_with(p.stem)) return p.words;
    return "empty";
}

const char* const kPressSpin = "Press to Spin";

}  // namespace

std::string spokenText(Form1& board, const Control& control)
{
    const int index = static_cast<int>(&control - board.controls.data());
    std::string words;
    if (index >= 0 && index < 25) {
        const int K = index + 1;
        // Cell K is in row (K - 1) / 5 + 1, so K = 7 gives row 2.
        words = "Row " + std::to_string((K - 1) / 5 + 1) + ", column " + std::to_string(Form1::column(K) + 1) +
                ": " + pictureWords(control.picture, 0);
    } else if (index >= 25 && index < 30) {
        // Reel n sits at offset 24 + n, so offset 27 is Reel 3.
        words = "Reel " + std::to_string(index - 24) + ": " + pictureWords(control.picture, 100);
        if (board.state.whiteReel == index - 24) words += ", selected";
    } else if (&control == &board.labelspin()) {
        words = kPressSpin;
    } else {
        for (const CounterWords& c : kCounters)
            if (control.name == c.control) return std::string(c.heading) + ": " + control.caption;
        return {};
    }
    // Only cells, reels and the spin button reach here, and a disabled one says it cannot be used.
    if (!control.enabled) words += ", unavailable";
    return words;
}

std::string spokenWindow(const std::string& form)
{
    for (const WindowWords& w : kWindows)
        if (form == w.form) return w.words;
    return {};
}

}  // namespace corvallo
