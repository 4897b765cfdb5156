// heap.h - the library's allocator: zero-filled blocks, small records pooled.
#pragma once
#include <cstddef>

namespace zelmar {

// A zero-filled block of `size` bytes. Small sizes come from per-size pools so that
// the records the evaluator makes and drops all the time (values, items, tokens,
// contexts) cost a free-list pop, not a malloc.
void* HeapAlloc(std::size_t size);
// Gives back a block from HeapAlloc; `size` must be the size it was asked with.
void HeapFree(void* block, std::size_t size);

// Typed helpers for fixed-size records.
template <class T> T* NewRecord() { return static_cast<T*>(HeapAlloc(sizeof(T))); }
template <class T> void FreeRecord(T* record) { HeapFree(record, sizeof(T)); }

// A heap copy of `length` bytes of `text`, NUL-terminated; release with FreeText.
char* CopyText(const char* text, std::size_t length);
char* CopyText(const char* text);
void FreeText(char* text);

}  // namespace zelmar
