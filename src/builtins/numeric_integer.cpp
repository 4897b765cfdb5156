// numeric_integer.cpp - the integer class: signed 32-bit numbers.
#include <cmath>

#include "builtins/numeric_common.h"

namespace zelmar {

namespace {

using T = int32_t;

// The processor's floating absolute value rounded back: the most negative
// integer has no positive counterpart and stays itself.
T Absolute(T x) { return RoundToInt32(std::fabs(static_cast<long double>(x))); }
bool NotZero(T x) { return x != 0; }
std::string Decimal(T x) { return std::to_string(x); }

// A text of one character, the low 8 bits of the number; code 0 gives "".
Value* Char() {
  Value* self = Self<T>();
  if (!self) return nullptr;
  char c = static_cast<char>(NumberOf<T>(self) & 0xFF);
  return PushSValue(c ? std::string_view(&c, 1) : std::string_view());
}

// Besides numbers, an integer repeats a text, and a block's statements (the
// block class does the repeating).
Value* Multiply() {
  Value* self = Self<T>();
  Value* argument = self ? PopArgument() : nullptr;
  if (!argument) return nullptr;
  switch (KindOf(argument)) {
    case Kind::String: return PushRepeated(StringText(argument), NumberOf<T>(self), {});
    case Kind::Block: return CallSpecial(Classes.block, SlotMul, ListOf1(self), argument, true, true);
    default: return Arithmetic(Arith::Mul, self, argument);
  }
}

}  // namespace

void DescribeInteger(TableBuilder& t) {
  DescribeNumber<T>(t, {.abs = Mapped<T, Absolute>,
                        .absInPlace = MappedInPlace<T, Absolute, true>,
                        .character = Char,
                        .truth = Truth<T, NotZero>,
                        .form = Form<T, Decimal>,
                        .mul = Multiply});
}

}  // namespace zelmar
