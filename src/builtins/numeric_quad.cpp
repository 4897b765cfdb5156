// numeric_quad.cpp - the quad class: signed 64-bit numbers.
#include "builtins/numeric_common.h"

namespace zelmar {

namespace {

using T = int64_t;

// Negation in 64-bit arithmetic: the most negative quad stays itself.
T Absolute(T x) { return x < 0 ? Negated(x) : x; }
bool NotZero(T x) { return x != 0; }
std::string Decimal(T x) { return std::to_string(x); }
int32_t Low32(T x) { return static_cast<int32_t>(static_cast<uint32_t>(x)); }

// A text gives as many spaces as the low 32 bits say, then the text.
Value* Add() {
  Value* self = Self<T>();
  Value* argument = self ? PopArgument() : nullptr;
  if (!argument) return nullptr;
  if (KindOf(argument) == Kind::String) return PushRepeated(" ", Low32(NumberOf<T>(self)), StringText(argument));
  return Arithmetic(Arith::Add, self, argument);
}

// A text is repeated as many times as the low 32 bits say.
Value* Multiply() {
  Value* self = Self<T>();
  Value* argument = self ? PopArgument() : nullptr;
  if (!argument) return nullptr;
  if (KindOf(argument) == Kind::String) return PushRepeated(StringText(argument), Low32(NumberOf<T>(self)), {});
  return Arithmetic(Arith::Mul, self, argument);
}

}  // namespace

void DescribeQuad(TableBuilder& t) {
  DescribeNumber<T>(t, {.abs = Mapped<T, Absolute>,
                        .absInPlace = MappedInPlace<T, Absolute, true>,
                        .truth = Truth<T, NotZero>,
                        .form = Form<T, Decimal>,
                        .add = Add,
                        .mul = Multiply});
}

}  // namespace zelmar
