// pause.cpp - thread pauses through the standard library's sleep, the bell as BEL.
#include "platform/pause.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/interrupt.h"
#include "platform/run_budget.h"
#include "platform/terminal.h"

namespace zelmar {

// In steps, so that an interrupt ends the pause within a tenth of a second;
// never past the running run's time budget.
void PauseMilliseconds(int32_t milliseconds) {
  using namespace std::chrono;
  const int64_t allowed = CutPauseToTimeBudget(std::max(milliseconds, 0));
  const auto until = steady_clock::now() + std::chrono::milliseconds(allowed);
  while (!InterruptRequested) {
    auto left = duration_cast<std::chrono::milliseconds>(until - steady_clock::now());
    if (left.count() <= 0) return;
    std::this_thread::sleep_for(std::min(left, std::chrono::milliseconds(100)));
  }
}

void SoundBell(int32_t milliseconds) {
  if (StdoutIsTerminal()) TerminalWrite("\a");
  PauseMilliseconds(milliseconds);
}

}  // namespace zelmar
