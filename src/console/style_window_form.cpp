// style_window_form.cpp - the HTML style window's terminal form: the working
// copy listed as console lines and changed by typed settings.
#include "console/style_window_form.h"

#include <array>
#include <optional>
#include <string>

#include "console/charset.h"
#include "console/console.h"
#include "console/style_colours.h"

namespace zelmar {

namespace {

// Shows the HTML styles as console lines and edits them through typed settings.
// TerminalStyleWindow lists the table, then passes each line to ApplyStyleLine, which prints
// nothing itself but changes the table and reports what happened, so that the loop can show the
// result or finish. Edits go straight into the caller's table and are not undone on cancel: the
// false returned is the caller's sign to drop them.
constexpr std::string_view kHint =
    "Type e.g. \"Keyword bold = 1\", \"Comment color = 808080\", \"font = Courier New\", \"defaults\", "
    "\"cancel\", or an empty line for OK.";

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The class named (any case), or -1.
int ClassNamed(std::string_view name) {
  const std::string lower = LowerCase(name);
  for (int i = 0; i < kStyleClassCount; ++i)
    if (LowerCase(StyleClassName(i)) == lower) return i;
  return -1;
}

// A flag value: exactly "0" or "1".
std::optional<int32_t> ParseFlag(std::string_view text) {
  if (text == "0") return 0;
  if (text == "1") return 1;
  return std::nullopt;
}

// "<class> <field> = <value>" applied to the class's style.
bool ApplyStyleField(HtmlStyle& style, std::string_view field, std::string_view value) {
  const std::string lower = LowerCase(field);
  if (lower == "color" || lower == "colour") {
    std::optional<uint32_t> colour = ParseRgbText(value);
    // A value that does not parse leaves the old colour in place, and the false returned turns the
    // line into a refusal.
    if (colour) style.colour = *colour;
    return colour.has_value();
  }
  // Member pointers let one loop set all three flags; a further flag needs a row here and its text
  // in StyleLine.
  constexpr std::array<std::pair<std::string_view, int32_t HtmlStyle::*>, 3> kFlags{
      {{"bold", &HtmlStyle::bold}, {"italic", &HtmlStyle::italic}, {"underline", &HtmlStyle::underline}}};
  for (const auto& [name, member] : kFlags) {
    if (lower != name) continue;
    std::optional<int32_t> flag = ParseFlag(value);
    if (flag) style.*member = *flag;
    return flag.has_value();
  }
  return false;
}

std::string StyleLine(const HtmlStyleTable& table, int index) {
  const HtmlStyle& style = table.styles[static_cast<size_t>(index)];
  std::string line(StyleClassName(index));
  // Pads the name to ten columns so the fields line up: "Comment" gets three blanks. A name longer
  // than ten would be cut.
  line.resize(10, ' ');
  return line + "bold = " + std::to_string(style.bold) + ", italic = " + std::to_string(style.italic) +
         ", underline = " + std::to_string(style.underline) + ", color = " + RgbText(style.colour);
}

void ListStyles(const HtmlStyleTable& table) {
  for (int i = 0; i < kStyleClassCount; ++i) ConsoleLine(LineKind::ListItem, StyleLine(table, i), 0);
  ConsoleLine(LineKind::ListItem, "font = " + table.font, 0);
}

}  // namespace

// Each refusal returns before anything is written to the working copy. Words that stand alone are
// tested first, since the rest needs an "=".
StyleLineResult ApplyStyleLine(HtmlStyleTable& working, std::string_view line) {
  line = Trimmed(line);
  // Trimming came first, so a line of blanks also counts as OK.
  if (line.empty()) return {StyleLineKind::Apply};
  const std::string lower = LowerCase(line);
  if (lower == "cancel") return {StyleLineKind::Cancel};
  if (lower == "defaults") {
    // Replaces the whole table, font included, so the edits made so far are lost.
    working = BuiltinHtmlStyles();
    return {StyleLineKind::Defaults};
  }
  const size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {StyleLineKind::Refused};
  const std::string_view key = Trimmed(line.substr(0, equals));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  // Handled before the class lookup because "font" has no field after it and would be refused
  // there for lacking a blank. Only the comparison is in lower case; the face keeps its typed
  // case.
  if (LowerCase(key) == "font") {
    if (value.empty()) return {StyleLineKind::Refused};
    working.font = std::string(value);
    return {StyleLineKind::Changed, -1};
  }
  // "Keyword bold" splits at 7 into "Keyword" and " bold"; trimming the second part allows several
  // blanks or TABs between them.
  const size_t blank = key.find_first_of(" \t");
  if (blank == std::string_view::npos) return {StyleLineKind::Refused};
  const int index = ClassNamed(key.substr(0, blank));
  if (index < 0) return {StyleLineKind::Refused};
  HtmlStyle& style = working.styles[static_cast<size_t>(index)];
  if (!ApplyStyleField(style, Trimmed(key.substr(blank)), value)) return {StyleLineKind::Refused};
  return {StyleLineKind::Changed, index};
}

bool TerminalStyleWindow(HtmlStyleTable& working) {
  ConsoleLine(LineKind::Status, "HTML-Generator configuration", 0);
  ListStyles(working);
  for (;;) {
    const std::string line = ConsoleInput(LineKind::Input, "Style", 0);
    // Must come before the line is applied: an empty line handed back at the end of input would
    // otherwise count as OK.
    if (ConsoleInputEnded()) return false;
    const StyleLineResult result = ApplyStyleLine(working, line);
    switch (result.kind) {
      case StyleLineKind::Apply: return true;
      case StyleLineKind::Cancel: return false;
      case StyleLineKind::Defaults: ListStyles(working); break;
      case StyleLineKind::Changed:
        // The font's -1 has to be caught here, because StyleLine uses its argument as an array
        // index.
        ConsoleLine(LineKind::ListItem,
                    result.styleClass < 0 ? "font = " + working.font : StyleLine(working, result.styleClass), 0);
        break;
      case StyleLineKind::Refused:
        // The hint is printed only after a refused line, not when the window opens; the loop then
        // asks again.
        ConsoleLine(LineKind::Error, "Unknown setting: \"" + std::string(Trimmed(line)) + "\". " + std::string(kHint),
                    0);
        break;
    }
  }
}

}  // namespace zelmar
