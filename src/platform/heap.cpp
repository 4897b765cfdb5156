// heap.cpp - zero-filled allocation with free-list pools for small records.
#include "platform/heap.h"

#include <sys/mman.h>

#include <cstdint>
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
constexpr std::size_t kPooledMax = 320;  // a group's payload (its 36 slots) fits
constexpr std::size_t kClasses = kPooledMax / kGrain;

struct FreeBlock { FreeBlock* next; };
FreeBlock* freeLists[kClasses];

std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

void* RawAlloc(std::size_t size) {
  void* block = std::calloc(1, size ? size : 1);
  if (!block) throw std::bad_alloc();
  return block;
}

#ifndef ZELMAR_NO_POOL
constexpr std::size_t kSlabSize = 64 * 1024;

// Zeroes a pooled block of size class c with stores of a size known at
// compile time (one case a class): a memset of a variable size is a call.
void ZeroBlock(void* block, std::size_t c) {
  static_assert(kClasses == 20, "one case per size class");
  switch (c) {
    case 0: std::memset(block, 0, 16); break;
    case 1: std::memset(block, 0, 32); break;
    case 2: std::memset(block, 0, 48); break;
    case 3: std::memset(block, 0, 64); break;
    case 4: std::memset(block, 0, 80); break;
    case 5: std::memset(block, 0, 96); break;
    case 6: std::memset(block, 0, 112); break;
    case 7: std::memset(block, 0, 128); break;
    case 8: std::memset(block, 0, 144); break;
    case 9: std::memset(block, 0, 160); break;
    case 10: std::memset(block, 0, 176); break;
    case 11: std::memset(block, 0, 192); break;
    case 12: std::memset(block, 0, 208); break;
    case 13: std::memset(block, 0, 224); break;
    case 14: std::memset(block, 0, 240); break;
    case 15: std::memset(block, 0, 256); break;
    case 16: std::memset(block, 0, 272); break;
    case 17: std::memset(block, 0, 288); break;
    case 18: std::memset(block, 0, 304); break;
    case 19: std::memset(block, 0, 320); break;
  }
}

// Slabs are cut from 2 MB arenas aligned to 2 MB and offered to the kernel for
// transparent huge pages, so that the records of a large text cost a few page
// faults rather than one per 4 KB. Without an arena a slab comes from calloc.
constexpr std::size_t kArenaSize = std::size_t(2) << 20;
char* arenaNext = nullptr;
std::size_t arenaLeft = 0;

char* MapArena() {
  void* mapped = mmap(nullptr, 2 * kArenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  auto start = reinterpret_cast<uintptr_t>(mapped);
  uintptr_t aligned = (start + kArenaSize - 1) & ~(kArenaSize - 1);
  if (aligned > start) munmap(mapped, aligned - start);
  if (uintptr_t tail = start + 2 * kArenaSize - (aligned + kArenaSize))
    munmap(reinterpret_cast<void*>(aligned + kArenaSize), tail);
  madvise(reinterpret_cast<void*>(aligned), kArenaSize, MADV_HUGEPAGE);
  return reinterpret_cast<char*>(aligned);
}

// A zeroed slab of kSlabSize bytes.
char* NewSlab() {
  if (arenaLeft < kSlabSize) {
    if (char* arena = MapArena()) {
      arenaNext = arena;
      arenaLeft = kArenaSize;
    } else {
      return static_cast<char*>(RawAlloc(kSlabSize));
    }
  }
  char* slab = arenaNext;
  arenaNext += kSlabSize;
  arenaLeft -= kSlabSize;
  return slab;
}

// An empty free list is refilled from a fresh slab cut into blocks in address
// order: records made one after another (the tokens of a text) then lie side
// by side, and a block costs no call to the system allocator.
void* Refill(std::size_t c) {
  std::size_t size = (c + 1) * kGrain;
  char* slab = NewSlab();
  for (std::size_t i = kSlabSize / size - 1; i >= 1; --i) {
    auto* b = reinterpret_cast<FreeBlock*>(slab + i * size);
    b->next = freeLists[c];
    freeLists[c] = b;
  }
  return slab;
}
#endif

}  // namespace

void* HeapAlloc(std::size_t size) {
#ifndef ZELMAR_NO_POOL
  if (size <= kPooledMax) {
    std::size_t c = ClassOf(size);
    if (FreeBlock* block = freeLists[c]) {
      freeLists[c] = block->next;
      ZeroBlock(block, c);
      return block;
    }
    return Refill(c);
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
