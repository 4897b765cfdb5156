// html_command.h - the Console-IDE's html command: chosen scripts written as
// syntax-highlighted pages and opened.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// Adds the row "html" to the command table; called once when the library starts.
void InstallHtmlCommand();

// The page a script is written to: the path up to the first dot of its file
// part (all of it when there is none), then ".html".
std::string HtmlFileFor(std::string_view source);

}  // namespace zelmar
