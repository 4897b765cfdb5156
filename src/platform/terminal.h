// terminal.h - the process's standard streams as a terminal: bytes out, lines in, keys.
//
// Everything the console layer needs from the operating system: whether stdin
// and stdout are terminals, writing bytes to stdout (flushed at once, so the
// output interleaves with a host's own stdio output), reading one line, and
// testing for a key without blocking. Bytes pass unchanged in both directions;
// character sets and colours are the console layer's business.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelmar {

bool StdinIsTerminal();
bool StdoutIsTerminal();

// Writes the bytes to stdout and flushes it.
void TerminalWrite(std::string_view bytes);

// Reads one line from stdin into `line`, without its line end. When stdin and
// stdout are both terminals the line is edited with libedit (history, cursor
// keys), which shows `prompt` itself: the prompt is the text already on the
// current screen line, with every escape sequence enclosed in "\1" pairs; the
// cursor goes back to the line start first, so the prompt is drawn over itself.
// Otherwise the line is read plainly and `prompt` is not used. `*edited` tells
// which of the two happened (an edited line was echoed by the editor).
// Gives false at the end of input (nothing was read). Edited lines are kept in
// a history that lasts between sessions (state_folder.h: "history"); a
// history that cannot be read or written is no failure.
// A Ctrl-C (interrupt.h) also ends the read with false, InterruptRequested
// still set; the line typed so far is dropped.
bool TerminalReadLine(const std::string& prompt, std::string& line, bool* edited);
// Whether the line the last Ctrl-C dropped was empty.
bool InterruptedLineWasEmpty();

// What TAB may complete in the line editor: the word that ends the text
// before the cursor begins at byte `wordStart`; `words` are the texts that
// may stand in its place. One word, or a longer common start, is put in;
// several words that add nothing are listed under the line.
struct Completions {
  std::size_t wordStart = 0;
  std::vector<std::string> words;
};
// Takes the text before the cursor (as typed: UTF-8).
using LineCompleter = std::function<Completions(std::string_view beforeCursor)>;
// The completer TAB calls from now on; an empty one: TAB completes nothing.
void SetLineCompleter(LineCompleter completer);
// Ends the line editor and its history (a shutdown; the history was saved
// after every line). The next read opens them again.
void CloseLineEditor();

// A key waiting on a terminal stdin, taken from the input: its byte, or -1
// when none is waiting or stdin is not a terminal. Never blocks.
int TerminalPollKey();

}  // namespace zelmar
