// exports_limits.cpp - the budgets a host sets for its runs, and the interrupt request.
#include "core/call_depth.h"
#include "core/run_limits.h"
#include "platform/interrupt.h"
#include "zelmar.h"

using namespace zelmar;

extern "C" {

void ZelmarSetStatementLimit(int64_t statements) { SetStatementLimit(statements); }

void ZelmarSetTimeLimit(int64_t milliseconds) { SetTimeLimit(milliseconds); }

void ZelmarSetMemoryLimit(int64_t bytes) { SetMemoryLimit(bytes); }

void ZelmarSetCallLimit(int32_t calls) { SetCallLimit(calls); }

void ZelmarInterrupt(void) { RequestInterrupt(); }
}
