#include "scores/high_scores.h"

#include "board/board.h"
#include "scores/player_select.h"
#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"Label1", ControlKind::Label, 3700, 4635, 750, 195},
};

// Columns of a printed row, and the top of the row above the best entry.
constexpr int kDateX = 480, kNameX = 2100, kScoreX = 3680;
constexpr int kFirstRowY = 540, kRowHeight = 360;

// A score is printed with the blank a positive number keeps for its sign; a score line that is
// not a number shows as it stands in the file.
std::string printedScore(const ScoreTable& t, int k)
{
    if (!t.scoreLine[k].empty()) return " " + t.scoreLine[k];
    return t.scoreValue[k] < 0 ? std::to_string(t.scoreValue[k]) : " " + std::to_string(t.scoreValue[k]);
}

}  // namespace

Form2::Form2(Program& program) : SecondaryWindow(program, "Form2", kWidth, kHeight, kControls) {}

void Form2::onActivate()
{
    place();
    picture = "HIGH";
    control("Label1").cursor = "HAND";
    printed.clear();
    rowTexts_ = 0;
    state = {};
    entry_.reset();
    if (program().board().state.Ship == kEntryPending) {
        showWithPendingEntry();
        return;
    }
    // Looking only: the rows come straight from Data, and the table in memory stays empty.
    std::string why;
    const ScoreTable stored = program().files.ReadScoreTable(&why);
    if (!why.empty()) {
        printNotice({"Cannot read the table:", why, program().files.dataPath().string()});
        return;
    }
    printRows(stored);
}

// The entry carries the name the game was started with, whatever became of List since.
std::string Form2::playerOfTheGame()
{
    if (const auto& started = program().playerSelect().startedName()) return *started;
    return program().files.ReadPlayerList().current;
}

void Form2::showWithPendingEntry()
{
    Program& p = program();
    state.currentPlayer = playerOfTheGame();
    entry_ = ScoreEntry{p.platform.calendar.today(), state.currentPlayer, p.board().value(Counter::ptotal)};

    std::string why;
    state.table = p.files.ReadScoreTable(&why);
    if (!why.empty()) {
        // Nothing is inserted into a table that could not be read, and nothing will be saved
        // over it; the continue link tries again.
        printNotice({"Cannot read the table:", why, p.files.dataPath().string()});
        return;
    }
    insertEntry(state.table, *entry_);
    printRows(state.table);
}

// Rows are printed down to the first empty entry, at most ten.
void Form2::printRows(const ScoreTable& t)
{
    state.rowNo = 1;
    state.rowY = kFirstRowY;
    do {
        state.rowDate = t.scoreDate[state.rowNo - 1];
        state.rowName = t.scoreName[state.rowNo - 1];
        state.rowScore = t.scoreValue[state.rowNo - 1];
        state.rowY += kRowHeight;
        printRow(t);
        ++state.rowNo;
    } while (state.rowDate != "0" && state.rowNo < 11);
    rowTexts_ = printed.size();
}

void Form2::printRow(const ScoreTable& t)
{
    if (state.rowDate == "0") return;
    printed.push_back({kDateX, state.rowY, state.rowDate});
    printed.push_back({kNameX, state.rowY, state.rowName});
    printed.push_back({kScoreX, state.rowY, printedScore(t, state.rowNo - 1)});
}

// A notice goes in the row places under the last printed row; a new one replaces the old.
void Form2::printNotice(const std::vector<std::string>& lines)
{
    printed.resize(rowTexts_);
    int y = kFirstRowY + kRowHeight * static_cast<int>(rowTexts_ / 3 + 1);
    for (const std::string& line : lines) {
        printed.push_back({kDateX, y, line});
        y += kRowHeight;
    }
}

void Form2::onClick(Control& c)
{
    if (c.name != "Label1") return;
    Program& p = program();
    Form1& board = p.board();
    if (board.state.Ship == kEntryPending) {
        if (!entry_) entry_ = ScoreEntry{p.platform.calendar.today(), playerOfTheGame(), board.value(Counter::ptotal)};
        // A save that fails keeps the entry pending and the window open, saying why, so the
        // player knows and the continue link can try again.
        std::string why;
        if (!p.files.SaveEntry(*entry_, &why)) {
            printNotice({"Not saved: " + why, "in " + p.files.directory().string()});
            return;
        }
        board.state.Ship = kEntrySaved;
    }
    closeSelf();
}

}  // namespace corvallo
