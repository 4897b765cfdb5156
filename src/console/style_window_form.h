// style_window_form.h - the HTML style window as console lines.
#pragma once
#include <string_view>

#include "console/html_styles.h"

namespace zelmar {

// What one typed line does to the working copy of the style window.
enum class StyleLineKind { Changed, Defaults, Apply, Cancel, Refused };
struct StyleLineResult {
  StyleLineKind kind;
  int styleClass = -1;  // the class a Changed line changed; -1 for the font
};
// Applies a line such as "Keyword bold = 1", "Comment color = 808080",
// "font = DejaVu Sans Mono" or "defaults"; "" applies the copy, "cancel"
// drops it. A refused line leaves the copy as it was.
StyleLineResult ApplyStyleLine(HtmlStyleTable& working, std::string_view line);

// Lists the styles and the font, then reads changes until an empty line (OK,
// true) or "cancel" or the end of input (false).
bool TerminalStyleWindow(HtmlStyleTable& working);

}  // namespace zelmar
