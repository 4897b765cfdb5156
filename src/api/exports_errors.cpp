// exports_errors.cpp - the error state for hosts.
#include "zelmar.h"

#include "core/error.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarError(void) { return ErrorPending; }

const char* ZelmarErrorMessage_(void) { return SetResultText(TakeErrorText()); }

int32_t ZelmarRaiseError(const char* message) {
  RaiseError(message ? message : "");
  return 0;
}

}
