// The game on the desktop: one top-level widget per game window, each drawn from the core's
// model, with the player's clicks, keys, menu choices, typing and window switches fed to the
// core exactly as the headless driver feeds them. After every event and every batch of ticks
// the screen is brought in line with the model.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <array>
#include <string>
#include <string_view>

#include "app/form_view.h"
#include "shell/program.h"

class QMainWindow;
class QMenuBar;
class QWindow;

namespace corvallo::desktop {

class RealTime;

class Desktop : public QObject, public FormInput {
public:
    explicit Desktop(Program& program);
    ~Desktop() override;

    // The size of the primary screen's work area, for the core to centre windows in.
    static ScreenSize screenSize();

    // Opens the title screen.
    void start();
    // With real time, every input first runs the ticks due by now, so a click lands between
    // the ticks it fell between. Without it (the tests) time moves only when told.
    void useRealTime(RealTime* time) { time_ = time; }
    // Shows, hides, moves and repaints the windows to match the model.
    void refresh();

    void click(const Window& form, std::string_view control) override;
    void key(const Window& form, const std::string& keyName) override;
    void type(const Window& form, std::string_view control, const std::string& text) override;
    void pick(const Window& form, std::string_view control, int item) override;
    void menu(std::string_view entry);

    // The toolkit's focus moved to `window` (nullptr: to another program).
    void focusWindowChanged(QWindow* window);

    // A window's widgets, built on first use.
    QWidget* topLevel(std::string_view form);
    FormView* view(std::string_view form);
    QMenuBar* menuBar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Top {
        Window* model = nullptr;
        QWidget* widget = nullptr;  // built when the window is first loaded
        FormView* view = nullptr;
        QPoint placed;
        bool everPlaced = false;
    };
    template <class F>
    void input(F&& handle);
    Top& built(Top& t);
    void buildMenus(QMainWindow& board);
    void noteBoardMoved();
    void setBoardFrame(QPoint frame);
    void centreBoardByFrame();
    void centreByClientArea();
    static bool gameKey(const std::string& name);
    const Top* topOf(const QWindow* window) const;
    QPoint onScreen(int left, int top) const;

    Program& program_;
    std::array<Top, 6> tops_;
    QMainWindow* board_ = nullptr;
    RealTime* time_ = nullptr;
    QPoint origin_;
    PictureKey icon_;
    Window* lastActive_ = nullptr;
    // Our own show and activate calls come back as focus changes a moment later; until the
    // window we asked for has the focus (or a short while has passed), those are not the player's.
    QWindow* expected_ = nullptr;
    QElapsedTimer expectedSince_;
    bool boardCentred_ = false;  // centred by its real frame, or moved by the player
    bool refreshing_ = false;
    bool inInput_ = false;
};

}  // namespace corvallo::desktop
