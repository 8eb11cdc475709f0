/*
 * Turns control table rows into live controls, decides which key presses type a character, and
 * looks controls up by name: find returns null for an absent name, while control throws.
 */
#include "shell/window.h"

#include <algorithm>
#include <stdexcept>

namespace corvallo {

Control::Control(const ControlSpec& spec)
    : name(spec.name),
      kind(spec.kind),
      x(spec.x),
      y(spec.y),
      w(spec.w),
      h(spec.h),
      container(spec.container ? spec.container : ""),
      picture(spec.picture),
      enabled(spec.enabled),
      caption(spec.caption ? spec.caption : ""),
      style(spec.style)
{
}

bool Key::producesCharacter() const
{
    // One-character names count only in printable ASCII, 0x20 to 0x7E, so "a" or "#" types a
    // character while "F1" and "Ctrl+N" do not. The four named keys on the next line also count.
    if (name.size() == 1) return name[0] >= 0x20 && name[0] < 0x7f;
    return name == "Enter" || name == "Escape" || name == "Space" || name == "Backspace";
}

Window::Window(Program& program, std::string name, int width, int height,
               std::span<const ControlSpec> specs)
    : width(width), height(height), program_(program), name_(std::move(name))
{
    // Reserving first means the vector does not reallocate while it is filled; pointers from find
    // stay valid until controls is resized.
    controls.reserve(specs.size());
    for (const ControlSpec& spec : specs) controls.emplace_back(spec);
}

Control* Window::find(std::string_view control)
{
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const Control& c) { return c.name == control; });
    // With duplicate names, the first matching control is returned.
    return it == controls.end() ? nullptr : &*it;
}

Control& Window::control(std::string_view control)
{
    if (Control* c = find(control)) return *c;
    throw std::logic_error("no control " + std::string(control) + " on " + name_);
}

}  // namespace corvallo
