/*
 * Turns script lines into calls on one Program running on the virtual platform. `execute` splits a
 * line into words, checks the command and its arguments against the program's windows, controls,
 * keys and menu entries, and only then acts; once the program has ended every line is still
 * checked, but only `dump` and `wait` change anything. `dir` must come before `launch`. `run`
 * feeds `execute` line by line and stops at the first error or bot violation, and `dump` empties
 * the recorded sound so each cue is listed once.
 */
#include "tools/driver/session.h"

#include <charconv>
#include <random>
#include <set>
#include <sstream>
#include <vector>

#include "board/board.h"
#include "tools/driver/bot.h"
#include "tools/driver/dump.h"

namespace corvallo {
namespace fs = std::filesystem;

namespace {

// Splits on any run of whitespace, so repeated spaces and tabs yield no empty words.
std::vector<std::string> words(const std::string& line)
{
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// Accepts only when the whole text is the number: "12x" and "" both fail. An empty string stops at
// its start with an error, and a trailing character leaves `ptr` short of the end.
template <typename T>
bool number(const std::string& text, T& value)
{
    auto [ptr, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && ptr == text.data() + text.size();
}

// Like `number`, trailing text such as "0.5s" fails.
bool real(const std::string& text, double& value)
{
    // from_chars for double: plain decimal notation such as 0.25 or 1e-3
    auto [ptr, err] = std::from_chars(text.data(), text.data() + text.size(), value);
    return err == std::errc() && ptr == text.data() + text.size();
}

// A single character must be printable ASCII other than space, which is written "Space". Any
// longer name must be one of the listed keys and chords.
bool validKey(const std::string& key)
{
    static const std::set<std::string> named = {
        "Enter", "Escape", "Space", "Backspace", "Tab", "Left", "Right", "Up", "Down",
        "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
        "Shift", "Ctrl", "Alt", "Ctrl+N", "Ctrl+H", "Ctrl+X"};
    if (key.size() == 1) return key[0] > 0x20 && key[0] < 0x7f;
    return named.count(key) > 0;
}

// The two menu titles are accepted but act as no entry. Every other name must appear in the
// board's menu table.
bool validMenuEntry(const std::string& entry)
{
    if (entry == "mnuFile" || entry == "mnuHelp") return true;  // opening a menu does nothing
    for (const MenuEntrySpec& spec : boardMenuTable())
        if (entry == spec.name) return true;
    return false;
}

// The text of `type FORM CONTROL TEXT`: everything after the single space that follows CONTROL.
std::string typedText(const std::string& line)
{
    // Example: "type Form3 Combo1  hi" stops on the space after "Combo1" and returns " hi",
    // because only the single space is dropped. Without a space after CONTROL the text is "".
    size_t pos = line.find_first_not_of(" \t");
    for (int word = 0; word < 3 && pos != std::string::npos; ++word) {
        pos = line.find(' ', pos);
        if (pos == std::string::npos) return "";
        if (word < 2) pos = line.find_first_not_of(' ', pos);
    }
    return pos == std::string::npos ? "" : line.substr(pos + 1);
}

// `create_directory` returns false when the folder already exists, so a name drawn twice just
// draws again until a new folder is made.
fs::path freshTempDir()
{
    std::random_device device;
    for (;;) {
        fs::path p = fs::temp_directory_path() / ("corvallo-driver-" + std::to_string(device()));
        std::error_code ec;
        if (fs::create_directory(p, ec)) return p;
    }
}

}  // namespace

// The program owns the scheduler, so both clocks can be pointed at it only after the program is
// built.
Session::Session(CueSource& cues)
{
    tempDir_ = freshTempDir();
    program_ = std::make_unique<Program>(Platform{sound_, cues, seedClock_, calendar_, end_}, tempDir_);
    sound_.clock = &program_->scheduler;
    seedClock_.clock = &program_->scheduler;
}

// The program is destroyed first so the folder is removed only after it is done with its files.
// Removal errors are ignored.
Session::~Session()
{
    program_.reset();
    std::error_code ec;
    if (!tempDir_.empty()) fs::remove_all(tempDir_, ec);
}

// A trailing CR is dropped, so scripts with CRLF line ends read the same.
std::optional<std::string> Session::execute(const std::string& raw, std::ostream& out)
{
    std::string line = raw;
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    const auto w = words(line);
    // Blank lines and lines whose first word starts with '#' are comments.
    if (w.empty() || w[0][0] == '#') return std::nullopt;
    Program& p = *program_;
    const std::string& cmd = w[0];
    const bool live = !p.ended();  // after the end only dump and wait act

    // Null both for a missing word and for a name the program does not know.
    auto window = [&](size_t at) -> Window* {
        return at < w.size() ? p.window(w[at]) : nullptr;
    };
    auto needWindow = [&](size_t at) -> std::optional<std::string> {
        if (at >= w.size()) return "missing window name";
        if (!window(at)) return "unknown window '" + w[at] + "'";
        return std::nullopt;
    };
    // Expects `needWindow(at - 1)` to have passed already, since it dereferences that window.
    auto needControl = [&](size_t at) -> std::optional<std::string> {
        if (at >= w.size()) return "missing control name";
        if (!window(at - 1)->find(w[at])) return "unknown control '" + w[at] + "' of " + w[at - 1];
        return std::nullopt;
    };

    if (cmd == "dump") {
        if (w.size() != 1) return "dump takes no arguments";
        out << dump() << '\n';
        return std::nullopt;
    }
    if (cmd == "wait") {
        std::int64_t ms = 0;
        if (w.size() != 2 || !number(w[1], ms) || ms < 0) return "wait needs a number of milliseconds";
        // Compared as the time left, rather than now + ms, so the check itself cannot overflow.
        // Example: at now 0, any wait up to kEndOfVirtualTime is accepted.
        if (ms > kEndOfVirtualTime - p.scheduler.now()) return "wait " + w[1] + " goes past the end of time";
        p.scheduler.advance(ms);
        return std::nullopt;
    }
    if (cmd == "dir") {
        if (w.size() < 2) return "dir needs a path";
        if (p.launched()) return "dir must come before launch";
        // The path is the rest of the line after "dir " as written, so it may contain spaces.
        const fs::path dir = line.substr(line.find("dir") + 4);
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (!fs::is_directory(dir, ec)) return "cannot use '" + dir.string() + "' as the program directory";
        p.files = ScoreFiles(dir);
        // With the score files moved, the temporary folder is no longer needed. Clearing
        // `tempDir_` keeps the destructor from removing the named folder.
        fs::remove_all(tempDir_, ec);
        tempDir_.clear();
        return std::nullopt;
    }
    if (cmd == "date") {
        const size_t at = line.find("date");
        // The rest of the line after "date " is the date as written. A bare `date` makes it empty.
        calendar_.date = at + 5 <= line.size() ? line.substr(at + 5) : "";
        return std::nullopt;
    }
    if (cmd == "rng") {
        if (w.size() < 2) return "rng needs 'seed' or 'queue'";
        if (w[1] == "seed") {
            std::uint64_t seed = 0;
            if (w.size() != 3 || !number(w[2], seed)) return "rng seed needs one unsigned number";
            p.rng.seed(seed);
            return std::nullopt;
        }
        if (w[1] == "queue") {
            if (w.size() < 3) return "rng queue needs at least one real";
            std::vector<double> draws;
            for (size_t i = 2; i < w.size(); ++i) {
                double u = 0;
                if (!real(w[i], u)) return "'" + w[i] + "' is not a number";
                // Written as a negation so that NaN is rejected as well.
                if (!(u >= 0.0 && u < 1.0)) return "draw " + w[i] + " is outside [0, 1)";
                draws.push_back(u);
            }
            p.rng.queue(draws);
            return std::nullopt;
        }
        return "unknown rng command '" + w[1] + "'";
    }
    if (cmd == "launch") {
        if (w.size() != 1) return "launch takes no arguments";
        if (p.launched()) return "the program has been launched already";
        p.launch();
        return std::nullopt;
    }
    if (cmd == "click") {
        if (auto e = needWindow(1)) return e;
        if (w.size() > 3) return "click takes a window and at most one control";
        if (w.size() == 3)
            if (auto e = needControl(2)) return e;
        // The arguments are checked even after the end, so a bad line is still reported. Only the
        // click itself is skipped.
        if (live) p.click(w[1], w.size() == 3 ? w[2] : "");
        return std::nullopt;
    }
    if (cmd == "key") {
        if (auto e = needWindow(1)) return e;
        if (w.size() != 3) return "key needs a window and a key";
        if (!validKey(w[2])) return "unknown key '" + w[2] + "'";
        if (live) p.key(w[1], Key{w[2]});
        return std::nullopt;
    }
    if (cmd == "menu") {
        if (w.size() != 2) return "menu needs one entry";
        if (!validMenuEntry(w[1])) return "unknown menu entry '" + w[1] + "'";
        if (live) p.menu(w[1]);
        return std::nullopt;
    }
    if (cmd == "type" || cmd == "pick") {
        if (auto e = needWindow(1)) return e;
        if (auto e = needControl(2)) return e;
        // `type` and `pick` both act only on combo boxes.
        if (window(1)->find(w[2])->kind != ControlKind::ComboBox) return w[2] + " is not a combo box";
        if (cmd == "type") {
            if (live) p.type(w[1], w[2], typedText(line));
            return std::nullopt;
        }
        int item = 0;
        if (w.size() != 4 || !number(w[3], item)) return "pick needs an item number";
        if (live) p.pick(w[1], w[2], item);
        return std::nullopt;
    }
    if (cmd == "bot") {
        int games = 0;
        bool chaos = false, keys = false;
        bool good = w.size() >= 2 && w.size() <= 4 && number(w[1], games) && games >= 1;
        for (std::size_t i = 2; good && i < w.size(); ++i) {
            // Each flag may appear once. A word that is neither flag binds to `keys` but fails the
            // test, so "bot 5 keys keys" and "bot 5 fast" are both rejected.
            bool& flag = w[i] == "--chaos" ? chaos : keys;
            good = (w[i] == "--chaos" || w[i] == "keys") && !flag;
            flag = true;
        }
        if (!good)
            return "bot needs a number of games, 1 or more, then --chaos, keys, both or nothing";
        // Cleared first so that `run` sees only what this line found.
        botViolation_.clear();
        // Once Exit has been chosen the board is gone: the farewell plays on and the line is
        // ignored, as after the end.
        const bool farewell = p.board().loaded && p.board().isOn(BoardTimer::timer00);
        if (live && !farewell) {
            // The games' sounds are not kept: a million games would fill the memory with them.
            sound_.recording = false;
            runBot(p, games, chaos, out, botViolation_, keys);
            sound_.recording = true;
        }
        return std::nullopt;
    }
    if (cmd == "activate") {
        if (auto e = needWindow(1)) return e;
        if (w.size() != 2) return "activate takes one window";
        if (live) p.activate(w[1]);
        return std::nullopt;
    }
    if (cmd == "focusout") {
        if (w.size() != 1) return "focusout takes no arguments";
        if (live) p.focusOut();
        return std::nullopt;
    }
    return "unknown command '" + cmd + "'";
}

int Session::run(std::istream& script, std::ostream& out, std::ostream& err)
{
    std::string line;
    for (int n = 1; std::getline(script, line); ++n) {
        // A line it cannot understand ends the run with 2. A broken invariant ends it with 1 after
        // that line. Reaching the end of the script returns 0.
        if (auto error = execute(line, out)) {
            err << "line " << n << ": " << *error << '\n';
            return 2;
        }
        if (!botViolation_.empty()) {
            err << "line " << n << ": bot: " << botViolation_ << '\n';
            return 1;
        }
    }
    return 0;
}

std::string Session::dump()
{
    std::string text = dumpJson(*program_, sound_.events);
    // Listed once: the next dump starts after these, so they need not be kept.
    sound_.events.clear();
    return text;
}

}  // namespace corvallo
