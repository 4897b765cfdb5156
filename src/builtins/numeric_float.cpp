// numeric_float.cpp - the float class: IEEE single numbers.
#include <cmath>
#include <cstring>

#include "builtins/numeric_common.h"

namespace zelmar {

namespace {

using T = float;

T Absolute(T x) { return std::fabs(x); }
// True when any bit is set: negative zero and NaN are true.
bool AnyBit(T x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits != 0;
}
std::string Text(T x) { return TrimmedFixed(x, 6); }

}  // namespace

void DescribeFloat(TableBuilder& t) {
  DescribeNumber<T>(t, {.abs = Mapped<T, Absolute>,
                        .absInPlace = MappedInPlace<T, Absolute, true>,
                        .truth = Truth<T, AnyBit>,
                        .form = Form<T, Text>});
}

}  // namespace zelmar
