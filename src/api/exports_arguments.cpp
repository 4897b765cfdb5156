// exports_arguments.cpp - the argument queue of the running native routine.
#include "api/exports.h"
#include "api/host_checks.h"
#include "builtins/native.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"

using namespace zelmar;

// The typed pops: the front argument converted, stored at out, and dropped
// from the queue (the queue owns nothing, so the value itself stays).
template <class T, T (*Convert)(Value*)> static int32_t PopConverted(T* out) {
  Value* first = PopArgument();
  if (!first) return 0;
  T converted = Convert(first);
  if (out) *out = converted;
  return 1;
}

extern "C" {

int32_t ZelmarArgumentCount(void) {
  StartIfStopped();
  return ArgumentCount();
}

int32_t ZelmarPopValueAddress(ZelmarValue** out) {
  StartIfStopped();
  Value* first = PopArgument();
  if (!first) return 0;
  if (out) *out = H(first);
  return 1;
}

// Whether an argument still queued lies among the items of the variable's
// value, which assigning to it would free under the routine.
static bool HoldsAnArgument(const Value* target) {
  for (const Item* i = Current->arguments->first; i; i = i->next)
    if (HeldInside(target, static_cast<const Value*>(i->data))) return true;
  return false;
}

// The argument is copied into the variable's own value through its class's _set.
int32_t ZelmarPopVariable(ZelmarObject* variable) {
  StartIfStopped();
  Object* o = O(variable);
  Value* target = o && o->isVariable() ? o->variable()->value : nullptr;
  if (!target || !PeekArgument()) return 0;
  if (HoldsAnArgument(target)) {
    RaiseError("The variable holds an argument of the call and can not be assigned.");
    return 0;
  }
  if (HostNestingTooDeep()) return 0;
  SetValue(target, PopArgument());
  return 1;
}

int32_t ZelmarPopIValue(int32_t* out) {
  StartIfStopped();
  return PopConverted<int32_t, ValueI>(out);
}
int32_t ZelmarPopFValue(float* out) {
  StartIfStopped();
  return PopConverted<float, ValueF>(out);
}
int32_t ZelmarPopQValue(int64_t* out) {
  StartIfStopped();
  return PopConverted<int64_t, ValueQ>(out);
}
int32_t ZelmarPopDValue(double* out) {
  StartIfStopped();
  return PopConverted<double, ValueD>(out);
}
int32_t ZelmarPopBValue(int32_t* out) {
  StartIfStopped();
  return PopConverted<int32_t, ValueB>(out);
}

int32_t ZelmarPopPValue(ZelmarObject** out) {
  StartIfStopped();
  Value* first = PopArgument();
  if (!first) return 0;
  Object* object = ValueP(first);
  if (out) *out = H(object);
  return 1;
}

// Each text goes to the host's callback in a call of its own; without a
// callback nothing is taken.
int32_t ZelmarPopSValue(int32_t user) {
  StartIfStopped();
  if (!StringCallback || !PeekArgument()) return 0;
  std::string text = ValueS(PopArgument());
  StringCallback(text.c_str(), user);
  return 1;
}
}
