// call_depth.cpp - the count of the calls open and its limit.
#include "core/call_depth.h"

#include <string>

namespace zelmar {

int32_t OpenCalls = 0;
int32_t CallLimit = kCallLimit;

void SetCallLimit(int32_t calls) { CallLimit = calls > 0 ? calls : kCallLimit; }

bool RaiseTooManyCalls() {
  RaiseError("Recursion too deep: more than " + std::to_string(CallLimit) + " calls open at once");
  return true;
}

}  // namespace zelmar
