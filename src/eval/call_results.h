// call_results.h - what a scripted call hands back, and the temporaries it leaves.
#pragma once
#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// The value a call gives for its body's value b, made while the local group
// still exists: b itself, or a copy or fresh record when b would outlive data
// that dies with the local group.
Value* HandedBack(Value* b, Object* local);
// Frees the temporaries the body's last statement made on the caller's chain
// unless the result needs them. Runs in the call's own context.
void ReleaseCallTemporaries(Value* result, bool wantResult);

}  // namespace zelmar
