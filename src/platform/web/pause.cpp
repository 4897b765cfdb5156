// pause.cpp - pauses in a browser: the page's own wait (a worker blocks on
// its stop flag, so Stop ends the pause at once), else a wait on the clock
// in steps that look at the interrupt; the bell is silent.
#include "platform/pause.h"

#include <emscripten.h>

#include <algorithm>

#include "platform/interrupt.h"
#include "platform/run_budget.h"
#include "platform/web/page.h"

namespace zelmar {

void PauseMilliseconds(int32_t milliseconds) {
  const int64_t allowed = CutPauseToTimeBudget(std::max(milliseconds, 0));
  if (allowed <= 0 || InterruptRequested) return;
  bool waited = false;
  if (page::Pause(static_cast<int32_t>(allowed), &waited)) RequestInterrupt();
  if (waited) return;
  const double until = emscripten_get_now() + static_cast<double>(allowed);
  while (!InterruptRequested && emscripten_get_now() < until) {
    if (page::StopAsked()) RequestInterrupt();
  }
}

void SoundBell(int32_t milliseconds) { PauseMilliseconds(milliseconds); }

}  // namespace zelmar
