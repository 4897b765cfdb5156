// interrupt.h - Ctrl-C as a request to stop the running statement.
//
// While the handler is installed, SIGINT sets a flag instead of ending the
// process; the evaluator looks at it before every statement and stops the
// run with an error, so the console keeps its session. A second Ctrl-C
// within a second, while the first is still waiting to be seen (code stuck
// where no statement begins), ends the process as Ctrl-C always did. Blocking
// reads and pauses return early on it.
#pragma once
#include <csignal>

namespace zelmar {

// Nonzero from a Ctrl-C until TakeInterrupt sees it.
extern volatile std::sig_atomic_t InterruptRequested;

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
