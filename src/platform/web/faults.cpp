// faults.cpp - processor faults in a browser: a WebAssembly module gets no
// signals (a fault traps and ends the call with a JavaScript error, which the
// page reports), so there is no handler to install.
#include "platform/faults.h"

namespace zelmar {

void InstallFaultHandler() {}
bool RemoveFaultHandler() { return false; }
bool SetFaultReports(bool) { return false; }
const char* FaultDescription(int, int) { return "Unknown error code"; }

}  // namespace zelmar
