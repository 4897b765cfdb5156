// call_depth.cpp - the count of the calls open.
#include "core/call_depth.h"

namespace zelmar {

int32_t OpenCalls = 0;

}  // namespace zelmar
