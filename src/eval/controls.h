// controls.h - the control statements: if, while, repeat, for, switch, break,
// return, end and output.
#pragma once
#include <cstdint>

#include "core/value.h"

namespace zelmar {

// Runs the control keyword just read, with the value so far; gives the
// statement's value or null with an error pending.
Value* RunControl(int32_t keyword, Value* v);
// Reads a control's bracketed operand: a Paren gives its first expression, a
// Curly the value of running it as a block. Null with an error pending.
Value* ControlOperand();
// The truth of the next control operand: 1, 0, or -1 with an error pending.
int Condition();

}  // namespace zelmar
