// html_styles.h - the ten style classes of the HTML generator and their built-in styles.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmar {

// The style classes in their fixed order; the names are the options file's keys.
enum class StyleClass : int32_t {
  Default = 0,
  Number = 1,
  String = 2,
  Operator = 3,
  Bracket = 4,
  Control = 5,
  Seperator = 6,
  Keyword = 7,
  Symbol = 8,
  Comment = 9,
};
inline constexpr int kStyleClassCount = 10;

// One class's style. The colour has blue in the high byte and red in the low
// one (0x0000FF is red); 0 is no colour at all.
struct HtmlStyle {
  int32_t bold = 0;
  int32_t italic = 0;
  int32_t underline = 0;
  uint32_t colour = 0;
  bool operator==(const HtmlStyle&) const = default;
};

// The styles of all ten classes and the font face they share.
struct HtmlStyleTable {
  std::array<HtmlStyle, kStyleClassCount> styles{};
  std::string font;
  bool operator==(const HtmlStyleTable&) const = default;
};

inline constexpr std::string_view kDefaultHtmlFont = "Courier New";

// "Default" ... "Comment"; the index is the class number (0 to 9).
std::string_view StyleClassName(int index);
// The sample text the style window previews the class with.
std::string_view StyleClassSample(int index);
// The built-in styles, used when there is no options file at all.
const HtmlStyleTable& BuiltinHtmlStyles();

}  // namespace zelmar
