// call_results.h - what a scripted call hands back, and the temporaries it leaves.
#pragma once
#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// The value a call gives for its body's value b, made while the local group
// still exists: b itself, or a copy or fresh record when b would outlive data
// that dies with the local group. `classes`: the local group holds groups.
Value* HandedBack(Value* b, Object* local, bool classes);
// Frees the temporaries the body's last statement made on the caller's chain
// unless the result needs them. Runs in the call's own context.
void ReleaseCallTemporaries(Value* result, bool wantResult);

// Classes defined in a call die with its local group; values of them must go
// first, while their class can still release them.
// Whether the group holds a group of its own (a class may be among them).
bool HoldsGroups(const Object* group);
// Whether v is a value of a class inside `group`, or holds one (as a queue
// element or in an instance's memory).
bool UsesClassInside(const Value* v, const Object* group);
// Frees the call's own temporaries that use a class of the local group.
// Runs in the call's own context; only needed when the group HoldsGroups.
void DropLocalClassTemporaries(Object* local);
// Frees, in children order, the values of variables anywhere in the group
// that use a class inside it, leaving those variables empty. Only needed when
// the group HoldsGroups.
void ReleaseLocalClassValues(Object* local);

}  // namespace zelmar
