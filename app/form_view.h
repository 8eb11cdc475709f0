// One game window drawn from the core's model: its background picture, its controls at their
// table positions, and, on the high-score window, the printed rows. Every widget keeps a copy
// of what it last showed, so a refresh repaints only what the game changed.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/window.h"

class QComboBox;
class QPushButton;

namespace corvallo {
struct PrintedText;
}

namespace corvallo::desktop {

// Pixels on the screen: fifteen twips make one.
int px(int twips);

// What the player does to a window's controls, in the core's own terms.
class FormInput {
public:
    virtual ~FormInput() = default;
    virtual void click(const Window& form, std::string_view control) = 0;  // "" for the background
    virtual void key(const Window& form, const std::string& keyName) = 0;
    virtual void type(const Window& form, std::string_view control, const std::string& text) = 0;
    virtual void pick(const Window& form, std::string_view control, int item) = 0;  // 1-based
};

// A picture box or a transparent label: paints its picture or its caption and reports clicks.
// Clicks are reported whether the control is enabled or not: the core refuses a disabled one,
// exactly as it does for the driver.
//
// Every picture the game puts on the control stays on the screen for at least one refresh
// before the next replaces it: pictures that come faster wait their turn (a few milliseconds,
// when the event loop was late), and the frames of an animation that the game replaced within
// one tick are put back in between, so each frame of every animation is seen.
class ControlView : public QWidget {
public:
    ControlView(const Window& form, const Control& control, FormInput& input, QWidget* parent);
    void sync();
    const Control& model() const { return control_; }
    // The picture on the screen, or the one its next paint puts there.
    const PictureKey& shown() const { return picture_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;

private:
    void present();
    bool onScreen() const;

    const Window& form_;
    const Control& control_;
    FormInput& input_;
    PictureKey picture_;
    std::deque<PictureKey> waiting_;  // put up by the game since `picture_`, oldest first
    QElapsedTimer shownSince_;        // since `picture_` was asked for, then since it was painted
    bool painted_ = false;
    QTimer next_;                     // when the next waiting picture may go up
    PictureKey cursor_;
    std::string caption_;
    bool synced_ = false;
};

class FormView : public QWidget {
public:
    // `printed` is the high-score window's printed text, or nullptr for the other windows.
    FormView(const Window& form, FormInput& input, const std::vector<PrintedText>* printed = nullptr,
             QWidget* parent = nullptr);

    const Window& form() const { return form_; }
    // Brings every widget in line with the model; returns nothing, repaints only what changed.
    void sync();
    // Gives the keyboard to the first control that takes it (the combo box of the player
    // selection), or to the window itself, whose key handler the title screen and board use.
    void takeFocus();
    // The widget that draws the control `name`, or nullptr.
    QWidget* control(std::string_view name) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;

private:
    struct Entry {
        const Control* model;
        QWidget* widget;
        std::function<void()> sync;
    };
    void build();
    Entry comboBox(const Control& c);
    Entry button(const Control& c);

    const Window& form_;
    FormInput& input_;
    const std::vector<PrintedText>* printed_;
    std::vector<Entry> controls_;
    PictureKey background_;
    std::vector<std::pair<QPoint, std::string>> shownText_;
    bool synced_ = false;
};

// The core's name for a key the player pressed: "a", "7", "Enter", "F1", "Ctrl+N"; empty for a
// key on its own that the game has no name for (Shift, Ctrl).
std::string keyName(const QKeyEvent& event);

}  // namespace corvallo::desktop
