// numeric_common.h - what integer, quad, float and double share: the result-class
// matrices, the in-place forms, comparisons, assignment and the hand-overs.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "builtins/class_support.h"
#include "builtins/native.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/special.h"
#include "platform/heap.h"

namespace zelmar {

// The classes a numeric method tells apart in its argument.
enum class Kind { Integer, Float, Quad, Double, Bool, String, Block, Other };
Kind KindOf(const Value* v);

enum class Arith { Add, Sub, Mul, Div, Pow };
enum class Comparison { Eq, Gr, Le };

// The C type of each class's number, its class group and its conversion.
template <class T> struct Numeric;
template <> struct Numeric<int32_t> {
  static Object* Class() { return Classes.integer; }
  static int32_t From(Value* v) { return ValueI(v); }
};
template <> struct Numeric<int64_t> {
  static Object* Class() { return Classes.quad; }
  static int64_t From(Value* v) { return ValueQ(v); }
};
template <> struct Numeric<float> {
  static Object* Class() { return Classes.floating; }
  static float From(Value* v) { return ValueF(v); }
};
template <> struct Numeric<double> {
  static Object* Class() { return Classes.doubleClass; }
  static double From(Value* v) { return ValueD(v); }
};

// `this` of a method of class `cls` (ThisOf), which must also hold its number
// block unless `needData` is false (_new and _del).
Value* SelfOf(Object* cls, bool needData = true);
template <class T> Value* Self() { return SelfOf(Numeric<T>::Class()); }
template <class T> T& NumberOf(Value* v) { return *static_cast<T*>(v->data); }

// this ⊕ argument by the result-class matrices; any other argument class is
// handed to its _f method. Gives a temporary, or null with an error pending.
Value* Arithmetic(Arith op, Value* self, Value* argument);
// The same stored into this, in this's class; gives the argument.
Value* ArithmeticInPlace(Arith op, Value* self, Value* argument);
// A temporary bool, or the hand-over's result.
Value* Compare(Comparison test, Value* self, Value* argument);
// A temporary string of `unit` repeated `count` times (none for 0 or less)
// followed by `tail`; past 2^31 - 1 characters the result is too large.
Value* PushRepeated(std::string_view unit, int64_t count, std::string_view tail);
// The "%.*f" text without trailing zeros and then without a trailing point.
std::string TrimmedFixed(double x, int decimals);

// Arithmetic in the class's own width: integers wrap, floating numbers follow IEEE.
template <class T> T Negated(T x) {
  if constexpr (std::is_integral_v<T>)
    return static_cast<T>(std::make_unsigned_t<T>(0) - std::make_unsigned_t<T>(x));
  else
    return -x;
}
template <class T> T Plus(T x, int delta) {
  if constexpr (std::is_integral_v<T>)
    return static_cast<T>(std::make_unsigned_t<T>(x) + static_cast<std::make_unsigned_t<T>>(delta));
  else
    return x + static_cast<T>(delta);
}
template <class T> T Incremented(T x) { return Plus(x, 1); }
template <class T> T Decremented(T x) { return Plus(x, -1); }

// ---- The routines every numeric class lists, by the class's C type ----

// A new zeroed number block; scope exactly ScopeBuiltin.
template <class T> Value* New() {
  Value* self = SelfOf(Numeric<T>::Class(), false);
  if (!self) return nullptr;
  if (self->data && !(self->scope & ScopeReference)) FreeNumberBlock(self, sizeof(T));
  self->data = NewNumberBlock(self);
  self->scope = ScopeBuiltin;
  return nullptr;
}

// Releases the block; a record that shares another value's data owns none.
template <class T> Value* Del() {
  Value* self = SelfOf(Numeric<T>::Class(), false);
  if (!self || (self->scope & ScopeReference)) return nullptr;
  FreeNumberBlock(self, sizeof(T));
  self->data = nullptr;
  return nullptr;
}

// The optional initial value, converted to the class.
template <class T> Value* Def() {
  Value* self = Self<T>();
  if (!self) return nullptr;
  if (Value* initial = PopArgument()) {
    T x = Numeric<T>::From(initial);
    NumberOf<T>(self) = x;
  }
  return nullptr;
}

// Assignment from a number, a bool or a text; any other class fills this
// through its _fSet. Gives the argument.
template <class T> Value* Set() {
  Value* self = Self<T>();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  Kind kind = KindOf(source);
  if (kind == Kind::Block || kind == Kind::Other) {
    HandOver(SlotFSet, source);
    return ErrorPending ? nullptr : source;
  }
  T x = Numeric<T>::From(source);
  NumberOf<T>(self) = x;
  return source;
}

// Binary methods give nothing when called without their argument.
template <class T, Arith op> Value* Binary() {
  Value* self = Self<T>();
  Value* argument = self ? PopArgument() : nullptr;
  return argument ? Arithmetic(op, self, argument) : nullptr;
}

template <class T, Arith op> Value* InPlace() {
  Value* self = Self<T>();
  Value* argument = self ? PopArgument() : nullptr;
  return argument ? ArithmeticInPlace(op, self, argument) : nullptr;
}

template <class T, Comparison test> Value* Compared() {
  Value* self = Self<T>();
  Value* argument = self ? PopArgument() : nullptr;
  return argument ? Compare(test, self, argument) : nullptr;
}

// A temporary of the class holding f(number).
template <class T, T (*f)(T)> Value* Mapped() {
  Value* self = Self<T>();
  if (!self) return nullptr;
  Value* result = PushBareValue(Numeric<T>::Class());
  result->data = NewNumberBlock(result);
  result->scope = ScopeBuiltin;
  NumberOf<T>(result) = f(NumberOf<T>(self));
  return result;
}

// The number replaced by f(number); gives this when `giveThis`, else nothing.
template <class T, T (*f)(T), bool giveThis> Value* MappedInPlace() {
  Value* self = Self<T>();
  if (!self) return nullptr;
  NumberOf<T>(self) = f(NumberOf<T>(self));
  return giveThis ? self : nullptr;
}

template <class T, bool (*test)(T)> Value* Truth() {
  Value* self = Self<T>();
  return self ? PushBValue(test(NumberOf<T>(self)) ? 1 : 0) : nullptr;
}

template <class T, std::string (*text)(T)> Value* Form() {
  Value* self = Self<T>();
  return self ? PushSValue(text(NumberOf<T>(self))) : nullptr;
}

// What a number class brings to the table that the four share.
struct NumberMethods {
  NativeRoutine abs = nullptr, absInPlace = nullptr;
  NativeRoutine character = nullptr;  // "char": integer only
  NativeRoutine truth = nullptr, form = nullptr;
  NativeRoutine add = nullptr, mul = nullptr;  // where strings or blocks take part
};

// The table of a number class, in the classes' common order.
template <class T> void DescribeNumber(TableBuilder& t, const NumberMethods& own) {
  t.Function("abs", own.abs).Function("abs!", own.absInPlace);
  if (own.character) t.Function("char", own.character);
  t.Function("_new", New<T>)
      .Function("_def", Def<T>)
      .Function("_del", Del<T>)
      .Function("_true?", own.truth)
      .Function("_set", Set<T>)
      .Function("_add", own.add ? own.add : Binary<T, Arith::Add>)
      .Function("_sub", Binary<T, Arith::Sub>)
      .Function("_neg", Mapped<T, Negated<T>>, {"negative"})
      .Function("_mul", own.mul ? own.mul : Binary<T, Arith::Mul>)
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
      .Function("_form", own.form);
}

}  // namespace zelmar
