// key_poll.cpp - key polling through termios and poll.
#include "platform/key_poll.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

namespace zelmar {

namespace {

// One KeyPolling at a time: the console has one thread.
termios savedMode;
termios keyMode;

// Ctrl-C arrives as a byte in key mode (signals are off, so that an
// interrupt cannot end the process with the terminal left without echo);
// it interrupts as it does elsewhere, with the terminal's mode restored.
void Interrupt() {
  tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
  raise(SIGINT);
  tcsetattr(STDIN_FILENO, TCSANOW, &keyMode);  // the host handled it
}

}  // namespace

KeyPolling::KeyPolling() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedMode) != 0) return;
  keyMode = savedMode;
  keyMode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO | ISIG));
  keyMode.c_cc[VMIN] = 0;
  keyMode.c_cc[VTIME] = 0;
  active_ = tcsetattr(STDIN_FILENO, TCSANOW, &keyMode) == 0;
}

KeyPolling::~KeyPolling() {
  if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
}

int KeyPolling::Poll() {
  if (!active_) return -2;
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  if (poll(&waiting, 1, 0) <= 0) return -1;
  if (!(waiting.revents & POLLIN)) return -2;  // hung up or closed
  unsigned char key;
  const ssize_t got = read(STDIN_FILENO, &key, 1);
  if (got == 0) return -2;
  if (got < 0) return -1;
  if ((savedMode.c_lflag & ISIG) && key == savedMode.c_cc[VINTR]) {
    Interrupt();
    return -1;
  }
  return key;
}

}  // namespace zelmar
