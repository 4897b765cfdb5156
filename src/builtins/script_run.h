// script_run.h - what a script gets from the program that runs it and gives
// back: its command-line arguments (std\system\arguments) and the status it
// ends with (std\system\exit).
#pragma once
#include <cstdint>
#include <span>
#include <string>

#include "core/value.h"

namespace zelmar {

// Makes std\system\arguments, an empty queue, at start-up.
void InstallScriptArguments();
// Replaces the queue's items by copies of `arguments`. False, with the error
// raised, while running code holds the variable.
bool SetScriptArguments(std::span<const std::string> arguments);

// std\system\exit([status]): ends the run as "end" does and asks the program
// that runs it to end with `status` (0 to 255, 0 without an argument).
Value* SystemExit();
// The status a script asked for with exit, or -1 when none did.
int32_t RequestedExitStatus();
// No status asked for, as at load (a shutdown).
void ForgetExitStatus();

}  // namespace zelmar
