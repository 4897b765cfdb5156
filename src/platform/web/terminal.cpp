// terminal.cpp - the console in a browser: bytes out to the page (stdout in
// node), lines in from the page; no line editor and no keys.
//
// Stdout counts as a terminal where the page takes the output, so that the
// console marks its lines with the colour sequences the page shows.
#include "platform/terminal.h"

#include <cstdio>

#include "platform/interrupt.h"
#include "platform/web/page.h"

namespace zelmar {

bool StdinIsTerminal() { return false; }
bool StdoutIsTerminal() { return page::TakesOutput(); }

void TerminalWrite(std::string_view bytes) {
  if (page::TakesOutput()) {
    if (!bytes.empty()) page::Write(bytes);
    return;
  }
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), stdout);
  std::fflush(stdout);
}

bool TerminalReadLine(const std::string& prompt, std::string& line, bool* edited) {
  line.clear();
  *edited = false;
  if (InterruptRequested) return false;
  if (!page::ReadLine(prompt, line)) return false;
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  return true;
}

bool InterruptedLineWasEmpty() { return true; }

void SetLineCompleter(LineCompleter) {}

void CloseLineEditor() {}

int TerminalPollKey() { return -1; }

}  // namespace zelmar
