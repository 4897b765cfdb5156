// console_services.cpp - the console services without a console, and the table in use.
#include "core/console_services.h"

#include <cstdio>

namespace zelmar {

namespace {

void WriteLine(LineKind, std::string_view text, int32_t) {
  // A string_view need not end in a NUL, so the text is written by its length.
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fputc('\n', stdout);
  // Stdout to a pipe or file is usually block-buffered; the flush sends each line out at once.
  std::fflush(stdout);
}

std::string NoInput(LineKind, std::string_view, int32_t) { return {}; }
std::string NoCode(int32_t) { return {}; }
int AnswerNo(std::string_view, int32_t) { return 0; }
int32_t NoButton(std::string_view, std::string_view, int32_t) { return 0; }
std::string NoBoxInput(std::string_view, std::string_view, std::string_view) { return {}; }
void NoHelp(std::string_view) {}

// Filled by position, so the order must follow the struct's members.
constexpr ConsoleServices kDefaults{WriteLine, NoInput, NoCode, AnswerNo, NoButton, NoBoxInput, NoHelp};

}  // namespace

// Initialised from a constant, so the table is ready before dynamic initialisers run.
ConsoleServices detail::consoleServices = kDefaults;

const ConsoleServices& DefaultConsoleServices() { return kDefaults; }

void SetConsoleServices(const ConsoleServices& services) {
  // The whole table is replaced: a null `input` brings back NoInput, even if an earlier call had
  // installed another.
  ConsoleServices& in = detail::consoleServices;
  in = services;
  if (!in.line) in.line = kDefaults.line;
  if (!in.input) in.input = kDefaults.input;
  if (!in.readCode) in.readCode = kDefaults.readCode;
  if (!in.yesNo) in.yesNo = kDefaults.yesNo;
  if (!in.messageBox) in.messageBox = kDefaults.messageBox;
  if (!in.inputBox) in.inputBox = kDefaults.inputBox;
  if (!in.libraryImported) in.libraryImported = kDefaults.libraryImported;
}

}  // namespace zelmar
