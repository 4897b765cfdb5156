// console_input.cpp - reading typed lines, answers and multi-line code.
#include <algorithm>

#include "console/ansi.h"
#include "console/charset.h"
#include "console/completion.h"
#include "console/console.h"
#include "console/console_state.h"
#include "core/error.h"
#include "frontend/lexer.h"
#include "platform/interrupt.h"
#include "platform/terminal.h"

namespace zelmar {

// Reads typed lines and builds prompts, yes/no answers and multi-line code on them. These all go
// through ConsoleReadLine, which takes the test input when one is set, else the terminal. The
// marker and blanks written first collect in lineSoFar, which the line editor then gets as its
// prompt. An ended input reads as empty text, so the loops ask ConsoleInputEnded right after each
// read.
void SetConsoleInputForTesting(std::string* input) { TheConsole.input = input; }

bool ConsoleInputIsInteractive() { return !TheConsole.input && StdinIsTerminal() && StdoutIsTerminal(); }

// Takes the next line of the test input; false when it is used up.
static bool TakeTestLine(std::string& line) {
  std::string& input = *TheConsole.input;
  if (input.empty()) return false;
  size_t end = input.find('\n');
  if (end == std::string::npos) end = input.size();
  // With "ab\ncd" end is 2: the line is "ab" and three characters go, leaving "cd". A leading "\n"
  // gives an empty line and still true.
  line.assign(input, 0, end);
  input.erase(0, std::min(end + 1, input.size()));
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return true;
}

std::string ConsoleReadLine() {
  if (!TheConsole.open) return {};
  std::string raw;
  bool edited = false;
  if (!TheConsole.input) InstallCompletion();
  bool got =
      TheConsole.input ? TakeTestLine(raw) : TerminalReadLine(AnsiPromptForm(TheConsole.lineSoFar), raw, &edited);
  // A Ctrl-C at a prompt is the console's own: no statement is running.
  TheConsole.interrupted = !got && TakeInterrupt();
  TheConsole.inputEnded = !got && !TheConsole.interrupted;
  std::string line = Utf8ToLatin1(raw);
  if (TheConsole.interrupted) {
    ConsolePut("\n");
  } else if (!edited) {
    ConsolePut(Latin1ToUtf8(line) + "\n");
  } else if (!got) {
    ConsolePut("\n");  // Ctrl-D leaves the cursor after the prompt
  }
  TheConsole.lineSoFar.clear();
  return line;
}

bool ConsoleInputEnded() { return TheConsole.inputEnded; }
bool ConsoleInputInterrupted() { return TheConsole.interrupted; }
bool ConsoleStatementAbandoned() { return TheConsole.interrupted && TheConsole.abandoned; }

static std::string Blanks(int32_t indent) {
  // Clamped before the cast, as a negative indent would turn into a huge size.
  return std::string(static_cast<size_t>(std::clamp(indent, 0, kMaxConsoleIndent)) * 2, ' ');
}

std::string ConsolePrompt(LineKind kind, int32_t indent) {
  ConsoleMarker(kind);
  ConsoleWrite(Blanks(indent), -1, -1);
  return ConsoleReadLine();
}

std::string ConsoleInput(LineKind kind, std::string_view prompt, int32_t indent) {
  ConsoleMarker(kind);
  std::string text = Blanks(indent);
  if (!prompt.empty()) {
    text += prompt;
    text += ": ";
  }
  ConsoleWrite(text, -1, -1);
  return ConsoleReadLine();
}

int ConsoleYesNo(std::string_view prompt, int32_t indent) {
  if (!prompt.empty()) ConsoleLine(LineKind::Status, std::string(prompt) + " (y/n): ", indent);
  for (;;) {
    std::string answer = ConsolePrompt(LineKind::Input, indent);
    // Asking again after the input has ended would never stop.
    if (ConsoleInputEnded()) return 0;
    answer = LowerCase(answer);
    if (answer == "y" || answer == "yes") return 1;
    if (answer == "n" || answer == "no") return 0;
    ConsoleLine(LineKind::Error, "Type only \"yes/y\" to apply or \"no/n\"!", 0);
  }
}

std::string ConsoleReadCode(int32_t indent) {
  TheConsole.abandoned = false;
  const std::string tabs(static_cast<size_t>(std::clamp(indent, 0, kMaxConsoleIndent)), '\t');
  std::string code;
  int depth = 0;
  for (;;) {
    const bool first = code.empty();
    std::string line = ConsolePrompt(first ? LineKind::Input : LineKind::Continuation, indent);
    // An open bracket at the end of input would ask for ever: give what there is.
    if (ConsoleInputEnded()) return code;
    // Ctrl-C abandons the statement, however many lines it has.
    if (ConsoleInputInterrupted()) {
      TheConsole.abandoned = !first;
      return {};
    }
    if (!first) code += "\r\n";
    code += tabs;
    code += line;
    if (!line.empty() && line.back() == '#') continue;
    const size_t errorSize = ErrorText.size();
    const int wasPending = ErrorPending;
    depth += CountOpenBrackets(line.c_str());
    bool raised = (ErrorPending && !wasPending) || ErrorText.size() != errorSize;
    if (raised || depth <= 0) return code;
  }
}

bool ConsoleKeyPressed() {
  if (!TheConsole.input) return TerminalPollKey() >= 0;
  if (TheConsole.input->empty()) return false;
  // One character stands for one key, and the next line read starts after it.
  TheConsole.input->erase(0, 1);
  return true;
}

}  // namespace zelmar
