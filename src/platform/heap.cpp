// heap.cpp - zero-filled allocation with free-list pools for small records.
#include "platform/heap.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/memory_reserve.h"
#include "platform/run_budget.h"

namespace zelmar {

namespace heap_pool {

FreeBlock* freeLists[kClasses];

// Every block from the system's allocator is counted against the run's
// memory budget; one past its cap fails as if memory had run out.
template <class Block> Block* Counted(Block* block) {
  if (CountAllocated(block)) return block;
  std::free(block);
  throw std::bad_alloc();
}

void* LargeAlloc(std::size_t size) {
  void* block;
  while (!(block = std::calloc(1, size ? size : 1)))
    if (!ShortOfMemory(size)) throw std::bad_alloc();
  return heap_pool::Counted(block);
}

void LargeFree(void* block) {
  CountFreed(block);
  std::free(block);
}

#ifndef ZELMAR_NO_POOL
namespace {

constexpr std::size_t kSlabSize = 64 * 1024;

// Slabs are cut from arenas of 2 MB, mapped from the system a few at a time.
// Pages are made resident as blocks are first handed out, not before: an
// arena is kept in small pages (the system would otherwise back it with one
// huge page as soon as it is touched), and a slab is carved block by block.
// A run then holds about the memory its records need.
constexpr std::size_t kArenaSize = std::size_t(2) << 20;
char* arenaNext = nullptr;
std::size_t arenaLeft = 0;

// Every arena, and every slab taken from malloc when no arena could be
// mapped, so that a shutdown gives them back (ReleasePools).
struct Chunk {
  Chunk* next;  // the chunk taken before
  void* at;     // the arena or slab
  bool mapped;  // an arena (munmap), else a slab (free)
};
Chunk* chunks = nullptr;

// Keeps the chunk for ReleasePools; false, with nothing kept, when no
// record can be had for it.
bool Remember(void* at, bool mapped) {
  auto* chunk = static_cast<Chunk*>(std::malloc(sizeof(Chunk)));
  if (!chunk) return false;
  *chunk = {chunks, at, mapped};
  chunks = chunk;
  return true;
}

char* MapArena() {
  void* mapped = mmap(nullptr, kArenaSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (mapped == MAP_FAILED) return nullptr;
  if (!Remember(mapped, true)) {
    munmap(mapped, kArenaSize);
    return nullptr;
  }
  madvise(mapped, kArenaSize, MADV_NOHUGEPAGE);
  return static_cast<char*>(mapped);
}

// A zeroed slab of kSlabSize bytes.
char* NewSlab() {
  if (arenaLeft < kSlabSize) {
    if (char* arena = MapArena()) {
      arenaNext = arena;
      arenaLeft = kArenaSize;
    } else {
      void* slab = LargeAlloc(kSlabSize);
      if (!Remember(slab, false)) {
        LargeFree(slab);
        throw std::bad_alloc();
      }
      return static_cast<char*>(slab);
    }
  }
  // A slab counts when it is cut: the pools keep it for good.
  if (!CountMapped(kSlabSize)) throw std::bad_alloc();
  char* slab = arenaNext;
  arenaNext += kSlabSize;
  arenaLeft -= kSlabSize;
  return slab;
}

// Each size class carves its current slab from the front: the blocks not
// handed out yet lie between these two.
char* carveNext[kClasses];
char* carveEnd[kClasses];

}  // namespace

// An empty free list takes the next never-used block of its class's slab, in
// address order: records made one after another (the tokens of a text) then
// lie side by side, and a block costs no call to the system allocator.
void* Refill(std::size_t c) {
  std::size_t size = (c + 1) * kGrain;
  if (static_cast<std::size_t>(carveEnd[c] - carveNext[c]) < size) {
    char* slab = NewSlab();
    carveNext[c] = slab;
    carveEnd[c] = slab + kSlabSize;
  }
  void* block = carveNext[c];
  carveNext[c] += size;
  return block;
}

void ReleasePools() {
  while (Chunk* chunk = chunks) {
    chunks = chunk->next;
    if (chunk->mapped)
      munmap(chunk->at, kArenaSize);
    else
      LargeFree(chunk->at);
    std::free(chunk);
  }
  arenaNext = nullptr;
  arenaLeft = 0;
  for (std::size_t c = 0; c < kClasses; ++c) {
    freeLists[c] = nullptr;
    carveNext[c] = carveEnd[c] = nullptr;
  }
}
#else
void* Refill(std::size_t c) { return LargeAlloc((c + 1) * kGrain); }
void ReleasePools() {}
#endif

}  // namespace heap_pool

char* CopyText(const char* text, std::size_t length) {
  char* copy;
  while (!(copy = static_cast<char*>(std::malloc(length + 1))))
    if (!ShortOfMemory(length + 1)) throw std::bad_alloc();
  heap_pool::Counted(copy);
  if (length) std::memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

char* NewTextBlock(std::size_t size) {
  char* block;
  while (!(block = static_cast<char*>(std::malloc(size ? size : 1))))
    if (!ShortOfMemory(size)) throw std::bad_alloc();
  return heap_pool::Counted(block);
}

char* CopyText(const char* text) { return CopyText(text ? text : "", text ? std::strlen(text) : 0); }

void FreeText(char* text) {
  CountFreed(text);
  std::free(text);
}

}  // namespace zelmar
