// controls.h - the control statements: if, while, repeat, for, switch, break,
// return, end and output.
#pragma once
#include <cstdint>

#include "core/value.h"

namespace zelmar {

// Runs the control keyword just read, with the value so far; gives the
// statement's value or null with an error pending.
Value* RunControl(int32_t keyword, Value* v);

}  // namespace zelmar
