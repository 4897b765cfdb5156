// html_writer.h - the HTML generator: a script turned into a page in which
// every piece of the source is shown in the style of its class.
#pragma once
#include <string>
#include <string_view>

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
// The whole page for a source text.
std::string HtmlPage(std::string_view source, const HtmlStyleTable& table);

// Reads the script at `sourcePath` (bare LF line ends read as CR LF) and
// writes its page to `htmlPath`, in the current options' styles. 1 when the
// source could be read, else 0 (and nothing is written); `written` tells
// whether the page file could be created and written.
int32_t WriteHTML(const char* sourcePath, const char* htmlPath, bool* written = nullptr);

}  // namespace zelmar
