// A driver session whose program directory is a folder the test prepares, so that Data and
// List can be written before launch and read back afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "core/driver_fixture.h"
#include "scores/high_scores.h"

namespace corvallo::testing {

using Lines = std::vector<std::string>;

// One entry of the high-score table as Data keeps it.
struct Entry {
    std::string date, name, score;
};

// Data holding `entries` first, the rest of the ten places empty.
inline Lines dataWith(const std::vector<Entry>& entries)
{
    Lines lines;
    for (const Entry& e : entries) lines.insert(lines.end(), {e.date, e.name, e.score});
    lines.resize(30, "0");
    return lines;
}

class ProgramDirTest : public DriverTest {
protected:
    ProgramDirTest()
    {
        dir = std::filesystem::temp_directory_path() /
              ("corvallo-windows-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir);
    }
    ~ProgramDirTest() override
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void writeFile(const std::string& name, const Lines& lines)
    {
        std::ofstream out(dir / name, std::ios::binary);
        for (const auto& line : lines) out << line << "\r\n";
    }
    Lines readFile(const std::string& name)
    {
        std::ifstream in(dir / name, std::ios::binary);
        Lines lines;
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // Launches in the prepared folder and goes on to the board.
    void launchToBoard() { run("dir " + dir.string() + "\nlaunch\nclick frmSplash Picture1"); }

    // The game has just ended with `total` and its entry waits for the high-score window.
    void endGameWith(std::int32_t total)
    {
        form1().state.playerTotal = total;
        form1().setValue(Counter::ptotal, total);
        form1().state.Ship = kEntryPending;
    }

    nlohmann::json scores() { return dump()["windows"]["Form2"]; }
    int ship() { return form1().state.Ship; }

    std::filesystem::path dir;
};

}  // namespace corvallo::testing
