// exports_arguments.cpp - the argument queue of the running native routine.
#include "api/exports.h"

#include "builtins/native.h"
#include "core/conversions.h"

using namespace zelmar;

// The typed pops: the front argument converted, stored at out, and dropped
// from the queue (the queue owns nothing, so the value itself stays).
template <class T, T (*Convert)(Value*)>
static int32_t PopConverted(T* out) {
  Value* first = PopArgument();
  if (!first) return 0;
  T converted = Convert(first);
  if (out) *out = converted;
  return 1;
}

extern "C" {

int32_t ZelmarArgumentCount(void) { return ArgumentCount(); }

int32_t ZelmarPopValueAddress(ZelmarValue** out) {
  Value* first = PopArgument();
  if (!first) return 0;
  if (out) *out = H(first);
  return 1;
}

// The argument is copied into the variable's own value through its class's _set.
int32_t ZelmarPopVariable(ZelmarObject* variable) {
  Object* o = O(variable);
  Value* target = o && o->isVariable() ? o->variable()->value : nullptr;
  if (!target) return 0;
  Value* first = PopArgument();
  if (!first) return 0;
  SetValue(target, first);
  return 1;
}

int32_t ZelmarPopIValue(int32_t* out) { return PopConverted<int32_t, ValueI>(out); }
int32_t ZelmarPopFValue(float* out) { return PopConverted<float, ValueF>(out); }
int32_t ZelmarPopQValue(int64_t* out) { return PopConverted<int64_t, ValueQ>(out); }
int32_t ZelmarPopDValue(double* out) { return PopConverted<double, ValueD>(out); }
int32_t ZelmarPopBValue(int32_t* out) { return PopConverted<int32_t, ValueB>(out); }

int32_t ZelmarPopPValue(ZelmarObject** out) {
  Value* first = PopArgument();
  if (!first) return 0;
  Object* object = ValueP(first);
  if (out) *out = H(object);
  return 1;
}

// Each text goes to the host's callback in a call of its own; without a
// callback nothing is taken.
int32_t ZelmarPopSValue(int32_t user) {
  if (!StringCallback || !PeekArgument()) return 0;
  std::string text = ValueS(PopArgument());
  StringCallback(text.c_str(), user);
  return 1;
}

}
