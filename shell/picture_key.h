// A picture key names a bitmap of the resource set: either a whole number (card and reel
// numbers) or an upper-case name ("MAP", "CHEST"). A number never equals a name, so the
// number 101 and a name "101" are different keys. An empty key shows no picture.
#pragma once

#include <string>
#include <string_view>
#include <variant>

namespace corvallo {

class PictureKey {
public:
    PictureKey() = default;
    PictureKey(int number) : value_(number) {}                   // NOLINT: keys read like values
    PictureKey(const char* name) : value_(std::string(name)) {}  // NOLINT
    PictureKey(std::string name) : value_(std::move(name)) {}   // NOLINT

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool isNumber() const { return std::holds_alternative<int>(value_); }
    bool isName() const { return std::holds_alternative<std::string>(value_); }
    int number() const { return isNumber() ? std::get<int>(value_) : 0; }
    std::string_view name() const
    {
        return isName() ? std::string_view(std::get<std::string>(value_)) : std::string_view();
    }
    bool is(std::string_view n) const { return isName() && name() == n; }

    // "101" for a number key, "MAP" for a name key, "" for the empty key: the stem of the
    // resource file that holds the bitmap.
    std::string text() const { return isNumber() ? std::to_string(number()) : std::string(name()); }

    friend bool operator==(const PictureKey&, const PictureKey&) = default;

private:
    std::variant<std::monostate, int, std::string> value_;
};

}  // namespace corvallo
