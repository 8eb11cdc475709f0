#include "shell/window_keys.h"

#include <string_view>

#include "shell/window.h"

namespace corvallo {
namespace {

const WindowKey kKeys[] = {
    {"Form2", "Enter", "Label1"},    // the continue link
    {"Form3", "Enter", nullptr},     // the start button, once Tab has reached it
    {"Form4", "Left", "picture1"},   // back
    {"Form4", "Right", "picture2"},  // next
    {"Form5", "Enter", "Label1"},    // the exit button
};

struct TabOrder {
    const char* form;
    const char* stops[2];
};
// The player selection: the name field, then the start button.
const TabOrder kTabs[] = {{"Form3", {"player", "start"}}};

}  // namespace

std::span<const WindowKey> windowKeyTable() { return kKeys; }

std::span<const char* const> tabStops(const Window& w)
{
    for (const TabOrder& t : kTabs)
        if (w.name() == t.form) return t.stops;
    return {};
}

void pressByKey(Window& w, const Key& key, int& tabStop)
{
    const auto stops = tabStops(w);
    if (key.name == "Tab" && !stops.empty()) {
        tabStop = (tabStop + 1) % static_cast<int>(stops.size());
        return;
    }
    for (const WindowKey& k : kKeys) {
        if (w.name() != k.form || key.name != k.key) continue;
        const char* name = k.control;
        if (!name) {
            // Enter on a button that has the keys presses it; the name field's Enter is its own.
            if (stops.empty() || tabStop < 0 || tabStop >= static_cast<int>(stops.size())) return;
            name = stops[tabStop];
            Control* c = w.find(name);
            if (!c || c->kind != ControlKind::Button) return;
        }
        Control* c = w.find(name);
        if (c && c->enabled) w.onClick(*c);
        return;
    }
}

}  // namespace corvallo
