// console.h - the library's text console: marked, coloured lines out, typed lines in.
//
// All console output of the library goes through ConsoleWrite, which opens the
// console on first use; all input comes from ConsoleReadLine.
//
// Output goes to stdout, flushed at every write. Line ends: texts inside the
// library end their lines with CR LF; the console writes every CR LF (and a
// lone LF) as "\n", and ends its own lines with "\n", so that what it writes is
// ordinary Linux text, in a pipe as on a terminal. A lone CR is written as it is.
//
// Characters: texts inside are Latin-1. What the console writes is UTF-8, to a
// terminal and to a pipe or file alike; lines read are taken as UTF-8 and
// converted back (a character beyond Latin-1 becomes "?").
//
// Colours: when stdout is a terminal, the sixteen console colours are ANSI
// escape sequences, reset after every coloured stretch and before every line
// end; when it is not, no escape sequence is written at all. The default pair,
// light grey (7) on black (0), is the terminal's own colours; another default
// pair (SetDefaultColours) is written as those colours.
//
// Opening the console marks it open and, on a terminal, sets the window title.
// It never clears the screen: ConsoleClear does that, for the Console-IDE.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "console/line_kinds.h"

namespace zelmar {

// Opens the console when it is not open (every writer does this first).
void OpenConsole();
// Marks the console closed; the next output opens it again.
void CloseConsole();
bool ConsoleIsOpen();
// Clears the terminal screen in the default colours (nothing when stdout is
// not a terminal). Opens the console first.
void ConsoleClear();

// The colours that -1 stands for; a colour outside 0 to 15 gives the built-in
// default (front 7, back 0).
void SetDefaultColours(int front, int back);

// Writes the text without a line end in a front and back colour (0 to 15;
// -1 or any other number: the default colour).
void ConsoleWrite(std::string_view text, int front, int back);
// The kind's marker padded with blanks to three characters in the kind's
// colours, then " : " in the default colours.
void ConsoleMarker(LineKind kind);
// One marked line: 2 x indent blanks and the text; further lines of the text
// (after CR LF or a lone LF) stand under the first, after an empty marker
// column; a TAB becomes two blanks. Indents below 0 count as 0, above
// kMaxConsoleIndent as that.
void ConsoleLine(LineKind kind, std::string_view text, int32_t indent);
inline constexpr int32_t kMaxConsoleIndent = 1000;
// 73 "-" and a line end in the default colours.
void ConsoleSeparator();

// One line typed by the user, without its line end, in Latin-1. The empty text
// when the console is not open, or at the end of input. When the line did not
// come through the line editor (stdin or stdout not a terminal), the line
// read is echoed with a line end, so the screen or the transcript shows it.
std::string ConsoleReadLine();
// True when the last ConsoleReadLine met the end of input (stdin closed, or
// Ctrl-D typed on an empty line).
bool ConsoleInputEnded();
// Whether the last line read was ended by Ctrl-C instead.
bool ConsoleInputInterrupted();
// Whether that Ctrl-C dropped a statement of more than one line.
bool ConsoleStatementAbandoned();
// Whether lines are typed by a person: stdin and stdout are terminals and no
// test input stands in for them.
bool ConsoleInputIsInteractive();
// The kind's marker, 2 x indent blanks, then a line read.
std::string ConsolePrompt(LineKind kind, int32_t indent);
// The kind's marker, 2 x indent blanks and, when not empty, the prompt and
// ": ", then a line read.
std::string ConsoleInput(LineKind kind, std::string_view prompt, int32_t indent);
// Asks until the answer is y, yes, n or no (any case): 1 for yes, 0 for no.
// A non-empty prompt is shown first as a Status line with " (y/n): ".
// The end of input counts as no.
int ConsoleYesNo(std::string_view prompt, int32_t indent);
// Source text typed over one or more lines: further lines are read while
// brackets stay open or a line ends with "#". Lines are joined by CR LF, each
// after indent TABs. Stops with the error pending when a line holds an
// unterminated string or comment; stops with what it has at the end of input.
std::string ConsoleReadCode(int32_t indent);
// A key waiting on the terminal (taken from the input); never blocks.
bool ConsoleKeyPressed();

// When an error is pending: writes it as an Error line, clears it and gives 1.
// Otherwise writes nothing and gives 0.
int ReportError();

// Tests: output goes to `sink` (null: stdout again), written as for a terminal
// when `terminal` is true; input comes from `input`, whose text is taken line
// by line from the front ("\n" ends a line; an empty text is the end of input).
void SetConsoleSinkForTesting(std::string* sink, bool terminal);
void SetConsoleInputForTesting(std::string* input);

}  // namespace zelmar
