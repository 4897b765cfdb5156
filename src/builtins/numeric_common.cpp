// numeric_common.cpp - operands, the result-class matrices, comparisons and hand-overs
// of the numeric classes.
#include "builtins/numeric_common.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <type_traits>

#include "core/fast_paths.h"
#include "core/object.h"

namespace zelmar {

namespace {

// A numeric operand: integers (bool included) exactly in 64 bits, floating
// numbers as stored.
struct Operand {
  Kind kind;
  bool integral;
  int64_t i;
  long double x;
};

// A result before it is stored: its class by the matrices, and the number.
struct Outcome {
  Kind cls;
  bool integral;
  int64_t i;
  long double x;
};

template <class T> T Stored(const Value* v) {
  T x{};
  if (v->data) std::memcpy(&x, v->data, sizeof(T));
  return x;
}

Operand Read(const Value* v) {
  switch (KindOf(v)) {
    case Kind::Quad: return {Kind::Quad, true, Stored<int64_t>(v), 0};
    case Kind::Float: return {Kind::Float, false, 0, Stored<float>(v)};
    case Kind::Double: return {Kind::Double, false, 0, Stored<double>(v)};
    default: return {Kind::Integer, true, Stored<int32_t>(v), 0};  // integer, bool
  }
}

long double Extended(const Operand& o) { return o.integral ? static_cast<long double>(o.i) : o.x; }

bool IsNumber(Kind k) { return k == Kind::Integer || k == Kind::Float || k == Kind::Quad || k == Kind::Double; }

// Which argument classes a method computes itself: every number and bool, but
// plain "/" and "**" hand a bool over.
bool Accepts(Arith op, Kind argument, bool inPlace) {
  if (IsNumber(argument)) return true;
  return argument == Kind::Bool && (inPlace || (op != Arith::Div && op != Arith::Pow));
}

// The result class: double over quad over float over integer, whichever side.
int Rank(Kind k) {
  switch (k) {
    case Kind::Float: return 1;
    case Kind::Quad: return 2;
    case Kind::Double: return 3;
    default: return 0;
  }
}
Kind ResultClass(Kind a, Kind b) {
  static constexpr Kind kByRank[] = {Kind::Integer, Kind::Float, Kind::Quad, Kind::Double};
  return kByRank[std::max(Rank(a), Rank(b))];
}

// Integer arithmetic in 64 bits; `narrow` results are cut to 32 bits, so both
// widths wrap. Division truncates; the two divisions the processor cannot do are errors.
bool IntegerOp(Arith op, int64_t a, int64_t b, bool narrow, int64_t& out) {
  uint64_t ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b), r = 0;
  switch (op) {
    case Arith::Add: r = ua + ub; break;
    case Arith::Sub: r = ua - ub; break;
    case Arith::Mul: r = ua * ub; break;
    default:  // Div
      if (b == 0) {
        RaiseError("Division by zero");
        return false;
      }
      if (b == -1 && a == (narrow ? INT32_MIN : INT64_MIN)) {
        RaiseError("Division overflow: the most negative number divided by -1");
        return false;
      }
      r = static_cast<uint64_t>(a / b);
  }
  out = narrow ? static_cast<int32_t>(static_cast<uint32_t>(r)) : static_cast<int64_t>(r);
  return true;
}

template <class T> T FloatingOp(Arith op, T x, T y) {
  switch (op) {
    case Arith::Add: return x + y;
    case Arith::Sub: return x - y;
    case Arith::Mul: return x * y;
    default: return x / y;  // IEEE: a zero divisor gives an infinity or NaN
  }
}

bool Compute(Arith op, const Operand& a, const Operand& b, Outcome& out) {
  out.cls = ResultClass(a.kind, b.kind);
  out.integral = false;
  if (op == Arith::Pow) {
    // A double power on doubles; otherwise a single power on singles.
    if (out.cls == Kind::Double)
      out.x = std::pow(static_cast<double>(Extended(a)), static_cast<double>(Extended(b)));
    else
      out.x = ::powf(static_cast<float>(Extended(a)), static_cast<float>(Extended(b)));
    return true;
  }
  if (a.integral && b.integral) {
    out.integral = true;
    return IntegerOp(op, a.i, b.i, out.cls == Kind::Integer, out.i);
  }
  // Two numbers of one floating class in that class; mixed ones in extended
  // precision, rounded once when stored.
  if (a.kind == Kind::Float && b.kind == Kind::Float)
    out.x = FloatingOp<float>(op, static_cast<float>(a.x), static_cast<float>(b.x));
  else if (a.kind == Kind::Double && b.kind == Kind::Double)
    out.x = FloatingOp<double>(op, static_cast<double>(a.x), static_cast<double>(b.x));
  else
    out.x = FloatingOp<long double>(op, Extended(a), Extended(b));
  return true;
}

// Stores an outcome into a number value of any of the four classes: floating
// results rounded to integers, 64-bit integers cut to 32 bits, or converted.
void Store(Value* target, const Outcome& r) {
  long double x = r.integral ? static_cast<long double>(r.i) : r.x;
  switch (KindOf(target)) {
    case Kind::Integer:
      NumberOf<int32_t>(target) = r.integral ? static_cast<int32_t>(static_cast<uint32_t>(r.i)) : RoundToInt32(x);
      break;
    case Kind::Quad: NumberOf<int64_t>(target) = r.integral ? r.i : RoundToInt64(x); break;
    case Kind::Float: NumberOf<float>(target) = static_cast<float>(x); break;
    default: NumberOf<double>(target) = static_cast<double>(x); break;
  }
}

Value* PushOutcome(const Outcome& r) {
  Value* result;
  switch (r.cls) {
    case Kind::Integer: result = PushIValue(0); break;
    case Kind::Quad: result = PushQValue(0); break;
    case Kind::Float: result = PushFValue(0.0f); break;
    default: result = PushDValue(0.0); break;
  }
  Store(result, r);
  return result;
}

// The "from" method that answers an operation with the operands swapped.
int FromSlot(Arith op, bool inPlace) {
  switch (op) {
    case Arith::Add: return inPlace ? SlotFAddIn : SlotFAdd;
    case Arith::Sub: return inPlace ? SlotFSubIn : SlotFSub;
    case Arith::Mul: return inPlace ? SlotFMulIn : SlotFMul;
    case Arith::Div: return inPlace ? SlotFDivIn : SlotFDiv;
    default: return SlotFPow;
  }
}

int Sign(int64_t a, int64_t b) { return a < b ? -1 : a > b ? 1 : 0; }

// -1, 0 or 1; 2 when unordered (a NaN).
template <class T> int OrderOf(T x, T y) { return x < y ? -1 : x > y ? 1 : x == y ? 0 : 2; }

// -1, 0 or 1 for self against the argument; 2 when unordered (a NaN).
// An integer meets a floating argument rounded to 32 bits, a quad one rounded
// to 64 bits; float and double compare exactly.
int Order(const Operand& self, const Operand& argument) {
  if (self.kind == Kind::Integer || self.kind == Kind::Quad) {
    if (argument.integral) return Sign(self.i, argument.i);
    int64_t rounded = self.kind == Kind::Integer ? RoundToInt32(argument.x) : RoundToInt64(argument.x);
    return Sign(self.i, rounded);
  }
  return OrderOf(Extended(self), Extended(argument));
}

// Two numbers of one floating class (double with double, float with float)
// are computed in that class, which is what the extended computation rounds
// to as well; done here without it, as most arithmetic of a script is.
// False when the operands are of other classes, or of no value.
template <class T> bool SameClassFloating(Arith op, const Value* self, const Value* argument, T& out) {
  if (!kFastPaths || !self->data || !argument->data) return false;
  T x, y;
  std::memcpy(&x, self->data, sizeof(T));
  std::memcpy(&y, argument->data, sizeof(T));
  if (op == Arith::Pow) {
    if constexpr (std::is_same_v<T, double>)
      out = std::pow(x, y);
    else
      out = ::powf(x, y);
  } else {
    out = FloatingOp<T>(op, x, y);
  }
  return true;
}

// Where the extended type carries at least twice double's digits and two
// more (128 bits, as in WebAssembly, where it is computed in software), a
// sum, difference, product or quotient of two doubles rounded to it and then
// to double is what rounding once to double gives. There a double met by a
// number that double holds exactly is computed in double, with the same
// result. Not so with x86's 80 bits: the extended way stays, and this folds away.
constexpr bool kRoundingTwiceIsOnce =
    std::numeric_limits<long double>::digits >= 2 * std::numeric_limits<double>::digits + 2;

// The number of an integer, float, double or quad value as a double, when
// double holds it exactly (a quad within 2 ** 53). Unused where the path
// folds away.
[[maybe_unused]] bool ExactDouble(const Value* v, double& out) {
  constexpr int64_t kExact = int64_t{1} << 53;
  switch (KindOf(v)) {
    case Kind::Integer: out = Stored<int32_t>(v); return true;
    case Kind::Float: out = Stored<float>(v); return true;
    case Kind::Double: out = Stored<double>(v); return true;
    case Kind::Quad: {
      int64_t q = Stored<int64_t>(v);
      out = static_cast<double>(q);
      return q >= -kExact && q <= kExact;
    }
    default: return false;
  }
}

// A double with a number of another class that double holds exactly, whose
// result is a double (`self` is a double where the result is stored into
// it), computed in double where that is exact (kRoundingTwiceIsOnce). False
// for any other operands, and the extended way computes them.
bool MixedDouble(Arith op, const Value* self, const Value* argument, bool inPlace, double& out) {
  if constexpr (!kRoundingTwiceIsOnce || !kFastPaths) {
    return false;
  } else {
    if (op == Arith::Pow || !self->data || !argument->data) return false;
    bool doubleSelf = self->cls == Classes.doubleClass;
    if (!doubleSelf && (inPlace || argument->cls != Classes.doubleClass)) return false;
    double x, y;
    if (!ExactDouble(self, x) || !ExactDouble(argument, y)) return false;
    out = FloatingOp<double>(op, x, y);
    return true;
  }
}

}  // namespace

Kind KindOf(const Value* v) {
  Object* c = v->cls;
  if (c == Classes.integer) return Kind::Integer;
  if (c == Classes.floating) return Kind::Float;
  if (c == Classes.quad) return Kind::Quad;
  if (c == Classes.doubleClass) return Kind::Double;
  if (c == Classes.boolean) return Kind::Bool;
  if (c == Classes.string) return Kind::String;
  if (c == Classes.block) return Kind::Block;
  return Kind::Other;
}

Value* SelfOf(Object* cls, bool needData) {
  Value* self = ThisOf(cls);
  if (!self || self->data || !needData) return self;
  // A value whose block was released (a script called _del) has no number.
  RaiseError("Method used without a value of its class: \"" + ObjectPathText(RunningFunction) + "\"");
  return nullptr;
}

Value* Arithmetic(Arith op, Value* self, Value* argument) {
  if (self->cls == argument->cls) {
    double d;
    float f;
    if (self->cls == Classes.doubleClass && SameClassFloating(op, self, argument, d)) return PushDValue(d);
    if (self->cls == Classes.floating && SameClassFloating(op, self, argument, f)) return PushFValue(f);
  }
  if (double d; MixedDouble(op, self, argument, false, d)) return PushDValue(d);
  if (!Accepts(op, KindOf(argument), false)) return HandOver(FromSlot(op, false), argument);
  Outcome r;
  if (!Compute(op, Read(self), Read(argument), r)) return nullptr;
  return PushOutcome(r);
}

Value* ArithmeticInPlace(Arith op, Value* self, Value* argument) {
  if (self->cls == argument->cls) {
    double d;
    float f;
    if (self->cls == Classes.doubleClass && SameClassFloating(op, self, argument, d)) {
      NumberOf<double>(self) = d;
      return argument;
    }
    if (self->cls == Classes.floating && SameClassFloating(op, self, argument, f)) {
      NumberOf<float>(self) = f;
      return argument;
    }
  }
  if (double d; MixedDouble(op, self, argument, true, d)) {
    NumberOf<double>(self) = d;
    return argument;
  }
  if (!Accepts(op, KindOf(argument), true)) {
    HandOver(FromSlot(op, true), argument);
    return ErrorPending ? nullptr : argument;
  }
  Outcome r;
  if (!Compute(op, Read(self), Read(argument), r)) return nullptr;
  Store(self, r);
  return argument;
}

Value* Compare(Comparison test, Value* self, Value* argument) {
  Kind kind = KindOf(argument);
  if (!IsNumber(kind) && kind != Kind::Bool) {
    if (test == Comparison::Eq) return HandOverEq(argument);
    return HandOver(test == Comparison::Gr ? SlotFGr : SlotFLe, argument);
  }
  // quad and float leave equality with a double to the double class.
  Kind own = KindOf(self);
  if (test == Comparison::Eq && kind == Kind::Double && (own == Kind::Quad || own == Kind::Float))
    return HandOverEq(argument);
  int order = kFastPaths && own == kind && own == Kind::Double && self->data && argument->data
                  ? OrderOf(Stored<double>(self), Stored<double>(argument))
                  : Order(Read(self), Read(argument));
  bool truth = test == Comparison::Eq ? order == 0 : test == Comparison::Gr ? order == 1 : order == -1;
  return PushBValue(truth ? 1 : 0);
}

Value* PushRepeated(std::string_view unit, int64_t count, std::string_view tail) {
  if (count < 0) count = 0;
  constexpr uint64_t kMaxText = INT32_MAX;
  if (tail.size() > kMaxText ||
      (!unit.empty() && static_cast<uint64_t>(count) > (kMaxText - tail.size()) / unit.size())) {
    RaiseTooLarge();
    return nullptr;
  }
  try {
    std::string text;
    text.reserve(unit.size() * count + tail.size());
    // An empty unit adds nothing, however often it is repeated.
    if (unit.size() == 1)
      text.append(static_cast<std::size_t>(count), unit[0]);
    else if (!unit.empty())
      for (int64_t i = 0; i < count; ++i) text.append(unit);
    text.append(tail);
    return PushSValue(text);
  } catch (const std::bad_alloc&) {
    RaiseTooLarge();
    return nullptr;
  }
}

std::string TrimmedFixed(double x, int decimals) {
  std::string text = FixedText(x, decimals);
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

}  // namespace zelmar
