// call_depth.h - the recursion guard's count of the calls open and its limit.
#pragma once
#include <cstdint>

#include "core/error.h"

namespace zelmar {

// The most calls that may be open at once: scripted functions and methods,
// blocks run and texts executed (by execute, or by the host from inside a
// call). One figure for every build, so that a script reaches the same depth
// natively, under node and in a browser, and stops there with the same
// error. It is what a worker's stack in Chromium holds in the costliest
// ordinary form of recursion (a call inside a for loop: 298 levels) with a
// sixth to spare (cmake/web.cmake).
// A host may set another (ZelmarSetCallLimit): natively the stack check
// still stops what the stack can not hold.
inline constexpr int32_t kCallLimit = 250;

// The calls open now. Only OpenCall changes it.
extern int32_t OpenCalls;
// The most calls open at once for runs from now: kCallLimit unless the host
// set another.
extern int32_t CallLimit;
// Sets CallLimit; 0 or less gives back kCallLimit.
void SetCallLimit(int32_t calls);

// "Recursion too deep: more than N calls open at once"; true.
bool RaiseTooManyCalls();

// Raises the guard's error when one more call would pass the limit. In
// line: every scripted call asks.
inline bool CallsTooDeep() { return OpenCalls >= CallLimit && RaiseTooManyCalls(); }

// Counts one call open for as long as it lives, however the call is left
// (an exception unwinding it included); nothing when `counts` is false.
class OpenCall {
 public:
  explicit OpenCall(bool counts = true) : counts_(counts) { OpenCalls += counts_; }
  ~OpenCall() { OpenCalls -= counts_; }
  OpenCall(const OpenCall&) = delete;
  OpenCall& operator=(const OpenCall&) = delete;

 private:
  int32_t counts_;  // 1 or 0: what the constructor added
};

}  // namespace zelmar
