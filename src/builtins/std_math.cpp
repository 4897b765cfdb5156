// std_math.cpp - std's math group: trigonometry, sign, greatest common
// divisor, least common multiple and random numbers.
#include <cmath>
#include <cstdint>
#include <utility>

#include "builtins/argument_pops.h"
#include "builtins/std_console_system_math.h"
#include "core/compat.h"
#include "core/list.h"
#include "platform/random.h"

namespace zelmar {

namespace {

constexpr int32_t kRandomMaximum = 1000000;

// The first argument as a single; false without one or when it fails to convert.
bool SingleArgument(float& x) { return ArgumentCount() >= 1 && PopSingle(x); }

// The remainder of truncating division (its sign follows a). b is not 0;
// b = -1 gives 0, where the processor would fault on the most negative a.
int32_t Remainder(int32_t a, int32_t b) { return b == -1 ? 0 : a % b; }

// Truncating division, b not 0; the most negative a divided by -1 wraps to
// itself instead of faulting.
int32_t Quotient(int32_t a, int32_t b) {
  if (b == -1) return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
  return a / b;
}

// The remainder loop: the last divisor before the remainder becomes 0, so
// the sign of the result follows the chain (ggt(4, -6) is -2). A divisor of
// 0 ends the chain at once: ggt(a, 0) is a.
int32_t Ggt(int32_t a, int32_t b) {
  while (b != 0) {
    int32_t r = Remainder(a, b);
    a = b;
    b = r;
  }
  return a;
}

// (a * b) / ggt(a, b), the product wrapped to 32 bits; kgv(0, 0) is 0.
int32_t Kgv(int32_t a, int32_t b) {
  int32_t divisor = Ggt(a, b);
  if (divisor == 0) return 0;
  auto product = static_cast<int32_t>(static_cast<int64_t>(a) * b);
  return Quotient(product, divisor);
}

// A uniform integer between the bounds, both included, whichever is larger.
int32_t RandomBetween(int32_t low, int32_t high) {
  if (high < low) std::swap(low, high);
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
  uint32_t offset;
  if (span > UINT32_MAX) {  // the whole 32-bit range: two uniform halves
    offset = (RandomBelow(1u << 16) << 16) | RandomBelow(1u << 16);
  } else {
    offset = RandomBelow(static_cast<uint32_t>(span));
  }
  return static_cast<int32_t>(static_cast<uint32_t>(low) + offset);
}

// Taken in double and rounded to the single result.
Value* Trigonometric(double (*f)(double)) {
  float x = 0;
  if (!SingleArgument(x)) return nullptr;
  return PushFValue(static_cast<float>(f(x)));
}

// Both integers, or false when either is missing or fails to convert.
bool TwoIntegers(int32_t& a, int32_t& b) { return ArgumentCount() >= 2 && PopInteger(a) && PopInteger(b); }

}  // namespace

Value* MathSin() {
  return Trigonometric([](double x) { return std::sin(x); });
}
Value* MathCos() {
  return Trigonometric([](double x) { return std::cos(x); });
}
Value* MathTan() {
  return Trigonometric([](double x) { return std::tan(x); });
}

// -1 below 0.0, 0 only for the bit pattern of +0.0 (so -0.0 and NaN give 1).
Value* MathSgn() {
  float x = 0;
  if (!SingleArgument(x)) return nullptr;
  if (x < 0.0f) return PushIValue(-1);
  return PushIValue(BitCast<uint32_t>(x) == 0 ? 0 : 1);
}

Value* MathGgt() {
  int32_t a = 0, b = 0;
  return TwoIntegers(a, b) ? PushIValue(Ggt(a, b)) : nullptr;
}

Value* MathKgv() {
  int32_t a = 0, b = 0;
  return TwoIntegers(a, b) ? PushIValue(Kgv(a, b)) : nullptr;
}

// A queue gives one of its own items (nothing when it is empty); other
// bounds are taken in either order.
Value* MathRandom() {
  int32_t low = 0, high = kRandomMaximum;
  switch (ArgumentCount()) {
    case 0: break;
    case 1: {
      Value* v = PopArgument();
      if (v->cls == Classes.queue) {
        auto* items = static_cast<List*>(v->data);
        Item* item = items ? RandomItem(items) : nullptr;
        return item ? static_cast<Value*>(item->data) : nullptr;
      }
      high = ValueI(v);
      if (ErrorPending) return nullptr;
      break;
    }
    case 2:
      if (!PopInteger(low) || !PopInteger(high)) return nullptr;
      break;
    default: return nullptr;
  }
  return PushIValue(RandomBetween(low, high));
}

}  // namespace zelmar
