#include "scores/high_scores.h"

#include "board/board.h"
#include "shell/program.h"

namespace corvallo {
namespace {

const ControlSpec kControls[] = {
    {"Label1", ControlKind::Label, 3700, 4635, 750, 195},
};

// Columns of a printed row, and the top of the row above the best entry.
constexpr int kDateX = 480, kNameX = 2100, kScoreX = 3680;
constexpr int kFirstRowY = 540, kRowHeight = 360;

// A score is printed with the blank a positive number keeps for its sign.
std::string scoreText(std::int32_t score)
{
    return score < 0 ? std::to_string(score) : " " + std::to_string(score);
}

}  // namespace

Form2::Form2(Program& program) : SecondaryWindow(program, "Form2", kWidth, kHeight, kControls) {}

void Form2::onActivate()
{
    place();
    picture = "HIGH";
    control("Label1").cursor = "HAND";
    printed.clear();
    state = {};
    if (program().board().state.Ship == kEntryPending) {
        showWithPendingEntry();
        return;
    }
    // Looking only: the rows come straight from Data, and the table in memory stays empty.
    printRows(program().files.ReadScoreTable());
}

void Form2::showWithPendingEntry()
{
    Program& p = program();
    state.currentPlayer = p.files.ReadPlayerList().current;
    state.table = p.files.ReadScoreTable();
    ScoreTable& t = state.table;

    const std::int32_t total = p.board().value(Counter::ptotal);
    int beatenCount = 0;
    for (std::int32_t score : t.scoreValue)
        if (total > score) ++beatenCount;
    if (beatenCount >= 1) {
        // The table falls from entry 1 to 10, so the beaten entries are the last c: the new
        // one goes right under the last score it does not beat, and the old tenth drops out.
        const int place = 11 - beatenCount;
        for (int j = 9; j >= place; --j) {
            t.scoreDate[j] = t.scoreDate[j - 1];
            t.scoreName[j] = t.scoreName[j - 1];
            t.scoreValue[j] = t.scoreValue[j - 1];
        }
        t.scoreDate[place - 1] = p.platform.calendar.today();
        t.scoreName[place - 1] = state.currentPlayer;
        t.scoreValue[place - 1] = total;
    }

    printRows(t);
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
        printRow();
        ++state.rowNo;
    } while (state.rowDate != "0" && state.rowNo < 11);
}

void Form2::printRow()
{
    if (state.rowDate == "0") return;
    printed.push_back({kDateX, state.rowY, state.rowDate});
    printed.push_back({kNameX, state.rowY, state.rowName});
    printed.push_back({kScoreX, state.rowY, scoreText(state.rowScore)});
}

void Form2::onClick(Control& c)
{
    if (c.name != "Label1") return;
    Form1& board = program().board();
    // A table that could not be written keeps the entry pending, so the player can still save
    // it from the menu rather than lose the game's score without a word.
    if (board.state.Ship == kEntryPending && program().files.WriteScoreTable(state.table))
        board.state.Ship = kEntrySaved;
    closeSelf();
}

}  // namespace corvallo
