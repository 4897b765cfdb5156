// stack.h - how much native stack the calling thread has left.
#pragma once

namespace zelmar {

// True when the calling thread's stack is within a safety margin of its end;
// the evaluator then stops nesting with an error instead of faulting.
bool StackNearlyExhausted();

}  // namespace zelmar
