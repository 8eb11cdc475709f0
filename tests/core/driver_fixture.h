// A driver session for tests: run script lines, then read the dump as JSON.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "board/board.h"
#include "tools/driver/session.h"

namespace corvallo::testing {

class DriverTest : public ::testing::Test {
protected:
    // Runs each line; a line the driver cannot understand fails the test.
    void run(const std::string& script)
    {
        std::istringstream in(script);
        std::ostringstream out;
        for (std::string line; std::getline(in, line);) {
            auto error = session.execute(line, out);
            ASSERT_FALSE(error) << "line '" << line << "': " << *error;
        }
    }
    nlohmann::json dump() { return nlohmann::json::parse(session.dump()); }
    nlohmann::json board() { return dump()["windows"]["Form1"]; }
    nlohmann::json state() { return board()["state"]; }

    // Launch, click the title, and start a game as `name`; the deal begins.
    void startGame(const std::string& name = "Anne")
    {
        run("launch\nclick frmSplash Picture1\nmenu mnuFileNewGame\ntype Form3 player " + name +
            "\nclick Form3 start");
    }

    Program& program() { return session.program(); }
    Form1& form1() { return session.program().board(); }

    Session session;
};

}  // namespace corvallo::testing
