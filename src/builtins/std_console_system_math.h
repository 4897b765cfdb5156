// std_console_system_math.h - the native functions of std's groups console,
// system and math.
#pragma once
#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// Optional arguments: each function looks at the number of arguments before
// popping any and takes the form for that count; a count no form has pops
// nothing and keeps the defaults. Values beyond the form's count stay.

// console: std_console.cpp.
Value* ConsolePrintFunction();
Value* ConsoleInputFunction();
Value* ConsoleInputCodeFunction();
Value* ConsoleInputYesNoFunction();

// The runner of typed statements, which the embedding layer supplies at
// start-up (builtins cannot reach it directly): runs the text in the group
// and gives the last statement's value, as ExecuteCommands does.
using CommandRunner = Value* (*)(const char* text, Object* group, bool shareTemporaries);
void SetCommandRunner(CommandRunner runner);

// system: std_system.cpp.
Value* SystemWait();
Value* SystemBeep();
Value* SystemMessage();
Value* SystemInput();

// math: std_math.cpp.
Value* MathSin();
Value* MathCos();
Value* MathTan();
Value* MathSgn();
Value* MathGgt();
Value* MathKgv();
Value* MathRandom();

}  // namespace zelmar
