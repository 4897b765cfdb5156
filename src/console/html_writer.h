// html_writer.h - the HTML generator: a script turned into a page in which
// every piece of the source is shown in the style of its class.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "console/html_styles.h"

namespace zelmar {

// The HTML form of one piece in a style: CR LF becomes "</br>" and a line
// end, a blank "&nbsp;", a TAB eight of them; "<", ">" and "&" are written as
// entities, and bytes from 128 on (Latin-1) as "&#NNN;", so the page reads
// alike whatever charset a browser assumes. Then the piece is wrapped in
// <b>, <i>, <u> and a font colour (written red, green, blue).
std::string StyleText(std::string_view text, const HtmlStyle& style);
// The same in a class's style of the current options.
std::string StyleText(std::string_view text, StyleClass styleClass);

// The converted source text alone (the page's middle part). The text ends at
// its first NUL or code 1. A string or block comment that is not closed runs
// to the end of the text in its own style, and its scanner's error is raised.
std::string ConvertSource(std::string_view source, const HtmlStyleTable& table);
// One classified piece of a source text: where it starts, how long it is and
// the class the page shows it in.
struct SourcePiece {
  std::size_t start;      // offset of its first character in the text
  std::size_t length;     // its characters, all of them on the page in one style
  StyleClass styleClass;  // the class the generator gives it
};
// The pieces of a source text in order, classified as ConvertSource styles
// them; blanks, TABs and line ends (CR, LF) belong to no piece. Ends where
// ConvertSource ends; a string or block comment left open raises its
// scanner's error and runs to the end.
std::vector<SourcePiece> ClassifySource(std::string_view source);

// The whole page for a source text.
std::string HtmlPage(std::string_view source, const HtmlStyleTable& table);

// Reads the script at `sourcePath` (bare LF line ends read as CR LF) and
// writes its page to `htmlPath`, in the current options' styles. 1 when the
// source could be read, else 0 (and nothing is written); `written` tells
// whether the page file could be created and written.
int32_t WriteHTML(const char* sourcePath, const char* htmlPath, bool* written = nullptr);

}  // namespace zelmar
