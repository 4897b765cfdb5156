// interrupt.h - Ctrl-C as a request to stop the running statement.
//
// While the handler is installed, SIGINT sets a flag instead of ending the
// process; the evaluator looks at it before every statement and stops the
// run with an error, so the console keeps its session. A second Ctrl-C
// within a second, while the first is still waiting to be seen (code stuck
// where no statement begins), ends the process as Ctrl-C always did. Blocking
// reads and pauses return early on it. A host's request (ZelmarInterrupt,
// from a signal handler or another thread) is the same request.
#pragma once
#include <atomic>

namespace zelmar {

// Nonzero from a request (a Ctrl-C, a host's) until TakeInterrupt sees it.
// Lock-free, so that a signal handler may set it.
extern std::atomic<int> InterruptRequested;

// Asks the running code to stop at its next statement: sets the flag and
// pokes the statement countdown (run_budget.h). Allocates nothing and takes
// no lock: safe in a signal handler and from any thread.
void RequestInterrupt();
// Drops a request that came while nothing ran (a run starts without one).
void DropInterrupt();

// Installs the handler; the previous one is kept for RemoveInterruptHandler.
// Nesting is counted: only the outermost pair installs and removes.
void InstallInterruptHandler();
void RemoveInterruptHandler();
// Puts the host's handler back if the library's is still installed, and
// forgets every Ctrl-C (a shutdown).
void ResetInterrupts();
// Whether a Ctrl-C is waiting; clears it.
bool TakeInterrupt();
// How many Ctrl-Cs TakeInterrupt has seen: a program tells by it whether a
// run was stopped by one.
int InterruptsTaken();

// Installs the handler for as long as it lives.
class InterruptScope {
 public:
  InterruptScope() { InstallInterruptHandler(); }
  ~InterruptScope() { RemoveInterruptHandler(); }
  InterruptScope(const InterruptScope&) = delete;
  InterruptScope& operator=(const InterruptScope&) = delete;
};

}  // namespace zelmar
