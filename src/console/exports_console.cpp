// exports_console.cpp - marked console lines and console input for hosts.
#include "api/exports.h"
#include "console/console.h"
#include "console/console_ide.h"
#include "core/error.h"
#include "eval/evaluator.h"
#include "zelmar.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarOpenConsoleIDE(void) {
  StartIfStopped();
  ConsoleIDE();
  CloseConsole();
  BreakCount = 0;
  return 0;
}

int32_t ZelmarOutput(int32_t kind, const char* text, int32_t indent) {
  StartIfStopped();
  ConsoleLine(static_cast<LineKind>(kind), In(text), indent);
  return 0;
}

const char* ZelmarInput_(int32_t kind, const char* prompt, int32_t indent) {
  StartIfStopped();
  return SetResultText(ConsoleInput(static_cast<LineKind>(kind), In(prompt), indent));
}
}
