// style_colours.cpp - HTML style colours as RRGGBB text and back.
#include "console/style_colours.h"

namespace zelmar {

namespace {

// Converts between a style colour, with blue in the high byte, and RRGGBB text. Both directions
// swap the outer two bytes and leave green in the middle.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::string RgbText(uint32_t colour) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  // Example: 0x123456 becomes 0x563412 and is written "563412". Bits above the low 24 are masked
  // off.
  const uint32_t rgb = ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
  std::string text(6, '0');
  for (int i = 5, shift = 0; i >= 0; --i, shift += 4) text[static_cast<size_t>(i)] = kDigits[(rgb >> shift) & 0xF];
  return text;
}

std::optional<uint32_t> ParseRgbText(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.empty() || text.size() > 6) return std::nullopt;
  uint32_t rgb = 0;
  for (char c : text) {
    int digit = HexDigit(c);
    if (digit < 0) return std::nullopt;
    // Short text fills from the right: "FF" gives rgb 0x0000FF, which is blue, and returns
    // 0xFF0000.
    rgb = rgb << 4 | static_cast<uint32_t>(digit);
  }
  return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
}

}  // namespace zelmar
