// heap.cpp - zero-filled allocation with free-list pools for small records.
#include "platform/heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/memory_reserve.h"

namespace zelmar {

namespace heap_pool {

FreeBlock* freeLists[kClasses];

void* LargeAlloc(std::size_t size) {
  void* block;
  while (!(block = std::calloc(1, size ? size : 1)))
    if (!ShortOfMemory(size)) throw std::bad_alloc();
  return block;
}

void LargeFree(void* block) { std::free(block); }

#ifndef ZELMAR_NO_POOL
namespace {

constexpr std::size_t kSlabSize = 64 * 1024;

// Slabs are cut from 2 MB arenas aligned to 2 MB and offered to the kernel for
// transparent huge pages, so that the records of a large text cost a few page
// faults rather than one per 4 KB. The first arena is kept in small pages: it
// serves every run, and most runs use a small part of it, which a huge page
// would make resident whole. Without an arena a slab comes from calloc.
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
  static bool first = true;
  madvise(reinterpret_cast<void*>(aligned), kArenaSize, first ? MADV_NOHUGEPAGE : MADV_HUGEPAGE);
  first = false;
  return reinterpret_cast<char*>(aligned);
}

// A zeroed slab of kSlabSize bytes.
char* NewSlab() {
  if (arenaLeft < kSlabSize) {
    if (char* arena = MapArena()) {
      arenaNext = arena;
      arenaLeft = kArenaSize;
    } else {
      return static_cast<char*>(LargeAlloc(kSlabSize));
    }
  }
  char* slab = arenaNext;
  arenaNext += kSlabSize;
  arenaLeft -= kSlabSize;
  return slab;
}

}  // namespace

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
#else
void* Refill(std::size_t c) { return LargeAlloc((c + 1) * kGrain); }
#endif

}  // namespace heap_pool

char* CopyText(const char* text, std::size_t length) {
  char* copy;
  while (!(copy = static_cast<char*>(std::malloc(length + 1))))
    if (!ShortOfMemory(length + 1)) throw std::bad_alloc();
  if (length) std::memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

char* NewTextBlock(std::size_t size) {
  char* block;
  while (!(block = static_cast<char*>(std::malloc(size ? size : 1))))
    if (!ShortOfMemory(size)) throw std::bad_alloc();
  return block;
}

char* CopyText(const char* text) { return CopyText(text ? text : "", text ? std::strlen(text) : 0); }

void FreeText(char* text) { std::free(text); }

}  // namespace zelmar
