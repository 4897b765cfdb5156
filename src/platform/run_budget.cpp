// run_budget.cpp - the budgets' record, the clock, and the count of allocated bytes.
#include "platform/run_budget.h"

#include <malloc.h>
#include <time.h>

#include <algorithm>

namespace zelmar {

RunBudget Budget;

int64_t RearmBudget(int64_t next) {
  int64_t left = Budget.countdown.load(std::memory_order_relaxed);
  // Pokes are taken off: what stays is the statements' own count.
  while (left < -kPoke / 2) left += kPoke;
  int64_t counted = Budget.armed - left;
  Budget.armed = next;
  Budget.countdown.store(next, std::memory_order_relaxed);
  return counted;
}

int64_t MonotonicNanoseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

int64_t TimeBudgetLeft() {
  if (!Budget.deadline) return -1;
  return std::max<int64_t>(0, (Budget.deadline - MonotonicNanoseconds()) / 1000000);
}

int64_t CutPauseToTimeBudget(int64_t milliseconds) {
  int64_t left = TimeBudgetLeft();
  if (left < 0 || milliseconds <= 0 || milliseconds < left) return milliseconds;
  Budget.pauseCut = true;
  PokeBudget();
  return left;
}

// The line is passed: the hook raises the error once a run; past the cap the
// block is refused.
static bool Passed(int64_t bytes) {
  if (!Budget.memoryPassed) {
    Budget.memoryPassed = true;
    PokeBudget();
    if (Budget.onMemoryPassed) Budget.onMemoryPassed();
  }
  if (Budget.held <= Budget.memoryCap) return true;
  Budget.held -= bytes;
  return false;
}

static bool Count(int64_t bytes) {
  Budget.held += bytes;
  return Budget.held <= Budget.memoryLine || Passed(bytes);
}

bool CountAllocated(void* block) { return !block || Count(static_cast<int64_t>(malloc_usable_size(block))); }

void CountFreed(void* block) {
  if (block) Budget.held -= static_cast<int64_t>(malloc_usable_size(block));
}

bool CountMapped(std::size_t bytes) { return Count(static_cast<int64_t>(bytes)); }

}  // namespace zelmar
