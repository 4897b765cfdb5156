// dimensions.h - nested queues for a variable defined with dimensions.
#pragma once

#include "core/list.h"

namespace zelmar {

struct Object;

// True, with the too-large error raised, when the dimensions from `dimension`
// on would make more values than a queue may hold (kMaxItems, inner queues
// counted).
bool DimensionsTooLarge(const Item* dimension);

// Appends to `list` one entry per unit of the current dimension (the integer
// value held by `dimension`, an item of a chain of integer values, outermost
// first): a queue filled by the next dimension, or on the last one a new value
// of `cls`. With `arguments`, each new value of the class gets its _def called
// with a shallow copy of that list. Stops with the error pending on failure;
// what was made so far stays in `list`.
void CreateDimensions(List* list, Object* cls, const List* arguments, const Item* dimension);

}  // namespace zelmar
