// stack.cpp - the calling thread's stack bounds, read once per thread.
#include "platform/stack.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace zelmar {

namespace {

// Room kept free below the limit for the frames of whatever runs after the
// check (a native routine, the error path, a sanitizer's own frames).
constexpr std::size_t kMargin = 256 * 1024;

uintptr_t FindLimit() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 0;
  void* base = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attr, &base, &size);
  pthread_attr_destroy(&attr);
  if (!base || size <= 2 * kMargin) return 0;
  return reinterpret_cast<uintptr_t>(base) + kMargin;  // stacks grow down
}

// Found on the first check of each thread; 1 stands for "no known limit".
thread_local uintptr_t limit = 0;

}  // namespace

bool StackNearlyExhausted() {
  char marker;
  auto here = reinterpret_cast<uintptr_t>(&marker);
  if (__builtin_expect(limit == 0, 0)) {
    limit = FindLimit();
    if (!limit) limit = 1;
  }
  return here < limit;
}

}  // namespace zelmar
