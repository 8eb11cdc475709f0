// A window of the game as plain data and handlers: its frame in twips, its background picture,
// its controls (from a table of positions and sizes), and the events it answers: load,
// activation, losing the focus, clicks and key presses. The desktop program draws this model;
// the driver prints it.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/picture_key.h"

namespace corvallo {

class Program;

enum class ControlKind { PictureBox, Label, ComboBox, Button };

// How a label draws its caption (only the board's counter labels have text).
struct LabelStyle {
    double points = 0;  // 0: no text is drawn
    bool bold = false;
    unsigned rgb = 0;   // 0xRRGGBB
};

// One row of a window's control table. Positions and sizes are in twips, inside the window
// (or inside the `container` control, for the title screen's icon labels).
struct ControlSpec {
    std::string name;
    ControlKind kind;
    int x, y, w, h;
    PictureKey picture = {};  // shown at creation
    bool enabled = true;
    const char* caption = nullptr;  // labels and buttons
    const char* container = nullptr;
    LabelStyle style = {};
};

struct Control {
    explicit Control(const ControlSpec& spec);
    std::string name;
    ControlKind kind;
    int x, y, w, h;
    std::string container;  // empty: placed in the window
    PictureKey picture;
    bool enabled;
    std::string caption;
    std::string text;                 // combo box
    std::vector<std::string> items;   // combo box
    PictureKey cursor;                // mouse pointer, empty for the default arrow
    LabelStyle style;
};

// A key press: a printable character ("a", "7", "#"), or a named key ("Enter", "F1",
// "Ctrl+N").
struct Key {
    std::string name;
    bool producesCharacter() const;
};

class Window {
public:
    Window(Program& program, std::string name, int width, int height,
           std::span<const ControlSpec> controls);
    virtual ~Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    const std::string& name() const { return name_; }
    Program& program() { return program_; }

    bool loaded = false;  // has been created (its load step has run)
    bool open = false;    // is on screen
    int left = 0, top = 0, width, height;  // outer frame, twips
    std::optional<std::string> caption;
    PictureKey picture;   // background picture
    std::vector<Control> controls;

    Control* find(std::string_view control);
    Control& control(std::string_view control);  // the control must exist

    // A secondary window closes when it loses the focus.
    virtual bool closesOnFocusLoss() const { return false; }

    // Events. The program calls these; a click reaches only an enabled control.
    virtual void onLoad() {}
    virtual void onActivate() {}
    virtual void onLoseFocus() {}
    virtual void onClick(Control&) {}
    virtual void onBackgroundClick() {}
    virtual void onKey(const Key&) {}

private:
    Program& program_;
    std::string name_;
};

}  // namespace corvallo
