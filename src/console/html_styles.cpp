// html_styles.cpp - the names, samples and built-in styles of the HTML style classes.
#include "console/html_styles.h"

namespace zelmar {

namespace {

struct ClassRow {
  std::string_view name;
  std::string_view sample;
  HtmlStyle style;  // bold, italic, underline, colour
};

// Row order must follow the StyleClass values, since the class number is the index here and in the
// style table. A missing row would still compile, leaving an empty name and a plain style at the
// end. Colours hold blue in the high byte: Keyword's 0xFF0000 reaches the page as "0000FF".
constexpr ClassRow kClasses[kStyleClassCount] = {
    {"Default", "any text", {0, 0, 0, 0}},
    {"Number", "123.6", {0, 0, 0, 0x808000}},
    {"String", "\"Hello!\"", {0, 0, 0, 0x008000}},
    {"Operator", "+ - * /", {0, 0, 0, 0x0000FF}},
    {"Bracket", "() [] {}", {1, 0, 0, 0}},
    {"Control", "\\ : . @", {0, 0, 0, 0}},
    {"Seperator", "; ,", {1, 0, 0, 0}},
    {"Keyword", "define", {1, 0, 0, 0xFF0000}},
    {"Symbol", "#symbol", {0, 0, 0, 0x0080FF}},
    {"Comment", "'Ignored", {0, 1, 0, 0x808080}},
};

bool InRange(int index) { return index >= 0 && index < kStyleClassCount; }

}  // namespace

// An index outside 0 to 9, such as -1 or 10, gives an empty view instead of reading past the
// table.
std::string_view StyleClassName(int index) { return InRange(index) ? kClasses[index].name : std::string_view{}; }

std::string_view StyleClassSample(int index) { return InRange(index) ? kClasses[index].sample : std::string_view{}; }

// Built on the first call and shared afterwards, so callers that want to change styles need their
// own copy.
const HtmlStyleTable& BuiltinHtmlStyles() {
  static const HtmlStyleTable table = [] {
    HtmlStyleTable t;
    for (int i = 0; i < kStyleClassCount; ++i) t.styles[static_cast<size_t>(i)] = kClasses[i].style;
    t.font = kDefaultHtmlFont;
    return t;
  }();
  return table;
}

}  // namespace zelmar
