/*
 * Owns the six windows and routes every player event to them. Each input step finds the window by
 * name, ignores it when the program has ended or the window is closed, makes it active, then
 * checks again that it is still open. One window at a time is active. makeActive clears the old
 * one before its focus-loss step, then runs the new one's activation step. end closes everything,
 * halts the scheduler and tells the host.
 */
#include "shell/program.h"

#include "board/board.h"
#include "scores/high_scores.h"
#include "scores/player_select.h"
#include "shell/about.h"
#include "shell/help.h"
#include "shell/title.h"

namespace corvallo {

// Members are built in declaration order, so the platform, scheduler, random generator, sound and
// files exist before the windows that are handed this Program; their load steps run later, through
// load.
Program::Program(Platform platform, std::filesystem::path programDir, std::filesystem::path dataFallback,
                 ScreenSize screen)
    : platform(platform),
      sound(platform.sound, platform.cues),
      files(std::move(programDir), std::move(dataFallback)),
      screen(screen),
      splash_(std::make_unique<frmSplash>(*this)),
      board_(std::make_unique<Form1>(*this)),
      scores_(std::make_unique<Form2>(*this)),
      playerSelect_(std::make_unique<Form3>(*this)),
      help_(std::make_unique<Form4>(*this)),
      about_(std::make_unique<Form5>(*this))
{
}

Program::~Program() = default;

std::array<Window*, 6> Program::windows()
{
    return {splash_.get(), board_.get(), scores_.get(), playerSelect_.get(), help_.get(), about_.get()};
}

std::array<Window*, 5> Program::closeOrder()
{
    return {splash_.get(), about_.get(), help_.get(), playerSelect_.get(), scores_.get()};
}

Window* Program::window(std::string_view name)
{
    for (Window* w : windows())
        if (w->name() == name) return w;
    return nullptr;
}

void Program::launch()
{
    // A second launch does nothing, so the title screen opens once.
    if (launched_) return;
    launched_ = true;
    show(*splash_);
}

void Program::load(Window& w)
{
    if (w.loaded) return;
    w.loaded = true;
    w.onLoad();
}

void Program::show(Window& w)
{
    load(w);
    // The check comes after load: if a load step ended the program, the window stays loaded but is
    // never opened.
    if (ended_) return;
    w.open = true;
    makeActive(w);  // nothing happens when it is the active window already
}

void Program::close(Window& w)
{
    if (!w.open) return;
    w.open = false;
    // Focus passes to the board only while it is open; otherwise no window is active. No
    // focus-loss or activation step runs here.
    if (active_ == &w) active_ = board_->open ? board_.get() : nullptr;
}

void Program::makeActive(Window& w)
{
    if (active_ == &w || !w.open) return;
    // active_ is cleared before the old window's focus-loss step, so that step runs while no
    // window is active.
    if (Window* previous = active_) {
        active_ = nullptr;
        previous->onLoseFocus();
    }
    active_ = &w;
    w.onActivate();
}

void Program::centre(Window& w)
{
    w.left = (screen.width - w.width) / 2;
    w.top = (screen.height - w.height) / 2;
}

void Program::placeOverBoard(Window& w, int leftOffset, int topOffset)
{
    w.left = board_->left + leftOffset;
    w.top = board_->top + topOffset;
}

void Program::end()
{
    if (ended_) return;
    // Windows are marked closed directly, so no close or focus-loss step runs.
    for (Window* w : windows()) w->open = false;
    active_ = nullptr;
    ended_ = true;
    scheduler.halt();
    platform.lifecycle.programEnded();
}

void Program::click(std::string_view form, std::string_view control)
{
    Window* w = window(form);
    if (ended_ || !w || !w->open) return;
    makeActive(*w);
    // The previous window's focus-loss step or this window's activation step may have closed it.
    if (!w->open) return;
    if (control.empty()) {
        w->onBackgroundClick();
        return;
    }
    Control* c = w->find(control);
    if (c && c->enabled) w->onClick(*c);
}

// The keys a player tries on the windows over the board, answered the same way on each of
// them before the window's own key step: the board's shortcuts run their menu entry exactly as
// on the board, Escape closes the window as its close area does (nothing is saved), and Enter
// presses the window's push button. A click does none of this.
void Program::key(std::string_view form, const Key& key)
{
    Window* w = window(form);
    if (ended_ || !w || !w->open) return;
    makeActive(*w);
    if (!w->open) return;
    // Only windows that close on focus loss take the shared keys; a key they take never reaches
    // the window's own key step.
    if (w->closesOnFocusLoss() && secondaryWindowKey(*w, key)) return;
    w->onKey(key);
}

bool Program::secondaryWindowKey(Window& w, const Key& key)
{
    // A menu entry with an empty shortcut string is skipped, so no key name can match it.
    for (const MenuEntrySpec& entry : boardMenuTable())
        if (*entry.shortcut && key.name == entry.shortcut) {
            menu(entry.name);
            return true;
        }
    if (key.name == "Escape") {
        close(w);
        return true;
    }
    // Enter goes to the first Button control only; if that button is disabled, the key is still
    // used up and nothing happens.
    if (key.name == "Enter")
        for (Control& c : w.controls)
            if (c.kind == ControlKind::Button) {
                if (c.enabled) w.onClick(c);
                return true;
            }
    return false;
}

void Program::menu(std::string_view entry)
{
    if (ended_ || !board_->open) return;
    makeActive(*board_);
    board_->onMenu(entry);
}

void Program::type(std::string_view form, std::string_view control, std::string text)
{
    Window* w = window(form);
    if (ended_ || !w || !w->open) return;
    makeActive(*w);
    Control* c = w->find(control);
    if (w->open && c && c->enabled && c->kind == ControlKind::ComboBox) c->text = std::move(text);
}

void Program::pick(std::string_view form, std::string_view control, int item)
{
    Window* w = window(form);
    if (ended_ || !w || !w->open) return;
    makeActive(*w);
    Control* c = w->find(control);
    if (!w->open || !c || !c->enabled || c->kind != ControlKind::ComboBox) return;
    // Items count from 1, so item 1 is items[0]; 0 or a number past the list leaves the text as it
    // is.
    if (item >= 1 && item <= static_cast<int>(c->items.size())) c->text = c->items[item - 1];
}

void Program::activate(std::string_view form)
{
    Window* w = window(form);
    if (ended_ || !w || !w->open) return;
    makeActive(*w);
}

void Program::focusOut()
{
    if (ended_ || !active_) return;
    Window* previous = active_;
    // As in makeActive, the active window is cleared before its focus-loss step; no other window
    // becomes active.
    active_ = nullptr;
    previous->onLoseFocus();
}

}  // namespace corvallo
