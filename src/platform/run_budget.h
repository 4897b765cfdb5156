// run_budget.h - the state of a run's budgets: statements, time, memory, and the poke.
//
// The evaluator pays one countdown a statement (StatementTick): while it stays
// above 0 nothing else is looked at. Whatever needs a look (a budget about to
// run out, the clock to be read, an interrupt, memory past the budget) makes
// it reach 0, and the cold code above (core/run_limits.h) takes over. Pokes
// from a signal handler or another thread subtract kPoke, a lock-free atomic
// step that no allocation or lock needs; the evaluator's own store may
// overwrite one, and then the countdown runs out by itself within kSlice
// statements, where the request flag itself is read.
//
// The library's allocations (heap.cpp, counted_new.cpp) are counted here in
// bytes as the system's allocator gives them (malloc_usable_size), so that a
// block counts the same wherever it is freed.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace zelmar {

// Every budget of the library in one record.
struct RunBudget {
  // Statements that may still start before the cold path is called.
  std::atomic<int64_t> countdown{1};
  // What the countdown was last set to: the statements since are armed - countdown.
  int64_t armed = 1;

  // A set of limits; 0 is none.
  struct Limits {
    int64_t statements = 0;  // statements a run may start
    int64_t timeMs = 0;      // wall-clock milliseconds a run may take
    int64_t memory = 0;      // bytes a run may hold more than at its start
  };
  // The host's limits, taken by the next run that starts.
  Limits set;
  // The limits the running run took at its start: a change meanwhile is for
  // the next run.
  Limits run;
  // The memory budget's message, written when the run starts: the allocator
  // that passes the line may allocate nothing to say so.
  char memoryMessage[80] = {};

  // How many top-level runs are open (nested ones share the outermost's budget).
  int depth = 0;
  // Statements the running run has started.
  int64_t statements = 0;
  // The monotonic time (ns) at which the run's time is up; 0: no time limit.
  int64_t deadline = 0;
  // Statements between two readings of the clock, adapted to their speed.
  int64_t clockSlice = 64;
  // When the clock was last read (ns), for adapting clockSlice.
  int64_t clockRead = 0;
  // Set when a pause was cut short at the deadline: the run's time is up even
  // if no statement comes after the pause.
  bool pauseCut = false;
  // Which budget ended the run (RunLimit): it ends every statement after, so
  // that code run with the error set aside (a _del) stops too.
  int exhausted = 0;

  // Bytes the library holds from the system's allocator now.
  int64_t held = 0;
  // Held bytes above which the run has passed its memory budget.
  int64_t memoryLine = INT64_MAX;
  // Held bytes above which an allocation is refused as memory running out
  // (the line plus room for the run to stop in).
  int64_t memoryCap = INT64_MAX;
  // Set once the line is passed in a run; the hook has been told.
  bool memoryPassed = false;
  // Told (once a run) when the line is passed; set by the layer that raises errors.
  void (*onMemoryPassed)() = nullptr;
};

extern RunBudget Budget;

// The most statements between two looks when no budget asks for fewer.
constexpr int64_t kSlice = int64_t(1) << 16;
// What one poke subtracts from the countdown; the cold path adds it back.
constexpr int64_t kPoke = int64_t(1) << 40;

// Counts a statement; true when the cold path must look.
inline bool StatementTick() {
  int64_t left = Budget.countdown.load(std::memory_order_relaxed) - 1;
  Budget.countdown.store(left, std::memory_order_relaxed);
  return left <= 0;
}

// Makes the next statement look. Safe in a signal handler and from any thread.
inline void PokeBudget() { Budget.countdown.fetch_sub(kPoke, std::memory_order_relaxed); }

// Sets the countdown anew; gives the statements counted since the last arming.
int64_t RearmBudget(int64_t next);

// The monotonic clock in nanoseconds.
int64_t MonotonicNanoseconds();

// The milliseconds the running run has left of its time budget (0 when it
// is up), or -1 when it has none. Changes nothing.
int64_t TimeBudgetLeft();

// The milliseconds a pause of `milliseconds` may take within the running
// run's time budget: the pause itself when no deadline is set or it ends
// before it; otherwise what is left (0 when the time is up), and pauseCut is
// set so the run ends with the time-limit error.
int64_t CutPauseToTimeBudget(int64_t milliseconds);

// Counts a block the system's allocator gave (`block` may be null: nothing
// counted). Past the memory cap the block is not counted and false is given:
// the caller frees it and fails as when memory runs out.
bool CountAllocated(void* block);
// Uncounts a block before it goes back to the system's allocator.
void CountFreed(void* block);
// Counts bytes that do not come from malloc (the pools' mapped arenas).
bool CountMapped(std::size_t bytes);

}  // namespace zelmar
