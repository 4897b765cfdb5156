// stack.cpp - the calling thread's stack bounds, read once per thread.
#include "platform/stack.h"

#include <pthread.h>

#include <cstddef>

namespace zelmar {

namespace {

// Room kept free below the limit for the frames of whatever runs after the
// check (a native routine, the error path, a sanitizer's own frames).
constexpr std::size_t kMargin = 256 * 1024;

}  // namespace

constinit thread_local uintptr_t StackLimit [[gnu::tls_model("initial-exec")]] = 0;

uintptr_t FindStackLimit() {
  pthread_attr_t attr;
  if (pthread_getattr_np(pthread_self(), &attr) != 0) return 1;
  void* base = nullptr;
  std::size_t size = 0;
  pthread_attr_getstack(&attr, &base, &size);
  pthread_attr_destroy(&attr);
  if (!base || size <= 2 * kMargin) return 1;
  return reinterpret_cast<uintptr_t>(base) + kMargin;  // stacks grow down
}

}  // namespace zelmar
