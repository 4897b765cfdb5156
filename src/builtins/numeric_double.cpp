// numeric_double.cpp - the double class: IEEE double numbers.
#include <cmath>

#include "builtins/numeric_common.h"

namespace zelmar {

namespace {

using T = double;

T Absolute(T x) { return std::fabs(x); }
// Negative zero and NaN are false.
bool NotZero(T x) { return x != 0.0 && !std::isnan(x); }
std::string Text(T x) { return TrimmedFixed(x, 10); }

}  // namespace

void DescribeDouble(TableBuilder& t) {
  DescribeNumber<T>(t, {.abs = Mapped<T, Absolute>,
                        .absInPlace = MappedInPlace<T, Absolute, true>,
                        .truth = Truth<T, NotZero>,
                        .form = Form<T, Text>});
}

}  // namespace zelmar
