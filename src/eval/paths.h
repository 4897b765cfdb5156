// paths.h - object paths: resolving names through the tree, and path controls.
#pragma once
#include <string>

#include "core/object.h"
#include "core/token.h"
#include "core/value.h"

namespace zelmar {

enum PathMode : int { DefineMissing = 1, SearchOutward = 2 };

// Reads an object path from the tokens (or starts with `firstName` when given)
// beginning in `start`. Hands the path's final this value out through thisOut
// and says whether the object was defined by this search. With raise, a missing
// object is an error; without, null comes back silently.
Object* ResolvePath(Object* start, int mode, Name* firstName, Value* thisValue, Value** thisOut,
                    bool raise, bool* justDefined);
// Searches the groups of the enclosing contexts inside the running function.
Object* FindInContexts(const Name* name);
// A path control token (or Dot, DoubleColon, Ellipsis) met in an expression
// with the value so far.
Value* PathControl(ControlCode code, Value* v);

}  // namespace zelmar
