// The bot: plays whole games through the same paths a player uses (the menu, the player
// selection, the spin button, clicks on cells, reels and the centre, the continue link) and
// checks the game's invariants after every event. It plays as a careful player would: it
// daubs everything the reels allow, spends a white wild on the cell that completes the most
// lines, continues every sheet, finishes the game and saves a qualifying score. In chaos mode it
// also clicks at random moments while play runs (the deal, the splat, an award), as a hostile
// player would, looking for races between the clicks and the timers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "shell/program.h"

namespace corvallo {

struct BotGame {
    std::int32_t total = 0;  // the player's total at the end
    int sheets = 0;          // sheets played, the last one included
    int spins = 0;           // presses of the spin button
};

// The statistics of the totals of many games.
struct BotSummary {
    int games = 0;
    double mean = 0, median = 0, p10 = 0, p90 = 0;
    std::int32_t max = 0;
};
BotSummary summarise(std::vector<std::int32_t> totals);

class Bot {
public:
    explicit Bot(Program& program, std::string player = "Bot", bool chaos = false)
        : p_(program), player_(std::move(player)), chaos_(chaos) {}

    // Plays one whole game, from the menu entry "New Game" to the ship click and, for a
    // qualifying total, the saved entry. Nothing on a violation: violation() says what broke.
    std::optional<BotGame> playGame();
    const std::string& violation() const { return violation_; }

    // Off, the bot still plays and still notices a game that does not answer, but skips the
    // invariants after each event: the benchmark's measure of the game alone.
    bool checkEveryEvent = true;
    // On, the bot plays with the keys alone: the same moves, by arrows, Enter, Space, Tab and the
    // shortcuts (tools/driver/key_bot.cpp).
    bool keyboard = false;

    // The invariants of the game at this moment; the first broken one, or nothing.
    std::optional<std::string> checkState();
    // The invariants of a board at rest (no phase of play running): every cell and reel shows
    // a picture of the set, every open cell its own number, every line marked paid has been
    // paid once, and a card with no open cell has had its lines and its treasure bonus paid.
    std::optional<std::string> checkAtRest();
    // Every click of the board goes through here: it notes the click and checks what it did;
    // false on a violation. Control 1..30 is a cell or reel, 0 the spin button.
    bool clickBoard(int control);
    // Data has 30 lines and List 8, each ended: checked after each event that writes them.
    std::optional<std::string> checkFiles(bool data = true, bool list = true);

private:
    std::optional<std::string> checkCard(const std::array<int, 25>& card);
    bool fail(std::string message);
    std::nullopt_t failed(std::string message);
    bool checked(const char* event);  // checks after an event; false on a violation
    bool settle();                    // runs time on until no phase of play is running
    bool idleAfterGame();             // every timer goes off on its own once the ship is clicked
    bool startGame();
    bool daubBest(bool expected = true);  // one daub the reels allow; false when there is none
    bool useWhiteWild();
    bool clickCell(int K);
    void track();                  // follows the line pay and the white wild after each event
    bool chaosMove();              // a random click at a random moment before the next tick
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(dice_) < p; }
    int roll(int n) { return std::uniform_int_distribution<int>(1, n)(dice_); }
    // A click on a control, or in keyboard mode the keys that press it; false on a violation.
    bool press(std::string_view form, const std::string& control);
    void chooseMenu(std::string_view entry);  // the menu entry, or its shortcut

    Program& p_;
    std::string player_;
    std::string violation_;
    // The event after which the checks run: text and control of static lifetime, so noting
    // one costs nothing on the thousands of events of a game.
    void note(std::string_view event, std::string_view control = {}) { lastEvent_ = event, lastControl_ = control; }
    std::string_view lastEvent_, lastControl_;
    bool chaos_ = false;
    std::mt19937_64 dice_{20260102};  // the chaos's own draws: the game's generator is untouched
    int restarts_ = 0;                // new games the chaos has started within the bot's game
    int spins_ = 0;
    // The line pay of the current card: awards whose first frame (the pay) has been shown, and
    // what they added to stotal; compared with the lines marked paid whenever play rests.
    int paidLines_ = 0, awardsPaid_ = 0;
    std::int64_t linePay_ = 0;
    bool payPending_ = false;   // an award is on, its first frame not yet shown
    std::int32_t stotalBefore_ = 0;
    int wildDaubs_ = 0;         // cells daubed by the white wild selected now
    std::array<int, 25> validCard_{};  // the card last found valid
    std::int32_t shownTotal_ = 0;      // playerTotal as ptotal must show it
    std::string shownTotalText_ = "0";
};

// `bot GAMES [--chaos] [keys]`: plays GAMES games (with random clicks at random moments, or with
// the keys alone), printing one JSON line per game and a last summary line.
// Returns false at the first violation, with the message in `violation`.
bool runBot(Program& program, int games, bool chaos, std::ostream& out, std::string& violation, bool keys = false);

}  // namespace corvallo
