// exports_errors.cpp - the error state for hosts.
#include "api/library_life.h"
#include "core/error.h"
#include "zelmar.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarError(void) {
  StartIfStopped();
  return ErrorPending;
}

// Moved, not copied: the message of a shortage is handed over without memory.
const char* ZelmarErrorMessage_(void) {
  StartIfStopped();
  ResultText = TakeErrorText();
  return ResultText.c_str();
}

int32_t ZelmarRaiseError(const char* message) {
  StartIfStopped();
  RaiseError(message ? message : "");
  return 0;
}
}
