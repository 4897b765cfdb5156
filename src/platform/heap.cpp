// heap.cpp - zero-filled allocation with free-list pools for small records.
#include "platform/heap.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace zelmar {

namespace {

// Blocks up to kPooledMax bytes are rounded up to a multiple of kGrain and kept,
// once freed, on the free list of their size class. Sanitizer builds define
// ZELMAR_NO_POOL so that every block goes straight to malloc and a use after free
// or a leak is seen by the tools.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kPooledMax = 128;
constexpr std::size_t kClasses = kPooledMax / kGrain;

struct FreeBlock { FreeBlock* next; };
FreeBlock* freeLists[kClasses];

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

void* RawAlloc(std::size_t size) {
  void* block = std::calloc(1, size ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}

}  // namespace

void* HeapAlloc(std::size_t size) {
#ifndef ZELMAR_NO_POOL
  if (size <= kPooledMax) {
    std::size_t c = ClassOf(size);
    if (FreeBlock* block = freeLists[c]) {
      freeLists[c] = block->next;
      std::memset(block, 0, (c + 1) * kGrain);
      return block;
    }
    return RawAlloc((c + 1) * kGrain);
  }
#endif
  return RawAlloc(size);
}

void HeapFree(void* block, std::size_t size) {
  if (!block) return;
#ifndef ZELMAR_NO_POOL
  if (size <= kPooledMax) {
    std::size_t c = ClassOf(size);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = freeLists[c];
    freeLists[c] = b;
    return;
  }
#else
  (void)size;
#endif
  std::free(block);
}

char* CopyText(const char* text, std::size_t length) {
  auto* copy = static_cast<char*>(std::malloc(length + 1));
  if (!copy) throw std::bad_alloc();
  if (length) std::memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

char* CopyText(const char* text) { return CopyText(text ? text : "", text ? std::strlen(text) : 0); }

void FreeText(char* text) { std::free(text); }

}  // namespace zelmar
