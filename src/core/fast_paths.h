// fast_paths.h - the one switch over every fast path and every index kept for
// speed (docs/internals/speed.md lists them).
//
// Each fast path gives exactly what the full evaluation gives, only sooner.
// A build with -DZELMAR_FAST_PATHS=OFF takes the full way everywhere, and the
// test suite runs on it too, so every path is proven against the way it
// stands for.
#pragma once

namespace zelmar {

#ifdef ZELMAR_NO_FAST_PATHS
inline constexpr bool kFastPaths = false;
#else
inline constexpr bool kFastPaths = true;
#endif

}  // namespace zelmar
