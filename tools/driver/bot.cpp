#include "tools/driver/bot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "board/board.h"
#include "scores/high_scores.h"
#include "scores/score_table.h"
#include "shell/resources.h"
#include "tools/driver/virtual_platform.h"

namespace corvallo {
namespace {

// However long a game runs, a phase of play never does: a reveal with a skull turn is the
// longest, under ten seconds. Ten minutes of play time without rest means the chain is stuck.
constexpr std::int64_t kRestLimitMs = 10 * 60 * 1000;
// A generous bound on the moves of one game; real games make a few hundred.
constexpr int kMoveLimit = 1'000'000;
// In chaos mode, the chance that the bot clicks somewhere before the next tick of play.
constexpr double kChaosRate = 0.08;
// New games the chaos may start in the middle of one of the bot's games.
constexpr int kChaosRestarts = 2;

// Ten minutes of play time from now, or the end of virtual time if that comes first.
std::int64_t restLimit(std::int64_t now)
{
    return now > kEndOfVirtualTime - kRestLimitMs ? kEndOfVirtualTime : now + kRestLimitMs;
}

// The timers whose phases end on their own. The white wild's flashing (Timer3) runs until the
// wild is used, so it never counts as play still running.
constexpr BoardTimer kPhaseTimers[] = {
    BoardTimer::Timer0, BoardTimer::Timer1, BoardTimer::Timer2, BoardTimer::Timer4, BoardTimer::Timer5,
    BoardTimer::Timer6, BoardTimer::Timer7, BoardTimer::Timer8, BoardTimer::Timer9, BoardTimer::Timer10,
    BoardTimer::timer11,
};

const std::string& cellName(int K)
{
    static const auto names = [] {
        std::array<std::string, 31> n;
        for (int k = 1; k <= 30; ++k) n[k] = "Picture" + std::to_string(k);
        return n;
    }();
    return names[K];
}


// The lines through each card index.
const std::array<std::vector<int>, 25>& linesThrough()
{
    static const auto table = [] {
        std::array<std::vector<int>, 25> t;
        for (int n = 0; n < 12; ++n)
            for (int i : lineTable()[n]) t[i].push_back(n);
        return t;
    }();
    return table;
}

// How much daubing card index i helps now: lines it completes count most, then how far its
// other lines have come.
int cellScore(const BoardState& s, int i)
{
    int complete = 0, progress = 0;
    for (int n : linesThrough()[i]) {
        int daubed = 0;
        for (int j : lineTable()[n])
            if (j != i && s.cardNum[j] == 0) ++daubed;
        if (daubed == 4) ++complete;
        progress += daubed * daubed;
    }
    return 1000 * complete + progress;
}

// A counter caption as the game writes it: decimal digits with no sign and no leading zero,
// read into a number. Anything else (a minus sign, a blank, "007") is not a counter.
std::optional<std::int64_t> counter(const std::string& caption)
{
    const size_t n = caption.size();
    if (n == 0 || n > 18 || (n > 1 && caption[0] == '0')) return std::nullopt;
    std::int64_t v = 0;
    for (char ch : caption) {
        if (ch < '0' || ch > '9') return std::nullopt;
        v = 10 * v + (ch - '0');
    }
    return v;
}

std::optional<std::string> lineCount(const std::filesystem::path& file, int lines)
{
    const std::string name = file.filename().string();
    // A folder cannot be read as text and a pipe would wait for a writer for ever: only a
    // plain file is opened.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return name + " is not a plain file";
    std::ifstream in(file, std::ios::binary);
    if (!in) return name + " cannot be read";
    std::string text;
    try {
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return name + " cannot be read";
    }
    if (in.bad()) return name + " cannot be read";
    if (!text.empty() && text.back() != '\n') return name + " ends in a line without its end";
    const auto ends = std::count(text.begin(), text.end(), '\n');
    if (ends != lines) return name + " has " + std::to_string(ends) + " lines, not " + std::to_string(lines);
    return std::nullopt;
}

double percentile(const std::vector<std::int32_t>& sorted, double q)
{
    const double pos = q * static_cast<double>(sorted.size() - 1);
    const size_t lo = static_cast<size_t>(std::floor(pos));
    const size_t hi = static_cast<size_t>(std::ceil(pos));
    return sorted[lo] + (static_cast<double>(sorted[hi]) - sorted[lo]) * (pos - static_cast<double>(lo));
}

}  // namespace

BotSummary summarise(std::vector<std::int32_t> totals)
{
    BotSummary s;
    s.games = static_cast<int>(totals.size());
    if (totals.empty()) return s;
    std::sort(totals.begin(), totals.end());
    double sum = 0;
    for (std::int32_t t : totals) sum += t;
    // Points are whole numbers; two decimals are all the statistics need.
    auto cents = [](double v) { return std::round(v * 100) / 100; };
    s.mean = cents(sum / static_cast<double>(totals.size()));
    s.median = cents(percentile(totals, 0.5));
    s.p10 = cents(percentile(totals, 0.1));
    s.p90 = cents(percentile(totals, 0.9));
    s.max = totals.back();
    return s;
}

std::nullopt_t Bot::failed(std::string message)
{
    fail(std::move(message));
    return std::nullopt;
}

bool Bot::fail(std::string message)
{
    violation_ = "at " + std::to_string(p_.scheduler.now()) + " ms";
    if (!lastEvent_.empty()) {
        violation_ += " (last input: ";
        violation_ += lastEvent_;
        if (!lastControl_.empty()) violation_ += " " + std::string(lastControl_);
        violation_ += ")";
    }
    violation_ += ": " + message;
    return false;
}

std::optional<std::string> Bot::checkState()
{
    Form1& b = p_.board();
    if (!b.loaded) return std::nullopt;
    const BoardState& s = b.state;
    const std::string& ptotal = b.label(Counter::ptotal).caption;
    if (s.playerTotal != shownTotal_) {
        shownTotal_ = s.playerTotal;
        shownTotalText_ = std::to_string(shownTotal_);
    }
    if (ptotal != shownTotalText_)
        return "ptotal reads \"" + ptotal + "\" but playerTotal is " + std::to_string(s.playerTotal);
    const std::string& free = b.label(Counter::free).caption;
    if (free.size() != 1 || free[0] < '0' || free[0] > '3') return "free reads \"" + free + "\"";
    // A negative spin count would show a minus sign.
    const std::string& spin = b.label(Counter::spin).caption;
    if (!counter(spin)) return "spin reads \"" + spin + "\"";
    // Most events leave the card as it was; a card already found valid needs no second look.
    if (s.cardNum != validCard_) {
        if (auto e = checkCard(s.cardNum)) return e;
        validCard_ = s.cardNum;
    }
    if (!((s.linesLeft >= 0 && s.linesLeft <= 12) || s.linesLeft == 100))
        return "linesLeft is " + std::to_string(s.linesLeft);
    return std::nullopt;
}

std::optional<std::string> Bot::checkCard(const std::array<int, 25>& card)
{
    for (int c = 0; c < 5; ++c) {
        unsigned seen = 0;
        for (int r = 0; r < 5; ++r) {
            const int n = card[5 * c + r];
            if (n == 0) continue;
            const int at = n - 15 * c;
            if (at < 1 || at > 15 || (seen & (1u << at)))
                return "cardNum(" + std::to_string(5 * c + r) + ") = " + std::to_string(n) +
                       " does not belong to a valid card";
            seen |= 1u << at;
        }
    }
    return std::nullopt;
}

std::optional<std::string> Bot::checkFiles(bool data, bool list)
{
    if (data)
        if (auto e = lineCount(p_.files.dataPath(), ScoreFiles::kDataLines)) return e;
    if (list) return lineCount(p_.files.listPath(), ScoreFiles::kListLines);
    return std::nullopt;
}

std::optional<std::string> Bot::checkAtRest()
{
    Form1& b = p_.board();
    if (!b.loaded) return std::nullopt;
    const BoardState& s = b.state;
    for (int K = 1; K <= 30; ++K) {
        const PictureKey& key = K <= 25 ? b.cell(K).picture : b.reel(K - 25).picture;
        if (!findBitmap(key))
            return cellName(K) + " shows " + (key.empty() ? "no picture" : "picture key " + key.text()) +
                   ", which is not in the set";
    }
    bool open = false;
    for (int K = 1; K <= 25; ++K) {
        const int n = s.cardNum[Form1::cardIndex(K)];
        if (n == 0) continue;
        open = true;
        const PictureKey& shown = b.cell(K).picture;
        // Only the centre may show something else while open: the ship that ends the game.
        if (!(shown == PictureKey(n)) && !(K == 13 && (shown.is("SHIP1") || shown.is("SHIP2"))))
            return cellName(K) + " shows " + shown.text() + ", not its number " + std::to_string(n);
    }
    int paid = 0;
    for (int lineOpen : s.lineOpen) paid += lineOpen == 0;
    const std::int64_t pay = 1000LL * (1 + s.bonusSheet);
    if (awardsPaid_ != paid || linePay_ != pay * awardsPaid_)
        return std::to_string(paid) + " lines are marked paid, yet " + std::to_string(awardsPaid_) +
               " awards paid " + std::to_string(linePay_) + " points";
    // A card with no open cell has earned its twelve lines and its treasure bonus; without them
    // no ship would ever come.
    if (!open && s.linesLeft != 0)
        return "no cell of the card is open, yet linesLeft is " + std::to_string(s.linesLeft);
    return std::nullopt;
}

void Bot::track()
{
    Form1& b = p_.board();
    if (!b.loaded) return;
    const BoardState& s = b.state;
    int paid = 0;
    for (int open : s.lineOpen) paid += open == 0;
    // Lines are opened again only by a fresh card: its pay starts from nothing.
    if (paid < paidLines_) awardsPaid_ = 0, linePay_ = 0;
    paidLines_ = paid;
    const std::int32_t stotal = b.value(Counter::stotal);
    if (payPending_ && s.awardFrame == 2) {
        ++awardsPaid_;
        linePay_ += stotal - stotalBefore_;
    }
    payPending_ = b.isOn(BoardTimer::Timer6) && s.awardFrame == 1;
    stotalBefore_ = stotal;
    if (s.whiteReel == 0) wildDaubs_ = 0;
}

bool Bot::checked(const char* event)
{
    if (event) note(event);
    if (!checkEveryEvent) return true;
    track();
    if (auto e = checkState()) return fail(*e);
    return true;
}

bool Bot::settle()
{
    Form1& b = p_.board();
    const std::int64_t limit = restLimit(p_.scheduler.now());
    auto running = [&] {
        return std::any_of(std::begin(kPhaseTimers), std::end(kPhaseTimers), [&](BoardTimer t) { return b.isOn(t); });
    };
    while (running()) {
        // Once the game is over the chaos stops: a click on the board would close the
        // high-score window that waits for the entry.
        if (chaos_ && b.state.Ship < kGameOver && chance(kChaosRate)) {
            if (!chaosMove()) return false;
            continue;
        }
        if (!p_.scheduler.runNext(limit)) {
            if (limit == kEndOfVirtualTime) return fail("virtual time has run out");
            return fail("play has not come to rest after ten minutes");
        }
        if (!checked(nullptr)) return false;
    }
    return true;
}

bool Bot::idleAfterGame()
{
    const std::int64_t limit = restLimit(p_.scheduler.now());
    while (p_.scheduler.runNext(limit))
        if (!checked(nullptr)) return false;
    std::string on;
    Form1& b = p_.board();
    for (const BoardTimerSpec& t : boardTimerTable())
        if (b.isOn(t.id)) on += std::string(on.empty() ? "" : ", ") + t.name;
    if (!on.empty()) return fail("the ship has been clicked and the board is idle, yet " + on + " still on");
    return true;
}

bool Bot::startGame()
{
    if (p_.ended()) return fail("the program has ended");
    if (!p_.launched()) {
        p_.launch();
        if (!checked("launch")) return false;
    }
    if (p_.window("frmSplash")->open) {
        press("frmSplash", "Picture1");
        if (!checked("the click on the title")) return false;
        if (auto e = checkFiles(true, true)) return fail(*e);
    }
    chooseMenu("mnuFileNewGame");
    if (!checked("menu mnuFileNewGame")) return false;
    p_.type("Form3", "player", player_);
    press("Form3", "start");
    if (!checked("the click on Form3 start")) return false;
    if (auto e = checkFiles(false, true)) return fail(*e);
    if (!p_.board().isOn(BoardTimer::Timer0)) return fail("the start button did not start a game");
    return true;
}

bool Bot::clickCell(int K) { return clickBoard(K); }

bool Bot::clickBoard(int control)
{
    static const std::string kSpin = "Labelspin";
    const std::string& name = control == 0 ? kSpin : cellName(control);
    note("the click on Form1", name);
    const BoardState& s = p_.board().state;
    const bool cell = control >= 1 && control <= 25;
    const int i = cell ? Form1::cardIndex(control) : 0, c = cell ? Form1::column(control) : 0;
    const int numberBefore = s.cardNum[i], valueBefore = s.reelValue[c];
    const bool wildHeld = s.whiteReel > 0;
    if (!press("Form1", name)) return false;
    // A daub that leaves its reel's value as it was is the white wild's.
    if (checkEveryEvent && cell && wildHeld && numberBefore > 0 && s.cardNum[i] == 0 &&
        s.reelValue[c] == valueBefore && ++wildDaubs_ > 1)
        return fail("one white wild daubed a second cell");
    return checked(nullptr);
}

bool Bot::daubBest(bool expected)
{
    Form1& b = p_.board();
    const BoardState& s = b.state;
    int best = -1, bestScore = -1;
    auto consider = [&](int i) {
        if (const int score = cellScore(s, i); score > bestScore) best = i, bestScore = score;
    };
    for (int c = 0; c < 5; ++c) {
        const int v = s.reelValue[c];
        if (v >= 1 && v <= 75) {
            // A reel showing a cell's own number always serves that cell.
            for (int i = 5 * c; i < 5 * c + 5; ++i)
                if (s.cardNum[i] == v) consider(i);
        } else if (s.reelLock[c] == 0 && (v == kBlueWild || (v == kFree && b.value(Counter::free) == 3))) {
            // A wild, or a free symbol once three are collected, serves any open cell of its column.
            for (int i = 5 * c; i < 5 * c + 5; ++i)
                if (s.cardNum[i] > 0) consider(i);
        }
    }
    if (best < 0) return false;
    if (!clickCell(Form1::cellOf(best))) return false;
    if (expected && s.cardNum[best] != 0) return fail("the reels allowed this daub, yet the cell was not daubed");
    return true;
}

bool Bot::useWhiteWild()
{
    Form1& b = p_.board();
    const BoardState& s = b.state;
    int k = 1;
    while (k <= 5 && !(s.reelValue[k - 1] == kWhiteWild && s.reelLock[k - 1] == 0 && b.reel(k).enabled)) ++k;
    // A wild the chaos selected and left is spent like one the bot selects.
    if (s.whiteReel == 0 && k > 5) return false;
    int best = -1, bestScore = -1;
    for (int i = 0; i < 25; ++i)
        if (s.cardNum[i] > 0)
            if (const int score = cellScore(s, i); score > bestScore) best = i, bestScore = score;
    if (best < 0) return false;  // a complete card: nothing left to spend it on
    if (s.whiteReel == 0) {
        if (!clickBoard(25 + k)) return false;
        if (s.whiteReel != k) return fail("the white wild was not selected");
    }
    if (!clickCell(Form1::cellOf(best))) return false;
    if (s.cardNum[best] != 0) return fail("the selected white wild did not daub the cell");
    return true;
}

bool Bot::chaosMove()
{
    Form1& b = p_.board();
    const BoardState& s = b.state;
    // A moment between now and the next tick: 5 ms into the deal, inside the splat, between two
    // frames of an award.
    Scheduler& clock = p_.scheduler;
    if (const auto due = clock.nextDue(); due && *due > clock.now())
        clock.runUntil(clock.now() + roll(static_cast<int>(std::min<std::int64_t>(*due - clock.now(), 1 << 20))) - 1);
    const int what = roll(100);
    if (what <= 30) {  // the daub the reels allow now, if any
        if (daubBest(false)) return true;
        if (!violation_.empty()) return false;
        return clickBoard(roll(25));
    }
    if (what <= 50) return clickBoard(roll(25));
    if (what <= 62) {  // a white wild, and one or two cells at once
        int k = 1;
        while (k <= 5 && s.reelValue[k - 1] != kWhiteWild) ++k;
        if (!clickBoard(25 + (k <= 5 ? k : roll(5)))) return false;
        const int cells = roll(4) - 1;
        for (int n = 0; n < std::min(cells, 2) && s.Ship < kGameOver; ++n)
            if (!clickBoard(roll(25))) return false;
        return true;
    }
    if (what <= 70) return clickBoard(25 + roll(5));
    if (what <= 85) {
        if (!clickBoard(0)) return false;
        if (b.isOn(BoardTimer::Timer9) && s.splatFrame == 1) ++spins_;
        return true;
    }
    if (what <= 96 || restarts_ >= kChaosRestarts) return clickBoard(13);
    ++restarts_;
    return startGame();
}

std::optional<BotGame> Bot::playGame()
{
    violation_.clear();
    note("");
    spins_ = 0;
    restarts_ = 0;
    if (!startGame()) return std::nullopt;
    Form1& b = p_.board();
    const BoardState& s = b.state;
    for (int moves = 0;; ++moves) {
        if (moves > kMoveLimit) return failed("the game has not ended after a million moves");
        if (!settle()) return std::nullopt;
        if (checkEveryEvent)
            if (auto e = checkAtRest()) return failed(*e);
        if (s.Ship >= kGameOver) break;
        if (daubBest()) continue;
        if (!violation_.empty()) return std::nullopt;
        if (useWhiteWild()) continue;
        if (!violation_.empty()) return std::nullopt;
        if (s.linesLeft == 0 || s.Ship == kShipRaised) {
            // The ship: it continues a complete card, or ends the game.
            const int linesBefore = s.linesLeft, shipBefore = s.Ship;
            if (!clickCell(13)) return std::nullopt;
            if (s.linesLeft == linesBefore && s.Ship == shipBefore)
                return failed("the click on the ship did nothing");
            continue;
        }
        if (s.Ship == kPlaying && b.labelspin().enabled) {
            if (!clickBoard(0)) return std::nullopt;
            if (!b.isOn(BoardTimer::Timer9)) return failed("the spin button refused a spin on a board at rest");
            ++spins_;
            continue;
        }
        return failed("no move is left, yet the game has not ended");
    }
    if (!idleAfterGame()) return std::nullopt;
    if (s.Ship == kEntryPending) {
        if (!p_.window("Form2")->open) return failed("the total qualifies, yet the high-score window is closed");
        // The save must put the entry into the table as it stood on the disk, losing nothing.
        const ScoreTable before = p_.files.ReadScoreTable();
        const std::optional<ScoreEntry> entry = p_.scores().pendingEntry();
        note("the click on Form2", "Label1");
        if (!press("Form2", "Label1") || !checked(nullptr)) return std::nullopt;
        if (auto e = checkFiles(true, false)) return failed(*e);
        if (entry)
            if (auto e = findLostEntry(before, *entry, p_.files.ReadScoreTable()))
                return failed("no entry may be lost across a save: " + *e);
        if (s.Ship != kEntrySaved) return failed("the continue link did not save the entry");
    }
    return BotGame{s.playerTotal, static_cast<int>(b.value(Counter::sheet)), spins_};
}

bool runBot(Program& program, int games, bool chaos, std::ostream& out, std::string& violation, bool keys)
{
    using Json = nlohmann::ordered_json;
    Bot bot(program, "Bot", chaos);
    bot.keyboard = keys;
    std::vector<std::int32_t> totals;
    totals.reserve(games);
    for (int g = 1; g <= games; ++g) {
        const auto game = bot.playGame();
        if (!game) {
            violation = "game " + std::to_string(g) + " " + bot.violation();
            return false;
        }
        totals.push_back(game->total);
        const Json line{{"game", g}, {"total", game->total}, {"sheets", game->sheets}, {"spins", game->spins}};
        out << line.dump() << '\n';
    }
    const BotSummary s = summarise(std::move(totals));
    const Json summary{{"games", s.games}, {"mean", s.mean}, {"median", s.median},
                       {"max", s.max},     {"p10", s.p10},   {"p90", s.p90}};
    out << summary.dump() << '\n';
    return true;
}

}  // namespace corvallo
