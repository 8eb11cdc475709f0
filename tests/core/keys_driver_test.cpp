// Whole games with the keys alone through the driver: the bot's keyboard mode plays to a saved
// high score, and plays exactly the game the mouse plays from the same seed, since every key
// reaches the handler of the click it stands for.
#include <sstream>
#include <string>

#include "core/driver_binary.h"
#include "core/driver_fixture.h"

namespace corvallo::testing {
namespace {

using Json = nlohmann::json;

std::string play(const std::string& script, Session& session)
{
    std::istringstream in(script);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);) {
        const auto error = session.execute(line, out);
        EXPECT_FALSE(error) << line << ": " << *error;
    }
    EXPECT_EQ(session.botViolation(), "");
    return out.str();
}

TEST(KeysDriverTest, AWholeGameWithTheKeysAloneToASavedHighScore)
{
    Session session;
    const auto lines = linesOf(play("rng seed 5\nbot 1 keys", session));
    ASSERT_EQ(lines.size(), 2u);
    const Json game = Json::parse(lines[0]);
    Program& p = session.program();
    const ScoreTable table = p.files.ReadScoreTable();
    EXPECT_EQ(table.scoreValue[0], game["total"].get<int>());
    EXPECT_EQ(table.scoreName[0], "Bot");
    EXPECT_EQ(p.board().state.Ship, kEntrySaved);
    const Json state = Json::parse(session.dump())["windows"]["Form1"]["state"];
    EXPECT_EQ(state["keyFrame"], true) << "the keys were in use to the end";
}

TEST(KeysDriverTest, TheKeysPlayTheSameGamesAsTheMouse)
{
    Session mouse, keys;
    const std::string byMouse = play("rng seed 23\nbot 2", mouse);
    const std::string byKeys = play("rng seed 23\nbot 2 keys", keys);
    EXPECT_EQ(byKeys, byMouse);
    EXPECT_EQ(Json::parse(mouse.dump())["windows"]["Form1"]["state"]["keyFrame"], false);
}

class KeysScriptTest : public DriverBinaryTest {};

// The two fields other tools read, by their names, and the bot's line in a script.
TEST_F(KeysScriptTest, DumpNamesTheCursorAndItsFrame)
{
    ASSERT_EQ(runDriver("launch\nkey frmSplash Enter\nkey Form1 Ctrl+N\ntype Form3 player Kim\n"
                        "key Form3 Tab\nkey Form3 Enter\nwait 2000\nkey Form1 Down\ndump\n"
                        "click Form1 Picture1\ndump\n"),
              0)
        << err;
    const auto lines = linesOf(out);
    ASSERT_EQ(lines.size(), 2u);
    const Json keyed = Json::parse(lines[0])["windows"]["Form1"]["state"];
    EXPECT_EQ(keyed["keyCursor"], "Picture18");
    EXPECT_EQ(keyed["keyFrame"], true);
    EXPECT_EQ(Json::parse(lines[1])["windows"]["Form1"]["state"]["keyFrame"], false);
    EXPECT_EQ(runDriver("bot 1 mouse\n"), 2);
    EXPECT_EQ(err.rfind("line 1:", 0), 0u) << err;
}

}  // namespace
}  // namespace corvallo::testing
