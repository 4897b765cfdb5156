// library_state.cpp - core's record of mutable state, and the reset of core
// and the platform after a shutdown.
#include "core/library_state.h"

#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/name.h"
#include "core/object.h"
#include "core/token.h"
#include "core/value.h"
#include "platform/faults.h"
#include "platform/heap.h"
#include "platform/interrupt.h"
#include "platform/memory_reserve.h"
#include "platform/native_library.h"
#include "platform/process.h"
#include "platform/terminal.h"

namespace zelmar {

ZELMAR_EARLY_DEFINITION CoreStorage TheCoreStorage;

namespace {

template <class Container> void FreeStorage(Container& c) { Container().swap(c); }

// The globals that hold the tree and the running state, as at load. The
// nesting counters (NativeCalls, RunningFunction, the depths of frees, copies
// and descriptions) are back at zero whenever no script runs, which a
// shutdown requires. SlotChanges and GroupStamps keep counting: a stamp is
// unique over the life of the process, so no memo could ever match a group
// made after the restart.
void ResetCoreGlobals() {
  Root = Roots{};
  Classes = BuiltinClasses{};
  RootContext = Context{};
  Current = &RootContext;
  Held = HeldValues{};
  FreeStorage(ErrorPlaces);
  LexingContext = nullptr;
  TokenPlaceNow = TokenPlace{};
  ResetErrors();
}

// What the platform holds for the library: processes, plug-ins, signal
// handlers, the line editor, the memory reserve and, last, the pools.
void ResetPlatform() {
  EndStartedPrograms();
  UnloadNativeLibraries();
  RemoveFaultHandler();
  ResetInterrupts();
  CloseLineEditor();
  ReleaseMemoryReserve();
  heap_pool::ReleasePools();
}

}  // namespace

void ResetCoreState() {
  ResetCoreGlobals();
  // The record's members that own what they point to free it; then every
  // member takes its initial value.
  ForgetObjectRecords();
  FreeEveryName();
  ForgetSources();
  Core = CoreState{};
  ResetPlatform();
}

}  // namespace zelmar
