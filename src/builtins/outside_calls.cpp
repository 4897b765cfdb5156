// outside_calls.cpp - the guard of the functions that reach outside the
// process: the sandbox's system flag refuses them, else their own routine runs.
#include "builtins/outside_calls.h"

#include <string>

#include "core/call.h"
#include "core/error.h"
#include "core/library_state.h"
#include "core/object.h"
#include "core/sandbox.h"

namespace zelmar {

namespace {

// The entry of every guarded function: the call that runs is RunningFunction
// (set before any native routine starts), whose own routine it hands on to.
// The refusal names the function itself, also when an alias was called.
Value* CallReachingOutside() {
  Object* function = RunningFunction->primary();
  if (RefusedInSandbox(SandboxSystem, "calling \"" + ObjectPathText(function) + "\"")) return nullptr;
  NativeRoutine own = function->function()->outsideEntry;
  return own ? own() : nullptr;
}

}  // namespace

OutsideReach::OutsideReach(bool on) : outer_(Core.outsideGuard) {
  Core.outsideGuard = on ? CallReachingOutside : nullptr;
}

OutsideReach::~OutsideReach() { Core.outsideGuard = outer_; }

}  // namespace zelmar
