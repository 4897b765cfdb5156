// pause.cpp - thread pauses through the standard library's sleep, the bell as BEL.
#include "platform/pause.h"

#include <chrono>
#include <thread>

#include "platform/terminal.h"

namespace zelmar {

void PauseMilliseconds(int32_t milliseconds) {
  if (milliseconds <= 0) return;
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SoundBell(int32_t milliseconds) {
  if (StdoutIsTerminal()) TerminalWrite("\a");
  PauseMilliseconds(milliseconds);
}

}  // namespace zelmar
