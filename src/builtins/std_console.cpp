// std_console.cpp - std's console group: marked lines out, typed lines, code
// and answers in.
#include <string>

#include "builtins/argument_pops.h"
#include "builtins/std_console_system_math.h"
#include "core/console_services.h"
#include "core/context.h"

namespace zelmar {

namespace {

CommandRunner commandRunner = nullptr;

// The arguments of print and input: (text), (kind, text) or (kind, text, indent).
struct LineArguments {
  int32_t kind;
  std::string text;
  int32_t indent = 0;
};

bool PopLineArguments(LineArguments& line) {
  switch (ArgumentCount()) {
    case 1: return PopText(line.text);
    case 2: return PopInteger(line.kind) && PopText(line.text);
    case 3: return PopInteger(line.kind) && PopText(line.text) && PopInteger(line.indent);
    default: return true;
  }
}

}  // namespace

void SetCommandRunner(CommandRunner runner) { commandRunner = runner; }

Value* ConsolePrintFunction() {
  LineArguments line{static_cast<int32_t>(LineKind::Output), {}};
  if (PopLineArguments(line)) Services().line(static_cast<LineKind>(line.kind), line.text, line.indent);
  return nullptr;
}

Value* ConsoleInputFunction() {
  LineArguments line{static_cast<int32_t>(LineKind::Input), {}};
  if (!PopLineArguments(line)) return nullptr;
  return PushSValue(Services().input(static_cast<LineKind>(line.kind), line.text, line.indent));
}

// Nothing when the typed code holds an unterminated string or comment, or
// does not lex; the empty variant when it fails to run.
Value* ConsoleInputCodeFunction() {
  int32_t indent = 0;
  if (ArgumentCount() == 1 && !PopInteger(indent)) return nullptr;
  std::string code = Services().readCode(indent);
  if (ErrorPending) return nullptr;
  if (!commandRunner) {
    RaiseError("Typed code can't be run here");
    return nullptr;
  }
  return commandRunner(code.c_str(), Current->group, true);
}

Value* ConsoleInputYesNoFunction() {
  std::string prompt;
  int32_t indent = 0;
  const int32_t count = ArgumentCount();
  if (count == 1 && !PopText(prompt)) return nullptr;
  if (count == 2 && !(PopText(prompt) && PopInteger(indent))) return nullptr;
  return PushBValue(Services().yesNo(prompt, indent));
}

}  // namespace zelmar
