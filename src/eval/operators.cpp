// operators.cpp - OperateValue: each operator's special method or composed routine.
#include "eval/operators.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/call.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/fast_paths.h"
#include "core/formatting.h"
#include "core/object.h"
#include "core/own_methods.h"
#include "core/special.h"
#include "core/value.h"
#include "frontend/vocabulary.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

using Routine = Value* (*)(Value* left, Value* right);

// An operator's evaluation entry: a slot of the left operand's class, a
// routine composed of several calls, or neither (protected).
struct Evaluation {
  int slot;
  Routine routine;
};

// `slot` on x's class with this = x; the method must exist and a result is wanted.
Value* Special(Value* x, int slot, List* arguments) { return CallSpecial(x->cls, slot, arguments, x, true, true); }

// The size of a builtin number block, whose first 32-bit word the composed
// comparisons read and "<>" flips; 0 for classes whose data is anything else.
std::size_t WordBlockSize(const Value* v) { return v->data ? NumberBlockSize(v->cls) : 0; }

int32_t FirstWord(const Value* v) {
  int32_t w;
  std::memcpy(&w, v->data, sizeof w);
  return w;
}

bool IsNumber(const Value* v) {
  Object* c = v->cls;
  return c == Classes.integer || c == Classes.quad || c == Classes.floating || c == Classes.doubleClass;
}

// A result nobody else holds: the newest temporary, not an operand, no
// variable's, literal's or shared data.
bool IsFresh(const Value* x, const Value* left, const Value* right) {
  return Current->temporaries == x && x != left && x != right && !x->owner &&
         !(x->scope & (ScopeLiteral | ScopeReference));
}

Value* CopyNumber(const Value* x, std::size_t size) {
  Value* copy = PushBareValue(x->cls);
  copy->data = NewNumberBlock(copy);
  std::memcpy(copy->data, x->data, size);
  copy->scope = ScopeBuiltin;
  return copy;
}

Value* Minus(Value* left, Value* right) {
  if (left && right) return Special(left, SlotSub, ListOf1(right));
  if (right) return Special(right, SlotNeg, NewArgumentsRequest());
  return nullptr;
}

// a // b is a ** (1/b) with the exponent in single precision; // b alone is b ** 0.5.
Value* Root(Value* left, Value* right) {
  if (!right) return nullptr;
  if (!left) {
    // The square root of a double, as its own _pow takes it: a double power
    // with the single 0.5 widened.
    double root;
    if (kFastPaths && right->cls == Classes.doubleClass && right->data && RootOfDouble(DoubleOf(right), &root))
      return PushDValue(root);
    return Special(right, SlotPow, ListOf1(PushFValue(0.5f)));
  }
  float exponent;
  if (IsNumber(right)) {
    exponent = 1.0f / ValueF(right);
  } else {
    // The float class hands the division to the right operand's class (_fDiv).
    Value* quotient = Special(PushFValue(1.0f), SlotDiv, ListOf1(right));
    if (ErrorPending || !quotient || quotient->cls == Classes.variant) return nullptr;
    exponent = ValueF(quotient);
    if (ErrorPending) return nullptr;
  }
  return Special(left, SlotPow, ListOf1(PushFValue(exponent)));
}

// _eq with its result's first word turned into 1 - word: in place when the
// result is a fresh temporary, otherwise on a copy, so that no variable or
// literal changes.
Value* Unequal(Value* left, Value* right) {
  if (!left || !right) return nullptr;
  Value* x = Special(left, SlotEq, ListOf1(right));
  if (ErrorPending || !x || x->cls == Classes.variant) return x;
  std::size_t size = WordBlockSize(x);
  if (!size) return nullptr;  // no number word to flip: not defined
  if (!IsFresh(x, left, right)) x = CopyNumber(x, size);
  uint32_t w = static_cast<uint32_t>(FirstWord(x));
  int32_t flipped = static_cast<int32_t>(1u - w);
  std::memcpy(x->data, &flipped, sizeof flipped);
  return x;
}

// "<=" and ">=": the strict test, then _eq when it gave a zero word.
Value* OrEqual(Value* left, Value* right, int strict) {
  if (!left || !right) return nullptr;
  Value* x = Special(left, strict, ListOf1(right));
  if (ErrorPending || !x) return nullptr;
  if (x->cls != Classes.variant && WordBlockSize(x) && FirstWord(x) == 0) x = Special(left, SlotEq, ListOf1(right));
  return x;
}

Value* LessOrEqual(Value* left, Value* right) { return OrEqual(left, right, SlotLe); }
Value* GreaterOrEqual(Value* left, Value* right) { return OrEqual(left, right, SlotGr); }

void AddToWord(Value* v, int32_t delta) {
  IntOf(v) = static_cast<int32_t>(static_cast<uint32_t>(IntOf(v)) + static_cast<uint32_t>(delta));
}

// x++ changes x and gives x; ++x gives the old value and then changes x. The
// old value is a copy by the value's own class (_set; _new when it has one).
Value* Step(Value* left, Value* right, int slot, int32_t delta) {
  if (left) {
    if (left->cls == Classes.integer && left->data) {
      AddToWord(left, delta);
      return left;
    }
    Special(left, slot, NewArgumentsRequest());
    return ErrorPending ? nullptr : left;
  }
  if (!right) return nullptr;
  if (right->cls == Classes.integer && right->data) {
    Value* old = PushIValue(IntOf(right));
    AddToWord(right, delta);
    return old;
  }
  Value* old = DuplicateAsTemporary(right);
  if (!old) return nullptr;
  Special(right, slot, NewArgumentsRequest());
  return ErrorPending ? nullptr : old;
}

Value* Increment(Value* left, Value* right) { return Step(left, right, SlotInc, 1); }
Value* Decrement(Value* left, Value* right) { return Step(left, right, SlotDec, -1); }

Value* Concatenate(Value* left, Value* right) {
  if (!right) return nullptr;
  std::string text;
  if (left && left->cls == Classes.string) {
    if (left->data && TextOf(left)) text = TextOf(left);
  } else if (left) {
    text = FormValue(left);
    if (ErrorPending) return nullptr;
  }
  text += FormValue(right);
  if (ErrorPending) return nullptr;
  return PushSValue(text);
}

constexpr Evaluation kEvaluation[kOperatorCount] = {
    {SlotSet, nullptr},    // =
    {SlotAdd, nullptr},    // +
    {-1, Minus},           // -
    {SlotMul, nullptr},    // *
    {SlotDiv, nullptr},    // /
    {SlotPow, nullptr},    // **
    {-1, Root},            // //
    {SlotAddIn, nullptr},  // +=
    {SlotSubIn, nullptr},  // -=
    {SlotMulIn, nullptr},  // *=
    {SlotDivIn, nullptr},  // /=
    {SlotEq, nullptr},     // ==
    {SlotLe, nullptr},     // <
    {SlotGr, nullptr},     // >
    {-1, Unequal},         // <>
    {-1, LessOrEqual},     // <=
    {-1, GreaterOrEqual},  // >=
    {-1, Increment},       // ++
    {-1, Decrement},       // --
    {-1, Concatenate},     // <<
    {-1, nullptr},         // -> (protected)
};

std::string Quoted(const Value* v) { return "\"" + ClassShortName(v->cls) + "\""; }

Value* NotDefined(Value* left, Value* right, std::string_view text) {
  std::string message = "Operation not defined: ";
  if (left)
    message += Quoted(left) + " " + std::string(text);
  else
    message += std::string(text);
  if (right) message += " " + Quoted(right);
  RaiseError(message);
  return nullptr;
}

Value* WithoutValues(std::string_view text) {
  RaiseError("A operator without values is not allowed: \"" + std::string(text) + "\"");
  return nullptr;
}

// An operator that calls one special method of the left operand's class.
Value* OperateSlot(int slot, Value* left, Value* right, std::string_view text) {
  if (left && right) {
    Value* x = CallSpecial1(left->cls, slot, right, left, true, true);
    if (ErrorPending) return nullptr;
    // The void value means "not defined"; an unassigned variant given back as
    // the method's own argument (r = v for a variant v) is a result.
    if (x && (x->cls != Classes.variant || x == right)) return x;
    return NotDefined(left, right, text);
  }
  if (left) {
    RaiseError("Only a value on the left is not allowed: " + Quoted(left) + " " + std::string(text));
    return nullptr;
  }
  if (right) {
    RaiseError("Only a value on the right is not allowed: " + std::string(text) + " " + Quoted(right));
    return nullptr;
  }
  return WithoutValues(text);
}

// The integer and quad classes' own methods (own_methods.h): while a slot
// holds its own, an operation on two integers (or a quad changed by an
// integer) is computed here as that method computes it, without the call.
// These are the values scripts combine most.
constinit OwnMethods integerOwn(&BuiltinClasses::integer);
constinit OwnMethods quadOwn(&BuiltinClasses::quad);
constinit OwnMethods doubleOwn(&BuiltinClasses::doubleClass);

bool IsOwn(int slot) { return integerOwn.Is(slot); }

// A quad changed in place by an integer or a quad (total += n), as the quad
// class's own _add!, _sub! and _mul! do it: 64-bit two's complement.
bool QuadInPlace(int op, Value* target, const Value* by) {
  return AssignQuad(op, target, by->cls == Classes.quad ? QuadOf(by) : int64_t{IntOf(by)}, false);
}

// Whether a / b is one the processor does: the other two are the method's
// errors, which the full way raises.
bool Divides(int64_t a, int64_t b, int64_t most) { return b != 0 && !(b == -1 && a == -most - 1); }

// A comparison of two numbers of one kind, as the class's own _eq, _le and
// _gr give it (`own` tells whether a slot still holds its own method): the
// composed forms need both of theirs. For doubles a NaN is unordered, and
// these give what the methods give: only <> holds.
template <class T, class Own> bool CompareOwn(int op, T a, T b, Own own, bool* truth) {
  switch (op) {
    case OpEq: *truth = a == b; return own(SlotEq);
    case OpUnequal: *truth = a != b; return own(SlotEq);
    case OpLess: *truth = a < b; return own(SlotLe);
    case OpGreater: *truth = a > b; return own(SlotGr);
    case OpLessEq: *truth = a <= b; return own(SlotLe) && own(SlotEq);
    case OpGreaterEq: *truth = a >= b; return own(SlotGr) && own(SlotEq);
    default: return false;
  }
}

// A quad with an integer or a quad, as the quad class's own methods compute
// it (CombineQuads, CompareQuads). Null when the operation is not one
// computed here (or a slot was replaced).
Value* QuadOperation(int op, const Value* left, const Value* right) {
  int64_t a = QuadOf(left);
  int64_t b = right->cls == Classes.quad ? QuadOf(right) : int64_t{IntOf(right)};
  int64_t r;
  bool truth;
  if (CombineQuads(op, a, b, &r)) return PushQValue(r);
  return CompareQuads(op, a, b, &truth) ? PushBValue(truth ? 1 : 0) : nullptr;
}

// Two's-complement arithmetic on the 32-bit words, as the integer class wraps.
int32_t Wrapped(int64_t x) { return static_cast<int32_t>(static_cast<uint32_t>(x)); }

// Two doubles, as the double class's own methods compute them (the
// functions below): null when the operation is not one computed here.
Value* DoubleOperation(int op, Value* left, Value* right) {
  double a = DoubleOf(left), b = DoubleOf(right), r;
  bool truth;
  if (CombineDoubles(op, a, b, &r)) return PushDValue(r);
  if (CompareDoubles(op, a, b, &truth)) return PushBValue(truth);
  // The assigning forms give their argument, as the methods do.
  if (AssignDouble(op, left, b)) return right;
  return nullptr;
}

// Null when the operation is not one computed here (or a slot was replaced).
Value* IntegerOperation(int op, Value* left, Value* right) {
  int32_t a = IntOf(left), b = IntOf(right), r;
  bool truth;
  if (CombineIntegers(op, a, b, &r)) return PushIValue(r);
  if (CompareIntegers(op, a, b, &truth)) return PushBValue(truth);
  // The assigning forms give their argument, as the methods do.
  if (AssignInteger(op, left, b)) return right;
  return nullptr;
}

}  // namespace

bool CombineIntegers(int op, int32_t a, int32_t b, int32_t* result) {
  switch (op) {
    case OpAdd: *result = Wrapped(int64_t{a} + b); return IsOwn(SlotAdd);
    case OpMinus: *result = Wrapped(int64_t{a} - b); return IsOwn(SlotSub);
    case OpMul: *result = Wrapped(int64_t{a} * b); return IsOwn(SlotMul);
    case OpDiv:  // truncating, as the method divides
      if (!Divides(a, b, INT32_MAX)) return false;
      *result = a / b;
      return IsOwn(SlotDiv);
    default: return false;
  }
}

bool AssignInteger(int op, Value* target, int32_t b) {
  int32_t a = IntOf(target);
  switch (op) {
    case OpAssign: return IsOwn(SlotSet) && (IntOf(target) = b, true);
    case OpAddIn: return IsOwn(SlotAddIn) && (IntOf(target) = Wrapped(int64_t{a} + b), true);
    case OpSubIn: return IsOwn(SlotSubIn) && (IntOf(target) = Wrapped(int64_t{a} - b), true);
    case OpMulIn: return IsOwn(SlotMulIn) && (IntOf(target) = Wrapped(int64_t{a} * b), true);
    default: return false;
  }
}

bool CompareIntegers(int op, int32_t a, int32_t b, bool* truth) { return CompareOwn(op, a, b, IsOwn, truth); }

// 64-bit two's complement and truncating division, as the quad class's own
// methods compute.
bool CombineQuads(int op, int64_t a, int64_t b, int64_t* result, bool integerLeft) {
  auto own = [integerLeft](int slot) { return integerLeft ? integerOwn.Is(slot) : quadOwn.Is(slot); };
  uint64_t ua = static_cast<uint64_t>(a), ub = static_cast<uint64_t>(b);
  switch (op) {
    case OpAdd: *result = static_cast<int64_t>(ua + ub); return own(SlotAdd);
    case OpMinus: *result = static_cast<int64_t>(ua - ub); return own(SlotSub);
    case OpMul: *result = static_cast<int64_t>(ua * ub); return own(SlotMul);
    case OpDiv:
      if (!Divides(a, b, INT64_MAX)) return false;
      *result = a / b;
      return own(SlotDiv);
    default: return false;
  }
}

bool CompareQuads(int op, int64_t a, int64_t b, bool* truth, bool integerLeft) {
  return CompareOwn(
      op, a, b, [integerLeft](int slot) { return integerLeft ? integerOwn.Is(slot) : quadOwn.Is(slot); }, truth);
}

bool AssignQuad(int op, Value* target, int64_t b, bool assigns) {
  auto own = [](int slot) { return quadOwn.Is(slot); };
  uint64_t a = static_cast<uint64_t>(QuadOf(target)), ub = static_cast<uint64_t>(b);
  switch (op) {
    case OpAssign:
      if (!assigns || !own(SlotSet)) return false;
      a = ub;
      break;
    case OpAddIn:
      if (!own(SlotAddIn)) return false;
      a += ub;
      break;
    case OpSubIn:
      if (!own(SlotSubIn)) return false;
      a -= ub;
      break;
    case OpMulIn:
      if (!own(SlotMulIn)) return false;
      a *= ub;
      break;
    default: return false;
  }
  QuadOf(target) = static_cast<int64_t>(a);
  return true;
}

// IEEE double arithmetic: both operands are of the result's class, so no
// wider step is taken.
bool CombineDoubles(int op, double a, double b, double* result) {
  auto own = [](int slot) { return doubleOwn.Is(slot); };
  switch (op) {
    case OpAdd: *result = a + b; return own(SlotAdd);
    case OpMinus: *result = a - b; return own(SlotSub);
    case OpMul: *result = a * b; return own(SlotMul);
    case OpDiv: *result = a / b; return own(SlotDiv);
    default: return false;
  }
}

bool CompareDoubles(int op, double a, double b, bool* truth) {
  return CompareOwn(
      op, a, b, [](int slot) { return doubleOwn.Is(slot); }, truth);
}

bool AssignDouble(int op, Value* target, double b) {
  auto own = [](int slot) { return doubleOwn.Is(slot); };
  double& a = DoubleOf(target);
  switch (op) {
    case OpAssign: return own(SlotSet) && (a = b, true);
    case OpAddIn: return own(SlotAddIn) && (a = a + b, true);
    case OpSubIn: return own(SlotSubIn) && (a = a - b, true);
    case OpMulIn: return own(SlotMulIn) && (a = a * b, true);
    case OpDivIn: return own(SlotDivIn) && (a = a / b, true);
    default: return false;
  }
}

// The double class's own _pow with the single 0.5 widened.
bool RootOfDouble(double x, double* result) {
  if (!doubleOwn.Is(SlotPow)) return false;
  *result = std::pow(x, static_cast<double>(0.5f));
  return true;
}

void RememberIntegerMethods() {
  integerOwn.Remember();
  quadOwn.Remember();
  doubleOwn.Remember();
}

Value* OperateValue(int op, Value* left, Value* right) {
  if (op < 0 || op >= kOperatorCount) {
    RaiseError("Unknown operator: " + std::to_string(op));
    return nullptr;
  }
  if (kFastPaths && left && right && left->data && right->data) {
    if (left->cls == Classes.integer && right->cls == Classes.integer) {
      if (Value* fast = IntegerOperation(op, left, right)) return fast;
    } else if (left->cls == Classes.doubleClass && right->cls == Classes.doubleClass) {
      if (Value* fast = DoubleOperation(op, left, right)) return fast;
    } else if (left->cls == Classes.quad && (right->cls == Classes.integer || right->cls == Classes.quad)) {
      if (QuadInPlace(op, left, right)) return right;  // the assigning forms give their argument
      if (Value* fast = QuadOperation(op, left, right)) return fast;
    }
  }
  const Evaluation& entry = kEvaluation[op];
  std::string_view text = OperatorTable[op].text;
  if (entry.slot >= 0) return OperateSlot(entry.slot, left, right, text);
  if (!entry.routine) {
    RaiseError("The operator is protected: \"" + std::string(text) + "\"");
    return nullptr;
  }
  if (!left && !right) return WithoutValues(text);
  Value* x = entry.routine(left, right);
  if (ErrorPending) return nullptr;
  if (x && x->cls != Classes.variant) return x;
  return NotDefined(left, right, text);
}

}  // namespace zelmar
