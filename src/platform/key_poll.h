// key_poll.h - single keys from a terminal stdin without blocking.
#pragma once

namespace zelmar {

// While it lives, a terminal stdin delivers keys one by one and echoes none
// of them (non-canonical mode); its destructor restores the former mode.
// Does nothing when stdin is not a terminal.
class KeyPolling {
 public:
  KeyPolling();
  ~KeyPolling();
  KeyPolling(const KeyPolling&) = delete;
  KeyPolling& operator=(const KeyPolling&) = delete;

  // The byte of a key waiting, taken from the input; -1 when none is waiting,
  // -2 when stdin is not a terminal in key mode or has been closed. Never blocks.
  int Poll();

 private:
  bool active_ = false;
};

}  // namespace zelmar
