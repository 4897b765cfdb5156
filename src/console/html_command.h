// html_command.h - the Console-IDE's html command: chosen scripts written as
// syntax-highlighted pages and opened.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// Adds the row "html" to the command table; called once when the library
// starts. ".html FILE" writes the page of that one file (relative to the
// working directory) without asking.
void InstallHtmlCommand();

// The page a script is written to: the path up to the first dot of its file
// part (all of it when there is none), then ".html".
std::string HtmlFileFor(std::string_view source);

// Opens a written page without waiting: with a display and xdg-open found in
// PATH the desktop's browser shows it; otherwise (or when xdg-open cannot be
// started) its path is written as a Plain line for the user to open. False,
// with the refusal pending, when the sandbox refuses documents.
bool OpenHtmlPage(const std::string& page);

}  // namespace zelmar
