// host_runs.h - how long the values a host gets outside any run live.
//
// What a host gets at the top level (a pushed value, the result of a call,
// a run or an operator) is a temporary of the root context. The temporaries
// a top-level run leaves (its result, as a rule) live until the end of the
// next top-level run, so that they can be that run's arguments or operands;
// then they are freed, but for what that run gives back. Pushed values stay
// until the host releases its temporaries (ZelmarReleaseTemporaries), so that
// a table of arguments pushed first serves several calls. A host calling in a
// loop thus keeps flat memory; one that keeps a result longer copies it
// (ZelmarDuplicateValue). Runs that a native routine starts while a script
// runs are no top-level runs: their temporaries go with the statement that
// called the routine.
#pragma once
#include <cstdint>
#include <type_traits>

#include "core/value.h"

namespace zelmar {

// Where a run begins: the root chain's head then; `topLevel` false for a run
// nested in another.
struct HostRunStart {
  Value* head;
  bool topLevel;
};
HostRunStart BeginHostRun();
// Frees what the previous top-level run left, but `keep`, and remembers what
// this one leaves.
void EndHostRun(const HostRunStart& start, Value* keep);

// Runs `run` as a top-level run when nothing else runs; gives its result.
template <class Run> auto AsHostRun(Run run) {
  HostRunStart start = BeginHostRun();
  auto result = run();
  if constexpr (std::is_same_v<decltype(result), Value*>)
    EndHostRun(start, result);
  else
    EndHostRun(start, nullptr);
  return result;
}

// Forgets what the last run left (a shutdown frees it with the rest).
void ForgetHostRuns();

// Whether a host's call now is a top-level one: no run, native routine or
// Console-IDE statement is under way.
bool AtTopLevel();

}  // namespace zelmar
