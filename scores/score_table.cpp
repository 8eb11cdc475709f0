#include "scores/score_table.h"

#include <algorithm>
#include <vector>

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
    struct Row {
        std::string date, name, text;
        std::int32_t value;
        bool operator==(const Row&) const = default;
        std::string describe() const { return date + " / " + name + " / " + text; }
    };
    // The rows that hold an entry; an empty row is "0" three times.
    auto rows = [](const ScoreTable& t) {
        std::vector<Row> r;
        for (int k = 0; k < 10; ++k) {
            Row row{t.scoreDate[k], t.scoreName[k], scoreText(t, k), t.scoreValue[k]};
            if (row.date != "0" || row.name != "0" || row.text != "0") r.push_back(std::move(row));
        }
        return r;
    };
    std::vector<Row> left = rows(after);
    const bool full = left.size() == 10;
    std::int32_t lowest = std::numeric_limits<std::int32_t>::max();
    for (const Row& r : left) lowest = std::min(lowest, r.value);

    // Every entry of the table before the save, and the saved one, must still stand, unless ten
    // entries at least as good have pushed it out (another game may have saved meanwhile).
    std::vector<Row> wanted = rows(before);
    wanted.push_back({entry.date, entry.name, std::to_string(entry.score), entry.score});
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        const Row& w = wanted[i];
        if (auto it = std::find(left.begin(), left.end(), w); it != left.end()) {
            left.erase(it);
            continue;
        }
        if (full && w.value <= lowest) continue;
        const bool saved = i + 1 == wanted.size();
        return (saved ? "the saved entry (" : "an entry of the table before the save (") + w.describe() +
               ") is missing after the save";
    }
    return std::nullopt;
}

}  // namespace corvallo
