/*
 * Turns file bytes into UTF-8 lines and values back into line text. splitLines drops a leading
 * byte order mark, treats CR, LF and CR LF each as one line end, stops after `count` lines and
 * pads the rest with "0". Each line passes through asUtf8, which keeps valid UTF-8 as it is and
 * otherwise reads every byte as one Windows-1252 character. storedForm runs a value through the
 * same conversion before it is written, and parseScore reads a line as a 32-bit score.
 */
#include "scores/line_text.h"

#include <array>
#include <charconv>

namespace corvallo {
namespace {

// Windows-1252 from 0x80 to 0x9F, where it differs from Latin-1; its five unassigned bytes
// show as the replacement character rather than as invisible control characters.
constexpr char32_t kReplacement = 0xFFFD;
// Indexed by the byte minus 0x80; bytes from 0xA0 up are the same code point in Latin-1 and need
// no table.
constexpr std::array<char32_t, 32> kWindows1252High = {
    0x20AC, kReplacement, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030,       0x0160, 0x2039, 0x0152, kReplacement, 0x017D, kReplacement,  // 88..8F
    kReplacement, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122,       0x0161, 0x203A, 0x0153, kReplacement, 0x017E, 0x0178,  // 98..9F
};

// Callers pass only a byte value or a table entry, all below 0x10000, so three bytes always
// suffice; 0xE9 gives 0xC3 0xA9.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Well-formed UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool validUtf8(const std::string& s)
{
    for (size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        int extra;
        // The second byte's range is narrowed only after E0, ED, F0 and F4, which rules out
        // overlong forms, surrogates and values above U+10FFFF.
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (c < 0x80) extra = 0;
        else if (c >= 0xC2 && c <= 0xDF) extra = 1;
        else if (c >= 0xE0 && c <= 0xEF) extra = 2, low = c == 0xE0 ? 0xA0 : 0x80, high = c == 0xED ? 0x9F : 0xBF;
        else if (c >= 0xF0 && c <= 0xF4) extra = 3, low = c == 0xF0 ? 0x90 : 0x80, high = c == 0xF4 ? 0x8F : 0xBF;
        else return false;
        // A sequence cut off by the end fails here: a lone 0xC3 at the end leaves 1 byte, not more
        // than its 1 extra.
        if (s.size() - i <= static_cast<size_t>(extra)) return false;
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(s[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF)) return false;
        }
        i += extra + 1;
    }
    return true;
}

}  // namespace

std::string asUtf8(const std::string& line)
{
    if (validUtf8(line)) return line;
    std::string out;
    for (unsigned char c : line)
        appendUtf8(out, c >= 0x80 && c <= 0x9F ? kWindows1252High[c - 0x80] : char32_t{c});
    return out;
}

std::vector<std::string> splitLines(const std::string& bytes, int count)
{
    std::vector<std::string> lines;
    size_t from = bytes.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // a byte order mark is no text
    std::string line;
    bool afterCr = false;
    for (size_t i = from; i < bytes.size() && static_cast<int>(lines.size()) < count; ++i) {
        const char c = bytes[i];
        // Only an LF right after a CR is swallowed; CR CR still gives an empty line between them.
        if (afterCr) {
            afterCr = false;
            if (c == '\n') continue;  // CR LF is one line end
        }
        if (c == '\r' || c == '\n') {
            lines.push_back(asUtf8(line));
            line.clear();
            afterCr = c == '\r';
        } else {
            line += c;
        }
    }
    // A last line without a line end still counts; a file ending in a line end adds no empty line.
    if (!line.empty() && static_cast<int>(lines.size()) < count) lines.push_back(asUtf8(line));
    lines.resize(static_cast<size_t>(count), "0");
    return lines;
}

std::string storedForm(const std::string& value)
{
    std::string text = asUtf8(value);
    for (char& ch : text)
        if (ch == '\r' || ch == '\n') ch = ' ';
    return text.empty() ? "0" : text;
}

std::optional<std::int32_t> parseScore(const std::string& line)
{
    const size_t start = line.find_first_not_of(" \t");
    // A blank line counts as score 0 rather than as no number.
    if (start == std::string::npos) return 0;  // a blank line is the empty value
    const size_t end = line.find_last_not_of(" \t") + 1;
    const char* first = line.data() + start;
    const char* last = line.data() + end;
    // from_chars rejects a leading plus, so it is skipped only before a digit; "+" alone or "+-5"
    // stays invalid.
    if (*first == '+' && last - first > 1 && first[1] >= '0' && first[1] <= '9') ++first;
    std::int32_t value = 0;
    const auto [ptr, err] = std::from_chars(first, last, value);
    // Out-of-range values and trailing text both fail: "12 ab" stops short of `last`.
    if (err != std::errc() || ptr != last) return std::nullopt;
    return value;
}

}  // namespace corvallo
