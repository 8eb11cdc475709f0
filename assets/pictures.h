// The game's pictures, built into the program as PNG files:
//   "1x/<key>.png" and "2x/<key>.png" for every bitmap (number keys as decimals: "7", "107";
//   name keys as the name: "MAP"), "cursor/HAND.png" and "cursor/HAND@2x.png" for the pointing
//   hand, "icon/BINGO-<size>.png" for each size of the game's icon.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace corvallo::assets {

// The bytes of the PNG file at `path`; an empty span for a path that is not built in.
std::span<const std::uint8_t> pictureFile(std::string_view path);

// Every built-in path, in a fixed order.
std::vector<std::string_view> pictureFiles();

}  // namespace corvallo::assets
