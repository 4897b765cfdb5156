// console_state.h - what the console's output and input halves share.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

struct ConsoleState {
  bool open = false;
  int front = 7;  // the default colours
  int back = 0;
  std::string* sink = nullptr;  // tests: replaces stdout
  bool sinkIsTerminal = false;
  std::string* input = nullptr;  // tests: replaces stdin
  bool inputEnded = false;
  // The last read was ended by Ctrl-C (not the end of input); inputEnded
  // is false then.
  bool interrupted = false;
  // ConsoleReadCode's last statement was dropped by Ctrl-C after its first line.
  bool abandoned = false;
  std::string lineSoFar;  // bytes written since the last line end
};

extern ConsoleState TheConsole;

// Whether output takes escape sequences (stdout, or the test sink, is a terminal).
bool ConsoleStyled();
// Writes bytes as they are to stdout or the test sink, keeping lineSoFar.
void ConsolePut(std::string_view bytes);

}  // namespace zelmar
