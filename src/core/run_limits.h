// run_limits.h - the host's budgets for a run and the interrupt, as errors that end it.
//
// A run is what a host starts when no script is running (a text or a file
// run, a call of a script function, the Console-IDE's statement); code that
// it runs in turn (execute, a native routine calling back in) is part of it
// and shares its budget. At the start of a run the statement count, the clock
// and the memory mark start anew; the interrupt request made before is
// dropped. A budget that runs out raises its error, and every statement after
// it within the run raises it again, so that code run with the error set
// aside (a _del while values are freed) ends too.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/run_budget.h"

namespace zelmar {

constexpr std::string_view kStatementLimitReached = "Statement limit reached: ";
constexpr std::string_view kTimeLimitReached = "Time limit reached: ";
constexpr std::string_view kMemoryLimitReached = "Memory limit reached: ";

// Which budget ended a run (RunBudget::exhausted).
enum class RunLimit { None, Statements, Time, Memory, Interrupt };

// The host's limits for the runs that start from now on; 0 or less: none.
void SetStatementLimit(int64_t statements);
void SetTimeLimit(int64_t milliseconds);
void SetMemoryLimit(int64_t bytes);

// Takes an interrupt request and raises "Interrupted"; false when none came.
bool RaiseInterrupted();

// The cold look of a statement whose countdown ran out: true, with the error
// raised, when the run must end (an interrupt, a budget run out).
[[gnu::cold, gnu::noinline]] bool AttendRun();

// The check before every statement: one countdown in the common case.
inline bool StatementMustStop() { return StatementTick() && AttendRun(); }

// A run while it lives, when it is the outermost; nested ones join it. The
// outermost's end raises what came after the last statement: an interrupt,
// or a pause cut at the time budget.
class RunScope {
 public:
  RunScope();
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;
};

}  // namespace zelmar
