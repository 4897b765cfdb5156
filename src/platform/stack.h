// stack.h - how much native stack the calling thread has left.
#pragma once
#include <cstdint>

namespace zelmar {

// The lowest address the calling thread's stack may reach before the
// evaluator stops nesting: its end plus a safety margin. 0 until the thread's
// first check finds it; 1 when the bounds cannot be read. Initial-exec, so
// that the check on every expression costs a load, not a call.
extern constinit thread_local uintptr_t StackLimit [[gnu::tls_model("initial-exec")]];
uintptr_t FindStackLimit();

// True when the calling thread's stack is within a safety margin of its end;
// the evaluator then stops nesting with an error instead of faulting.
inline bool StackNearlyExhausted() {
  char marker;
  auto here = reinterpret_cast<uintptr_t>(&marker);
  if (__builtin_expect(StackLimit == 0, 0)) StackLimit = FindStackLimit();
  return here < StackLimit;
}

}  // namespace zelmar
