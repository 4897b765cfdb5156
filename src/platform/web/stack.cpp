// stack.cpp - the module's stack bounds from emscripten's own record of them.
#include "platform/stack.h"

#include <emscripten/stack.h>

#include <cstddef>

namespace zelmar {

namespace {

// Room kept free below the limit for the frames of whatever runs after the
// check (a native routine, the error path); the module's stack is small
// (cmake/web.cmake), and so is this.
constexpr std::size_t kMargin = 64 * 1024;

}  // namespace

constinit thread_local uintptr_t StackLimit [[gnu::tls_model("initial-exec")]] = 0;

uintptr_t FindStackLimit() {
  uintptr_t base = emscripten_stack_get_base();
  uintptr_t end = emscripten_stack_get_end();
  if (base <= end || base - end <= 2 * kMargin) return 1;
  return end + kMargin;  // the stack grows down towards its end
}

}  // namespace zelmar
