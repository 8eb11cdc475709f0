// The whole program as the player meets it: its six windows, which one is active, the one
// timer scheduler, the random generator, the sound module and the two files. The desktop
// program and the headless driver both feed it the same events: launch, clicks, keys, menu
// entries, typing, window activation and the passing of time.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "board/random.h"
#include "scores/files.h"
#include "shell/platform.h"
#include "shell/scheduler.h"
#include "shell/sound.h"
#include "shell/window.h"

namespace corvallo {

class frmSplash;
class Form1;
class Form2;
class Form3;
class Form4;
class Form5;

struct ScreenSize {
    int width = 15360;   // twips: 1024 x 768 pixels
    int height = 11520;
};

class Program {
public:
    Program(Platform platform, std::filesystem::path programDir, std::filesystem::path dataFallback = {},
            ScreenSize screen = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Platform platform;
    Scheduler scheduler;
    Random rng;
    Module1 sound;
    ScoreFiles files;
    ScreenSize screen;

    frmSplash& splash() { return *splash_; }
    Form1& board() { return *board_; }
    Form2& scores() { return *scores_; }
    Form3& playerSelect() { return *playerSelect_; }
    Form4& help() { return *help_; }
    Form5& about() { return *about_; }

    // Every window, in the order the dump lists them; nullptr for an unknown name.
    std::array<Window*, 6> windows();
    Window* window(std::string_view name);
    // The secondary windows and the title screen, in the order the board closes them.
    std::array<Window*, 5> closeOrder();
    Window* active() { return active_; }
    bool launched() const { return launched_; }
    bool ended() const { return ended_; }

    // --- What the player does. Input to a window that is not open, or to a disabled control,
    // has no effect, as on the desktop; after the program has ended nothing has any.
    void launch();
    void click(std::string_view form, std::string_view control);  // "" clicks the background
    void key(std::string_view form, const Key& key);
    void menu(std::string_view entry);
    void type(std::string_view form, std::string_view control, std::string text);
    void pick(std::string_view form, std::string_view control, int item);  // 1-based
    void activate(std::string_view form);
    void focusOut();

    // --- What windows do.
    void load(Window& w);   // creates the window once: its load step runs
    void show(Window& w);   // loads it if needed, opens it and makes it the active window
    void close(Window& w);  // an active window that closes hands the focus to the board
    void centre(Window& w);
    // Places `w` at the board's outer top-left corner plus the offsets.
    void placeOverBoard(Window& w, int leftOffset, int topOffset);
    void end();             // the program ends at once

    // The reading a re-seed of the random generator uses.
    std::uint64_t clockReading() { return platform.seedClock.reading(); }

private:
    void makeActive(Window& w);
    // A key every secondary window answers alike; false when it is the window's own to handle.
    bool secondaryWindowKey(Window& w, const Key& key);

    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<Form1> board_;
    std::unique_ptr<Form2> scores_;
    std::unique_ptr<Form3> playerSelect_;
    std::unique_ptr<Form4> help_;
    std::unique_ptr<Form5> about_;
    Window* active_ = nullptr;
    bool launched_ = false;
    bool ended_ = false;
};

}  // namespace corvallo
