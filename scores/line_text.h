// The text of the game's files, line by line: how the bytes of a file become the values the
// game shows, and how a value becomes one line again.
//
// A file may come from any editor or system: lines ended by CR LF, LF or CR alone, a UTF-8 byte
// order mark at its start, text in UTF-8 or in the Western single-byte code page. A value
// written is always one line of valid UTF-8, so what is written reads back the same.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace corvallo {

// The first `count` lines of `bytes`, each without its line end and in UTF-8; missing lines
// read "0", the empty value.
std::vector<std::string> splitLines(const std::string& bytes, int count);

// A line that is not valid UTF-8 is single-byte text of the Western code page (Windows-1252).
std::string asUtf8(const std::string& line);

// A value as it is written and read back: one line (CR and LF become blanks), valid UTF-8,
// and "0" for nothing at all.
std::string storedForm(const std::string& value);

// A score line as a number: a whole number in 32-bit range with an optional sign, blanks and
// tabs around it ignored. Nothing for anything else.
std::optional<std::int32_t> parseScore(const std::string& line);

}  // namespace corvallo
