// local_groups.h - the local group of a scripted call, made or reused.
#pragma once
#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// The local group for a call of function f: named like f, with `this` (a
// reference to x, when given), then the aliases `self` and `super`.
Object* TakeLocalGroup(Object* f, Value* x);
// Frees everything the call made in its local group and keeps the group for a
// later call of f, or frees it when it can not be reused.
void GiveBackLocalGroup(Object* f, Object* local);

}  // namespace zelmar
