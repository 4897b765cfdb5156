// counted_new.cpp - the library's own operator new and delete, counting its containers' bytes.
//
// The standard containers of the library (strings, vectors, the tables) take
// their memory here, so that it counts against a run's memory budget as the
// library's own heap does (run_budget.h). The export map keeps these symbols
// local to the library: a host's operator new is never replaced, and the
// library's code binds to these. Blocks are measured by the system's
// allocator (malloc_usable_size), never by a header of ours, so a block made
// on one side and freed on the other (a string built inside the C++ runtime,
// dropped by inline code here) is a valid free either way. The new-handler
// loop is kept, so that the memory reserve (memory_reserve.h) still turns a
// shortage into an error.
#include <cstdlib>
#include <new>

#include "platform/run_budget.h"

namespace {

// The block, counted; null when memory has run out or the run's budget
// refuses it (the block is not kept then).
void* TryAllocate(std::size_t size) {
  void* block = std::malloc(size ? size : 1);
  if (!block || zelmar::CountAllocated(block)) return block;
  std::free(block);
  return nullptr;
}

void* Allocate(std::size_t size) {
  for (;;) {
    if (void* block = TryAllocate(size)) return block;
    // A refusal of the budget is final: the handler would only spend the reserve.
    if (zelmar::Budget.memoryPassed && zelmar::Budget.held + int64_t(size) > zelmar::Budget.memoryCap)
      throw std::bad_alloc();
    std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void Release(void* block) noexcept {
  zelmar::CountFreed(block);
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return Allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* block) noexcept { Release(block); }
void operator delete[](void* block) noexcept { Release(block); }
void operator delete(void* block, std::size_t) noexcept { Release(block); }
void operator delete[](void* block, std::size_t) noexcept { Release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Release(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Release(block); }
