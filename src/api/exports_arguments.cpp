// exports_arguments.cpp - the argument queue of the running native routine.
#include "api/exports.h"

#include "builtins/native.h"

using namespace zelmar;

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
  Value* target = O(variable)->variable()->value;
  if (!target) return 0;
  Value* first = PopArgument();
  if (!first) return 0;
  SetValue(target, first);
  return 1;
}

}
