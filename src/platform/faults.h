// faults.h - the handler for processor faults.
#pragma once

namespace zelmar {

// Installs the handler for SIGSEGV, SIGBUS, SIGFPE and SIGILL, on an alternate
// stack, for each signal still at its default action.
// The handler prints "Error: " and the description on standard error, then
// restores the default action and raises the signal again, so the process
// still ends by it (status, core dump) as it would without the library.
void InstallFaultHandler();
// Puts back the default action where the library's handler is installed (a
// handler the host set since is left alone), and removes its alternate stack
// unless the host has set its own since; true when a handler was removed.
bool RemoveFaultHandler();
// Turns the reports off (handlers removed, and not installed again by a
// later start) or on again; true when a handler of the library was installed.
bool SetFaultReports(bool on);
// The one-line description printed for a signal and its code.
const char* FaultDescription(int signal, int code);

}  // namespace zelmar
