// heap.h - the library's allocator: zero-filled blocks, small records pooled.
#pragma once
#include <cstddef>
#include <cstring>

namespace zelmar {

namespace heap_pool {
// Blocks up to kPooledMax bytes are rounded up to a multiple of kGrain and kept,
// once freed, on the free list of their size class. Sanitizer builds define
// ZELMAR_NO_POOL so that every block goes straight to malloc and a use after free
// or a leak is seen by the tools.
// 8, so that a queue's item (three pointers) takes 24 bytes, not 32: a queue
// of a hundred thousand values then needs 0.8 MB less.
constexpr std::size_t kGrain = 8;
constexpr std::size_t kPooledMax = 336;  // a group's payload (its 36 slots, two stamps) fits
constexpr std::size_t kClasses = kPooledMax / kGrain;

struct FreeBlock {
  FreeBlock* next;
};
extern FreeBlock* freeLists[kClasses];

constexpr std::size_t ClassOf(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }
// Cuts a fresh slab into blocks of size class c for its free list; gives the first.
void* Refill(std::size_t c);
// Blocks outside the pools.
void* LargeAlloc(std::size_t size);
void LargeFree(void* block);
// Gives every slab back to the system and empties the free lists: every
// pooled block is gone (a shutdown, once no record is in use).
void ReleasePools();
}  // namespace heap_pool

// A zero-filled block of `size` bytes. Small sizes come from per-size pools so that
// the records the evaluator makes and drops all the time (values, items, tokens,
// contexts) cost a free-list pop, not a malloc. Inline, so that a record of a
// size known at compile time costs a pop and a few fixed stores.
inline void* HeapAlloc(std::size_t size) {
  using namespace heap_pool;
#ifndef ZELMAR_NO_POOL
  if (size <= kPooledMax) {
    std::size_t c = ClassOf(size);
    if (FreeBlock* block = freeLists[c]) {
      freeLists[c] = block->next;
      std::memset(static_cast<void*>(block), 0, (c + 1) * kGrain);
      return block;
    }
    return Refill(c);
  }
#endif
  return LargeAlloc(size);
}

// Gives back a block from HeapAlloc; `size` must be the size it was asked with.
inline void HeapFree(void* block, std::size_t size) {
  using namespace heap_pool;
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
  LargeFree(block);
}

// Typed helpers for fixed-size records.
template <class T> T* NewRecord() { return static_cast<T*>(HeapAlloc(sizeof(T))); }
template <class T> void FreeRecord(T* record) { HeapFree(record, sizeof(T)); }

// A heap copy of `length` bytes of `text`, NUL-terminated; release with FreeText.
char* CopyText(const char* text, std::size_t length);
char* CopyText(const char* text);
// An uninitialised block of `size` bytes for a text, released with FreeText.
char* NewTextBlock(std::size_t size);
void FreeText(char* text);

}  // namespace zelmar
