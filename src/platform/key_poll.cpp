// key_poll.cpp - key polling through termios and poll.
#include "platform/key_poll.h"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace zelmar {

namespace {
termios savedMode;  // one KeyPolling at a time: the console has one thread
}

KeyPolling::KeyPolling() {
  if (!isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &savedMode) != 0) return;
  termios keys = savedMode;
  keys.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
  keys.c_cc[VMIN] = 0;
  keys.c_cc[VTIME] = 0;
  active_ = tcsetattr(STDIN_FILENO, TCSANOW, &keys) == 0;
}

KeyPolling::~KeyPolling() {
  if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &savedMode);
}

int KeyPolling::Poll() {
  if (!active_) return -2;
  pollfd waiting{STDIN_FILENO, POLLIN, 0};
  if (poll(&waiting, 1, 0) <= 0) return -1;
  if (waiting.revents & (POLLHUP | POLLERR | POLLNVAL) && !(waiting.revents & POLLIN)) return -2;
  unsigned char key;
  ssize_t got = read(STDIN_FILENO, &key, 1);
  if (got == 1) return key;
  return got == 0 ? -2 : -1;
}

}  // namespace zelmar
