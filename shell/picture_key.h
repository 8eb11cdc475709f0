// A picture key names a bitmap of the resource set: either a whole number (card and reel
// numbers) or an upper-case name ("MAP", "CHEST"). A number never equals a name, so the
// number 101 and a name "101" are different keys. An empty key shows no picture.
//
// Keys change hands at every frame of every animation, so a key holds its short name inline:
// copying one never allocates.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace corvallo {

class PictureKey {
public:
    static constexpr std::size_t kMaxName = 23;  // the longest name of the set has 10 letters

    constexpr PictureKey() = default;
    constexpr PictureKey(int number) : kind_(Kind::Number), number_(number) {}  // NOLINT: keys read like values
    PictureKey(std::string_view name) : kind_(Kind::Name)                       // NOLINT
    {
        size_ = static_cast<unsigned char>(std::min(name.size(), kMaxName));
        std::copy_n(name.data(), size_, name_);
    }
    PictureKey(const char* name) : PictureKey(std::string_view(name)) {}           // NOLINT
    PictureKey(const std::string& name) : PictureKey(std::string_view(name)) {}    // NOLINT

    bool empty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isName() const { return kind_ == Kind::Name; }
    int number() const { return isNumber() ? number_ : 0; }
    std::string_view name() const { return isName() ? std::string_view(name_, size_) : std::string_view(); }
    bool is(std::string_view n) const { return isName() && name() == n; }

    // "101" for a number key, "MAP" for a name key, "" for the empty key: the stem of the
    // resource file that holds the bitmap.
    std::string text() const { return isNumber() ? std::to_string(number_) : std::string(name()); }

    friend bool operator==(const PictureKey& a, const PictureKey& b)
    {
        if (a.kind_ != b.kind_) return false;
        if (a.isNumber()) return a.number_ == b.number_;
        return a.name() == b.name();
    }

private:
    enum class Kind : unsigned char { Empty, Number, Name };
    Kind kind_ = Kind::Empty;
    unsigned char size_ = 0;
    int number_ = 0;
    char name_[kMaxName] = {};
};

}  // namespace corvallo
