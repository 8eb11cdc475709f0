#include "scores/score_table.h"

namespace corvallo {

int insertEntry(ScoreTable& t, const ScoreEntry& entry)
{
    // The table falls from entry 1 to 10, so the beaten entries are the last c: the new one
    // goes right under the last score it does not beat, and the old tenth drops out. Equal
    // scores are not beaten, so the older entry stays above.
    int beatenCount = 0;
    for (std::int32_t score : t.scoreValue)
        if (entry.score > score) ++beatenCount;
    if (beatenCount == 0) return 0;
    const int place = 11 - beatenCount;
    for (int j = 9; j >= place; --j) {
        t.scoreDate[j] = t.scoreDate[j - 1];
        t.scoreName[j] = t.scoreName[j - 1];
        t.scoreValue[j] = t.scoreValue[j - 1];
        t.scoreLine[j] = t.scoreLine[j - 1];
    }
    t.scoreDate[place - 1] = entry.date;
    t.scoreName[place - 1] = entry.name;
    t.scoreValue[place - 1] = entry.score;
    t.scoreLine[place - 1].clear();
    return place;
}

std::string scoreText(const ScoreTable& t, int k)
{
    return t.scoreLine[k].empty() ? std::to_string(t.scoreValue[k]) : t.scoreLine[k];
}

std::optional<std::string> findLostEntry(const ScoreTable& before, const ScoreEntry& entry, const ScoreTable& after)
{
    ScoreTable expected = before;
    const int place = insertEntry(expected, entry);
    auto describe = [](const ScoreTable& t, int k) {
        return t.scoreDate[k] + " / " + t.scoreName[k] + " / " + scoreText(t, k);
    };
    for (int k = 0; k < 10; ++k) {
        if (expected.scoreDate[k] == after.scoreDate[k] && expected.scoreName[k] == after.scoreName[k] &&
            scoreText(expected, k) == scoreText(after, k))
            continue;
        const std::string what = k + 1 == place ? "the saved entry" : "an entry of the table before the save";
        return what + " (" + describe(expected, k) + ") should stand at place " + std::to_string(k + 1) +
               ", which holds " + describe(after, k);
    }
    return std::nullopt;
}

}  // namespace corvallo
