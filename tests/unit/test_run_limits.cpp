// Unit tests of the run budgets: the countdown's count survives pokes, the
// library's blocks and containers count their bytes both ways, the memory
// budget raises its error where an allocation passes the line and refuses
// one past the cap, and a pause is cut at the deadline.
#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/run_limits.h"
#include "platform/heap.h"
#include "platform/run_budget.h"

using namespace zelmar;

namespace {

// Keeps the compiler from leaving out an allocation the test only counts.
void Escape(const void* p) { asm volatile("" : : "g"(p) : "memory"); }

TEST(RunBudget, PokesLeaveTheStatementCountAlone) {
  RearmBudget(100);
  for (int i = 0; i < 10; ++i) EXPECT_FALSE(StatementTick());
  PokeBudget();
  EXPECT_TRUE(StatementTick());
  PokeBudget();
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(StatementTick());
  EXPECT_EQ(RearmBudget(kSlice), 15);
  EXPECT_EQ(RearmBudget(kSlice), 0);
}

TEST(RunBudget, CountdownRunsOutAtItsArming) {
  RearmBudget(3);
  EXPECT_FALSE(StatementTick());
  EXPECT_FALSE(StatementTick());
  EXPECT_TRUE(StatementTick());
  EXPECT_EQ(RearmBudget(kSlice), 3);
}

TEST(RunBudget, BlocksAndContainersCountBothWays) {
  const int64_t before = Budget.held;
  {
    std::vector<char> bytes(1 << 20);
    std::string text(300000, 'x');
    Escape(bytes.data());
    Escape(text.data());
    EXPECT_GE(Budget.held - before, (1 << 20) + 300000);
  }
  EXPECT_EQ(Budget.held, before);
  char* copy = CopyText(std::string(100000, 'y').c_str());
  void* large = HeapAlloc(5000);
  EXPECT_GE(Budget.held - before, 105000);
  FreeText(copy);
  HeapFree(large, 5000);
  EXPECT_EQ(Budget.held, before);
}

TEST(RunBudget, MemoryPastTheLineIsAnErrorAndPastTheCapRefused) {
  ASSERT_FALSE(ErrorPending);
  SetMemoryLimit(1 << 20);
  {
    RunScope run;
    std::vector<char> within(1 << 19);
    Escape(within.data());
    EXPECT_FALSE(ErrorPending);
    std::vector<char> past(1 << 20);
    Escape(past.data());
    EXPECT_TRUE(ErrorPending);
    const int64_t held = Budget.held;
    EXPECT_THROW(std::vector<char>(64 << 20), std::bad_alloc);
    EXPECT_THROW(NewTextBlock(std::size_t(64) << 20), std::bad_alloc);
    EXPECT_EQ(Budget.held, held);
  }
  SetMemoryLimit(0);
  EXPECT_EQ(TakeErrorText(), "Memory limit reached: 1048576 bytes");
  // The next run has its budget anew, and without a limit none.
  RunScope next;
  std::vector<char> large(64 << 20);
  Escape(large.data());
  EXPECT_FALSE(ErrorPending);
}

TEST(RunBudget, PauseIsCutAtTheDeadline) {
  EXPECT_EQ(CutPauseToTimeBudget(70000), 70000);  // no run, no deadline
  EXPECT_EQ(TimeBudgetLeft(), -1);
  SetTimeLimit(50);
  {
    RunScope run;
    EXPECT_LE(TimeBudgetLeft(), 50);
    EXPECT_GE(TimeBudgetLeft(), 0);
    EXPECT_EQ(CutPauseToTimeBudget(10), 10);
    EXPECT_FALSE(Budget.pauseCut);
    EXPECT_LE(CutPauseToTimeBudget(70000), 50);
    EXPECT_TRUE(Budget.pauseCut);
  }
  SetTimeLimit(0);
  // The run that ended after the cut pause ends with the time-limit error.
  EXPECT_EQ(TakeErrorText(), "Time limit reached: 50 ms");
}

}  // namespace
