// error.cpp - RaiseError and the error state.
#include "core/error.h"

namespace zelmar {

int ErrorPending = 0;
std::string ErrorText;
std::string ResultText;

void RaiseError(std::string_view message) {
  ErrorPending = 1;
  if (message.empty()) return;
  if (!ErrorText.empty()) ErrorText += "\r\n";
  ErrorText += message;
}

void RaiseTooLarge() { RaiseError("Out of memory: the result is too large."); }

std::string TakeErrorText() {
  ErrorPending = 0;
  std::string text;
  text.swap(ErrorText);
  return text;
}

const char* SetResultText(std::string_view text) {
  ResultText.assign(text.data(), text.size());
  return ResultText.c_str();
}

}  // namespace zelmar
