// library_life.cpp - the order in which a shutdown frees the library's state.
#include "api/library_life.h"

#include "api/startup.h"
#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/library_state.h"

namespace zelmar {

bool LibraryStopped = false;

namespace {

void (*startEverything)() = StartLibrary;
void (*stopConsole)() = nullptr;

// A script runs while a context is entered or a native routine (a host's
// among them) is called: its records are in use on the stack.
bool ScriptRunning() { return Current != &RootContext || NativeCalls > 0 || RunningFunction; }

}  // namespace

void SetLibraryLife(void (*startAll)(), void (*stopUpper)()) {
  startEverything = startAll;
  stopConsole = stopUpper;
}

void RestartLibrary() {
  LibraryStopped = false;
  startEverything();
}

bool ShutdownLibrary() {
  if (LibraryStopped) return true;  // nothing is left to free
  if (ScriptRunning()) {
    RaiseError("The library can not be shut down while a script runs.");
    return false;
  }
  // From the top down: each layer lets go of what it holds of the layers
  // below before those free their records.
  if (stopConsole) stopConsole();
  StopLibrary();
  ResetCoreState();
  LibraryStopped = true;
  return true;
}

}  // namespace zelmar
