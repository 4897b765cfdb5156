// console_services.h - the console, its boxes and its help as the layers under
// the console reach them: a table of functions the console fills at start-up.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/line_kind.h"

namespace zelmar {

// Every entry is always set. Until the console installs its own, the defaults
// write each line's text to stdout and answer every question with nothing, so
// that the layers below work without it.
struct ConsoleServices {
  // One marked line: 2 x indent blanks and the text (the output statement,
  // #output, print).
  void (*line)(LineKind kind, std::string_view text, int32_t indent);
  // The kind's marker, the prompt and one line typed.
  std::string (*input)(LineKind kind, std::string_view prompt, int32_t indent);
  // Source text typed over one or more lines, each after indent TABs; may
  // leave an error pending.
  std::string (*readCode)(int32_t indent);
  // Asks until the answer is yes or no: 1 for yes, 0 for no.
  int (*yesNo)(std::string_view prompt, int32_t indent);
  // A modal message box with a title, a text and style flags; gives the code
  // of the button chosen.
  int32_t (*messageBox)(std::string_view title, std::string_view text, int32_t flags);
  // A modal one-line input box; gives the text entered, empty when cancelled.
  std::string (*inputBox)(std::string_view title, std::string_view prompt, std::string_view preset);
  // A plug-in was imported under `name`: its help joins the help index.
  void (*libraryImported)(std::string_view name);
};

// The table without a console: lines to stdout, empty input and code, "no"
// to questions, 0 (no button) from message boxes, nothing from input boxes.
const ConsoleServices& DefaultConsoleServices();
// Makes a copy of `services` the table in use; a null entry takes the default.
void SetConsoleServices(const ConsoleServices& services);

namespace detail {
extern ConsoleServices consoleServices;
}  // namespace detail

// The table in use: read on every output line, so in line.
inline const ConsoleServices& Services() { return detail::consoleServices; }

}  // namespace zelmar
