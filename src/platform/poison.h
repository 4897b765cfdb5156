// poison.h - marking memory that must not be read, for the address sanitizer.
//
// Records the library keeps after freeing them (type-stable object records)
// are poisoned in sanitizer builds, so that reading one is still reported;
// elsewhere these cost nothing.
#pragma once
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ZELMAR_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELMAR_ASAN 1
#endif
#endif

#ifdef ZELMAR_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace zelmar {

inline void PoisonBytes(void* at, std::size_t size) {
#ifdef ZELMAR_ASAN
  ASAN_POISON_MEMORY_REGION(at, size);
#else
  (void)at;
  (void)size;
#endif
}

inline void UnpoisonBytes(void* at, std::size_t size) {
#ifdef ZELMAR_ASAN
  ASAN_UNPOISON_MEMORY_REGION(at, size);
#else
  (void)at;
  (void)size;
#endif
}

}  // namespace zelmar
