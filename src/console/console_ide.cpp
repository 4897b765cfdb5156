// console_ide.cpp - the Console-IDE's loop, its command table and start actions.
#include "console/console_ide.h"

#include <string>
#include <vector>

#include "api/execute.h"
#include "console/console.h"
#include "core/context.h"
#include "core/error.h"
#include "core/value.h"
#include "eval/evaluator.h"
#include "platform/interrupt.h"
#include "platform/terminal.h"

namespace zelmar {

namespace {

struct CommandRow {
  std::string word;
  IdeAction action;                // the word alone: the command asks for what it needs
  IdeArgumentAction withArgument;  // the word and an argument; null: the row has no such form
};

std::vector<CommandRow>& Commands() {
  static std::vector<CommandRow> rows;
  return rows;
}

std::vector<IdeAction>& StartActions() {
  static std::vector<IdeAction> actions;
  return actions;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks around it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Runs the action whose word is exactly `command`, or the argument form of
// the row whose word ends where the first blank begins; any other command
// is ignored (so is a word followed by blanks only).
void RunCommand(std::string_view command) {
  for (const CommandRow& row : Commands()) {
    if (row.word == command) {
      row.action();
      return;
    }
  }
  const size_t blank = command.find_first_of(" \t");
  if (blank == std::string_view::npos) return;
  const std::string_view word = command.substr(0, blank);
  const std::string_view argument = Trimmed(command.substr(blank));
  if (argument.empty()) return;
  for (const CommandRow& row : Commands()) {
    if (row.withArgument && row.word == word) {
      row.withArgument(argument);
      return;
    }
  }
}

// Where every typed line starts: the context that was current when the loop
// began, and the temporaries that were on it then. Called from a host at top
// level that is the root with nothing kept; called while a script runs (a
// plug-in or a callback opening the IDE), the script's contexts and its live
// temporaries stay untouched underneath.
struct LineBase {
  Context* context;
  Value* keep;
};

// Unwinds the contexts above the base (each leaving frees its temporaries or
// hands them out) and releases what was made on the base since.
void ResetToBase(const LineBase& base) {
  while (Current != base.context && Current != &RootContext) PopContext();
  ReleaseTemporariesTo(base.keep);
}

void WriteBanner() {
  if (ConsoleIsOpen()) {
    ConsoleLine(LineKind::Plain, "Console-IDE have started.", 0);
  } else {
    ConsoleClear();  // opens the console; on a terminal the screen starts clear
    ConsoleLine(LineKind::Plain, "For a summary of special commands enter \".help\".", 0);
  }
  ConsoleSeparator();
}

// Runs one typed statement; true when it ran `end`.
bool RunStatement(const std::string& code) {
  {
    TextSource source(kConsoleSourceName);
    ExecuteCommands(code.c_str(), nullptr, true);
    RaiseIfInterrupted();
  }
  const bool ended = BreakCount == -2;
  if (!ended) BreakCount = 0;
  ReportError();
  return ended;
}

// Ctrl-C at the first prompt: a line typed so far is gone; on an empty line
// the user may be looking for the way out.
void AnswerInterruptAtPrompt() {
  if (!ConsoleStatementAbandoned() && InterruptedLineWasEmpty())
    ConsoleLine(LineKind::Status, "To leave the Console-IDE enter \"end\" (or press Ctrl-D).", 0);
}

}  // namespace

void AddIdeCommand(std::string_view word, IdeAction action, IdeArgumentAction withArgument) {
  for (CommandRow& row : Commands()) {
    if (row.word == word) {
      row.action = action;
      row.withArgument = withArgument;
      return;
    }
  }
  Commands().push_back({std::string(word), action, withArgument});
}

void AddIdeStartAction(IdeAction action) { StartActions().push_back(action); }

void ForgetIdeCommands() {
  std::vector<CommandRow>().swap(Commands());
  std::vector<IdeAction>().swap(StartActions());
}

void ConsoleIDE() {
  // Ctrl-C stops the running statement, not the session.
  InterruptScope interrupts;
  const LineBase base{Current, Current == &RootContext ? nullptr : Current->temporaries};
  WriteBanner();
  for (IdeAction action : StartActions()) {
    action();
    ReportError();
  }
  for (;;) {
    ResetToBase(base);
    std::string code = ConsoleReadCode(0);
    // The end of input ends the IDE as `end` does; a statement it cut off is dropped.
    if (ConsoleInputEnded()) break;
    if (ConsoleInputInterrupted()) {
      AnswerInterruptAtPrompt();
      continue;
    }
    if (ReportError() || code.empty()) continue;
    if (code.front() == '.') {
      RunCommand(std::string_view(code).substr(1));
      ReportError();
      continue;
    }
    if (RunStatement(code)) break;
  }
  ResetToBase(base);
}

}  // namespace zelmar
