// run_limits.cpp - starting and ending a run's budgets, and the errors they raise.
#include "core/run_limits.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/error.h"
#include "platform/interrupt.h"
#include "platform/memory_reserve.h"

namespace zelmar {

namespace {

// Between two readings of the clock about this much time passes, whatever a
// statement costs: often enough for a time limit to stop within a
// millisecond or two, seldom enough for the reading to cost nothing.
constexpr int64_t kClockStepNs = 1000000;

std::string LimitMessage(RunLimit limit) {
  switch (limit) {
    case RunLimit::Statements:
      return std::string(kStatementLimitReached) + std::to_string(Budget.run.statements) + " statements";
    case RunLimit::Time: return std::string(kTimeLimitReached) + std::to_string(Budget.run.timeMs) + " ms";
    case RunLimit::Memory: return Budget.memoryMessage;
    case RunLimit::Interrupt: return "Interrupted";
    case RunLimit::None: break;
  }
  return {};
}

// Raises the message of the budget that ended the run; once in the text,
// raising again only keeps the error set. The empty raise first writes what
// the allocator noted.
void RaiseExhausted() {
  RaiseError("");
  std::string message = LimitMessage(static_cast<RunLimit>(Budget.exhausted));
  if (ErrorText.find(message) == std::string::npos) RaiseError(message);
}

bool Exhaust(RunLimit limit) {
  Budget.exhausted = static_cast<int>(limit);
  RaiseExhausted();
  return true;
}

// The allocator's hook (run_budget.h): the error is pending at once.
void MemoryPassed() {
  Budget.exhausted = static_cast<int>(RunLimit::Memory);
  NoteMemoryLimit(Budget.memoryMessage);
}

// Whether the run's time is up; adapts the statements between readings so
// that about kClockStepNs passes between two of them.
bool TimeIsUp(int64_t counted) {
  int64_t now = MonotonicNanoseconds();
  if (now >= Budget.deadline) return true;
  int64_t passed = now - Budget.clockRead;
  Budget.clockRead = now;
  if (counted >= Budget.clockSlice) {
    if (passed < kClockStepNs / 2)
      Budget.clockSlice = std::min(Budget.clockSlice * 2, kSlice);
    else if (passed > kClockStepNs * 2)
      Budget.clockSlice = std::max<int64_t>(Budget.clockSlice / 2, 1);
  }
  return false;
}

// The statements that may run before the next look.
int64_t NextArming() {
  int64_t next = kSlice;
  if (Budget.exhausted) return 1;
  if (Budget.run.statements) next = std::min(next, Budget.run.statements - Budget.statements + 1);
  if (Budget.deadline) next = std::min(next, Budget.clockSlice);
  return std::max<int64_t>(next, 1);
}

bool Look(int64_t counted) {
  if (!Budget.depth) return RaiseInterrupted();  // code run outside a run (tests) has no budget
  if (Budget.exhausted) {
    RaiseExhausted();
    return true;
  }
  if (RaiseInterrupted()) {
    Budget.exhausted = static_cast<int>(RunLimit::Interrupt);
    return true;
  }
  Budget.statements += counted;
  if (Budget.run.statements && Budget.statements > Budget.run.statements) return Exhaust(RunLimit::Statements);
  if (Budget.deadline && (Budget.pauseCut || TimeIsUp(counted))) return Exhaust(RunLimit::Time);
  return false;
}

void StartRun() {
  Budget.run = Budget.set;
  DropInterrupt();
  Budget.statements = 0;
  Budget.exhausted = 0;
  Budget.pauseCut = false;
  Budget.clockSlice = 64;
  Budget.clockRead = MonotonicNanoseconds();
  Budget.deadline = Budget.run.timeMs ? Budget.clockRead + Budget.run.timeMs * 1000000 : 0;
  Budget.memoryPassed = false;
  Budget.onMemoryPassed = MemoryPassed;
  if (Budget.run.memory) {
    std::snprintf(Budget.memoryMessage, sizeof Budget.memoryMessage, "%.*s%lld bytes", int(kMemoryLimitReached.size()),
                  kMemoryLimitReached.data(), static_cast<long long>(Budget.run.memory));
    Budget.memoryLine = Budget.held + Budget.run.memory;
    // Room for the run to stop in, as the reserve gives when memory runs out.
    Budget.memoryCap = Budget.memoryLine + static_cast<int64_t>(kReserveSize);
  }
  RearmBudget(NextArming());
}

void EndRun() {
  // What the last statement left: a pause cut at the deadline, an interrupt.
  if (!ErrorPending) {
    if (Budget.deadline && Budget.pauseCut)
      Exhaust(RunLimit::Time);
    else
      RaiseInterrupted();
  }
  Budget.deadline = 0;
  Budget.exhausted = 0;
  Budget.memoryLine = Budget.memoryCap = INT64_MAX;
  Budget.run = {};
  RearmBudget(kSlice);
}

}  // namespace

void SetStatementLimit(int64_t statements) { Budget.set.statements = std::max<int64_t>(statements, 0); }
void SetTimeLimit(int64_t milliseconds) {
  // Kept where a deadline in nanoseconds cannot overflow (about 292 years).
  Budget.set.timeMs = std::clamp<int64_t>(milliseconds, 0, INT64_MAX / 4000000);
}
void SetMemoryLimit(int64_t bytes) { Budget.set.memory = std::clamp<int64_t>(bytes, 0, INT64_MAX / 4); }

bool RaiseInterrupted() {
  if (!TakeInterrupt()) return false;
  RaiseError("Interrupted");
  return true;
}

bool AttendRun() {
  int64_t counted = RearmBudget(kSlice);
  bool stop = Look(counted);
  RearmBudget(NextArming());
  return stop;
}

RunScope::RunScope() {
  if (Budget.depth++ == 0) StartRun();
}

RunScope::~RunScope() {
  if (--Budget.depth == 0) EndRun();
}

}  // namespace zelmar
