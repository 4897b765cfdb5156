// interrupt.cpp - the interrupt request, and SIGINT through sigaction
// (without SA_RESTART, so that a blocking read returns with EINTR) making it.
#include "platform/interrupt.h"

#include <signal.h>
#include <time.h>

#include <csignal>

#include "platform/run_budget.h"

namespace zelmar {

std::atomic<int> InterruptRequested{0};
static_assert(std::atomic<int>::is_always_lock_free);

namespace {

int installs = 0;
int taken = 0;
struct sigaction previous;
// When the waiting Ctrl-C came, in monotonic seconds.
volatile std::sig_atomic_t requestedAt = 0;

long long MonotonicMilliseconds() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);  // async-signal-safe
  return static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void OnInterrupt(int) {
  auto now = static_cast<std::sig_atomic_t>(MonotonicMilliseconds() & 0x3FFFFFFF);
  if (InterruptRequested && now - requestedAt < 1000 && now >= requestedAt) {
    // Nothing looked at the first one: end the process the usual way.
    signal(SIGINT, SIG_DFL);
    raise(SIGINT);
    return;
  }
  requestedAt = now;
  RequestInterrupt();
}

}  // namespace

void InstallInterruptHandler() {
  if (installs++ > 0) return;
  struct sigaction mine {};
  mine.sa_handler = OnInterrupt;
  sigemptyset(&mine.sa_mask);
  mine.sa_flags = 0;
  sigaction(SIGINT, &mine, &previous);
}

void RemoveInterruptHandler() {
  if (installs == 0 || --installs > 0) return;
  sigaction(SIGINT, &previous, nullptr);
  InterruptRequested = 0;
}

void ResetInterrupts() {
  if (installs > 0) sigaction(SIGINT, &previous, nullptr);
  installs = 0;
  taken = 0;
  InterruptRequested = 0;
  requestedAt = 0;
}

bool TakeInterrupt() {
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
