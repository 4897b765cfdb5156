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
  t.Function("abs", Mapped<T, Absolute>)
      .Function("abs!", MappedInPlace<T, Absolute, true>)
      .Function("_new", New<T>)
      .Function("_def", Def<T>)
      .Function("_del", Del<T>)
      .Function("_true?", Truth<T, AnyBit>)
      .Function("_set", Set<T>)
      .Function("_add", Binary<T, Arith::Add>)
      .Function("_sub", Binary<T, Arith::Sub>)
      .Function("_neg", Mapped<T, Negated<T>>, {"negative"})
      .Function("_mul", Binary<T, Arith::Mul>)
      .Function("_div", Binary<T, Arith::Div>)
      .Function("_pow", Binary<T, Arith::Pow>)
      .Function("_add!", InPlace<T, Arith::Add>)
      .Function("_sub!", InPlace<T, Arith::Sub>)
      .Function("_mul!", InPlace<T, Arith::Mul>)
      .Function("_div!", InPlace<T, Arith::Div>)
      .Function("_eq", Compared<T, Comparison::Eq>)
      .Function("_le", Compared<T, Comparison::Le>)
      .Function("_gr", Compared<T, Comparison::Gr>)
      .Function("_inc", MappedInPlace<T, Incremented<T>, false>)
      .Function("_dec", MappedInPlace<T, Decremented<T>, false>)
      .Function("_form", Form<T, Text>);
}

}  // namespace zelmar
