// The high-score window Form2: shows the ten-place table of Data, and at the end of a game
// whose total qualifies it inserts the new entry, which the continue link saves. A table that
// cannot be read, or a save that fails, is told on the window in a few printed lines, and the
// continue link of a failed save stays there to try again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "scores/files.h"
#include "shell/secondary_window.h"

namespace corvallo {

// Text printed on the window at a point (twips, top-left corner of the text).
struct PrintedText {
    int x, y;
    std::string text;
};

class Form2 : public SecondaryWindow {
public:
    static constexpr int kWidth = 4965, kHeight = 5205;
    explicit Form2(Program& program);

    struct State {
        ScoreTable table;  // scoreDate, scoreName, scoreValue: entry 1 first
        std::string currentPlayer;
        int rowNo = 0;
        int rowY = 0;
        std::string rowDate, rowName;
        std::int32_t rowScore = 0;
    } state;

    std::vector<PrintedText> printed;

    // The entry the continue link saves: made when the window opens with an entry pending.
    const std::optional<ScoreEntry>& pendingEntry() const { return entry_; }

    void onActivate() override;
    void onClick(Control& c) override;

private:
    void showWithPendingEntry();
    std::string playerOfTheGame();
    void printRows(const ScoreTable& t);
    void printRow(const ScoreTable& t);
    void printNotice(const std::vector<std::string>& lines);

    std::optional<ScoreEntry> entry_;
    size_t rowTexts_ = 0;  // how many of the printed texts are the table's rows
};

}  // namespace corvallo
