// ansi.h - the escape sequences the console writes to a terminal.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// Back to the terminal's own colours.
inline constexpr std::string_view kAnsiReset = "\x1b[0m";
// Cursor home, then erase the screen.
inline constexpr std::string_view kAnsiClear = "\x1b[H\x1b[2J";

// The sequence that selects a front and a back console colour (0 to 15, or -1
// for the terminal's own colour); empty when both are the terminal's own.
// The console numbers colours as blue 1, green 2, red 4, bright 8; the ANSI
// palette as red 1, green 2, blue 4, bright as a range of its own.
std::string AnsiColours(int front, int back);
// Sets the terminal window's title (OSC 0).
std::string AnsiTitle(std::string_view title);
// A screen line as a line editor's prompt: every escape sequence enclosed in
// "\1" pairs so that it counts as no width; a "\1" of the text itself is dropped.
std::string AnsiPromptForm(std::string_view line);

}  // namespace zelmar
