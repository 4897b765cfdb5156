// argument_pops.h - popping optional arguments into native numbers and texts.
#pragma once
#include <cstdint>
#include <string>

#include "builtins/native.h"
#include "core/conversions.h"
#include "core/error.h"

namespace zelmar {

// Each takes the first argument converted (ValueS, ValueI, ValueF); an empty
// queue leaves the target as it was, so it keeps its default. False when the
// conversion failed (the error is pending).
inline bool PopText(std::string& text) {
  if (Value* v = PopArgument()) text = ValueS(v);
  return !ErrorPending;
}

inline bool PopInteger(int32_t& number) {
  if (Value* v = PopArgument()) number = ValueI(v);
  return !ErrorPending;
}

inline bool PopSingle(float& number) {
  if (Value* v = PopArgument()) number = ValueF(v);
  return !ErrorPending;
}

}  // namespace zelmar
