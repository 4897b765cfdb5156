// heap_check.h - a debug walk over the object tree that lists broken ownership invariants.
#pragma once
#include <string>
#include <vector>

namespace zelmar {

#ifdef ZELMAR_HEAP_CHECK
// Walks everything the roots reach (the standing tree, the root context's
// argument queue, token lists, instance groups, spare local groups, detached
// classes met through their values) and gives one text per broken invariant;
// empty when the heap is sound. Meant for rest only: no script running,
// Current the root context, its temporaries released.
std::vector<std::string> CheckHeap();
#else
// Optimised builds carry no checker: the heap always reads as sound.
inline std::vector<std::string> CheckHeap() { return {}; }
#endif

}  // namespace zelmar
