// interrupt.cpp - the interrupt request in a browser. There is no Ctrl-C;
// the page's Stop is the same request as a host's ZelmarInterrupt. The page
// runs the module in a worker whose memory it does not share, so it can not
// call in while a run goes on: it raises a flag of its own, which is read
// wherever the library reads its request when the countdown has run out
// (at least every kSlice statements) and in pauses.
#include "platform/interrupt.h"

#include "platform/run_budget.h"
#include "platform/web/page.h"

namespace zelmar {

std::atomic<int> InterruptRequested{0};

namespace {

int installs = 0;
int taken = 0;

}  // namespace

// Nothing to install; the outermost removal forgets a request, as with Ctrl-C.
void InstallInterruptHandler() { ++installs; }

void RemoveInterruptHandler() {
  if (installs == 0 || --installs > 0) return;
  InterruptRequested = 0;
}

void ResetInterrupts() {
  installs = 0;
  taken = 0;
  InterruptRequested = 0;
}

bool TakeInterrupt() {
  if (page::StopAsked()) InterruptRequested.store(1);
  if (!InterruptRequested) return false;
  InterruptRequested = 0;
  ++taken;
  return true;
}

int InterruptsTaken() { return taken; }

void RequestInterrupt() {
  InterruptRequested.store(1);
  PokeBudget();
}

void DropInterrupt() { InterruptRequested.store(0); }

}  // namespace zelmar
