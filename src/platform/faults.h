// faults.h - the handler for processor faults.
#pragma once

namespace zelmar {

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE and SIGILL, on an alternate
// stack, for each signal still at its default action.
void InstallFaultHandler();
// Puts the default action back for the signals whose handler is still the
// library's, and removes its alternate stack (a shutdown).
void RemoveFaultHandler();
// The one-line description printed for a signal and its code.
const char* FaultDescription(int signal, int code);

}  // namespace zelmar
