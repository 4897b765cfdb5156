// local_groups.h - the local group of a scripted call, made or reused.
#pragma once
#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// The local group for a call of function f with `arguments`: named like f,
// with `this` (a reference to x, when given), then the aliases `self` and
// `super`, and the variables of f's first plain parameters that a spare kept
// when the call's pop can fill them as it would fill new ones.
Object* TakeLocalGroup(Object* f, Value* x, List* arguments);
// Frees everything the call made in its local group and keeps the group for a
// later call of f, or frees it when it can not be reused.
void GiveBackLocalGroup(Object* f, Object* local);

}  // namespace zelmar
