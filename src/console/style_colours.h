// style_colours.h - the RRGGBB text form of an HTML style colour, as the
// style window shows it and its terminal form reads it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zelmar {

// A style colour (blue in the high byte) as six upper-case hexadecimal
// digits red, green, blue: 0x0000FF gives "FF0000".
std::string RgbText(uint32_t colour);
// One to six hexadecimal digits RRGGBB (a "#" before them is allowed) as a
// style colour; nothing for any other text.
std::optional<uint32_t> ParseRgbText(std::string_view text);

}  // namespace zelmar
