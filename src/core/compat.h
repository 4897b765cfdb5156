// compat.h - what the C++ libraries the library is built with differ in: bit
// casts, floating-point text conversions and constant-initialised records go
// through the standard library where it has them, through the C library or
// an early initialiser where it does not (the C++ library of the WebAssembly
// build lacks the floating-point from_chars and to_chars, bit_cast, and
// containers made in constant expressions).
#pragma once

#include <bit>
#include <charconv>
#include <cstring>
#include <type_traits>

#if !defined(__cpp_lib_to_chars)
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#endif

// A record of containers that must be ready before any other static: made
// in a constant expression (constinit) where the containers allow it, else
// first of all dynamic initialisers. ZELMAR_EARLY_CONSTRUCTOR marks its
// constructor, ZELMAR_EARLY_DEFINITION its definition, ZELMAR_EARLY_EXTERN
// its declaration.
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000
#define ZELMAR_EARLY_CONSTRUCTOR
#define ZELMAR_EARLY_DEFINITION __attribute__((init_priority(101)))
#define ZELMAR_EARLY_EXTERN
#else
#define ZELMAR_EARLY_CONSTRUCTOR constexpr
#define ZELMAR_EARLY_DEFINITION constinit
#define ZELMAR_EARLY_EXTERN constinit
#endif

namespace zelmar {

// std::bit_cast.
template <class To, class From> To BitCast(const From& from) {
  static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From>);
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

#if defined(__cpp_lib_to_chars)

// std::from_chars of a double or float in the general format.
template <class F> std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
  return std::from_chars(first, last, value, std::chars_format::general);
}

// std::to_chars of a double in fixed notation with `decimals` decimals.
inline std::to_chars_result FixedToChars(char* first, char* last, double value, int decimals) {
  return std::to_chars(first, last, value, std::chars_format::fixed, decimals);
}

#else

namespace number_chars_detail {

inline bool Digit(char c) { return c >= '0' && c <= '9'; }

// The length of the longest prefix that from_chars's general format reads:
// [-] digits [. digits] [e|E [+|-] digits], or [-] inf, infinity, nan; 0 for none.
inline std::size_t ScanFloat(const char* first, const char* last) {
  const char* p = first;
  if (p < last && *p == '-') ++p;
  auto word = [&](const char* w) {
    std::size_t n = std::strlen(w);
    if (static_cast<std::size_t>(last - p) < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if ((p[i] | 0x20) != w[i]) return false;
    return true;
  };
  if (word("infinity")) return static_cast<std::size_t>(p + 8 - first);
  if (word("inf") || word("nan")) return static_cast<std::size_t>(p + 3 - first);
  const char* digits = p;
  while (p < last && Digit(*p)) ++p;
  bool any = p > digits;
  if (p < last && *p == '.') {
    const char* fraction = ++p;
    while (p < last && Digit(*p)) ++p;
    any = any || p > fraction;
    if (!any) return 0;
  }
  if (!any) return 0;
  if (p < last && (*p == 'e' || *p == 'E')) {
    const char* e = p + 1;
    if (e < last && (*e == '+' || *e == '-')) ++e;
    const char* exponent = e;
    while (e < last && Digit(*e)) ++e;
    if (e > exponent) p = e;
  }
  return static_cast<std::size_t>(p - first);
}

}  // namespace number_chars_detail

template <class F> std::from_chars_result FloatFromChars(const char* first, const char* last, F& value) {
  std::size_t length = number_chars_detail::ScanFloat(first, last);
  if (length == 0) return {first, std::errc::invalid_argument};
  std::string text(first, length);
  errno = 0;
  char* end = nullptr;
  F read = std::is_same_v<F, float> ? static_cast<F>(std::strtof(text.c_str(), &end))
                                    : static_cast<F>(std::strtod(text.c_str(), &end));
  // Like from_chars, a text past the type's range (an overflow, or an
  // underflow to 0) leaves the value alone; a subnormal result is kept.
  if (errno == ERANGE && (std::isinf(read) || read == 0)) return {first + length, std::errc::result_out_of_range};
  value = read;
  return {first + length, std::errc()};
}

inline std::to_chars_result FixedToChars(char* first, char* last, double value, int decimals) {
  int written = std::snprintf(first, static_cast<std::size_t>(last - first), "%.*f", decimals, value);
  if (written < 0 || written >= last - first) return {last, std::errc::value_too_large};
  return {first + written, std::errc()};
}

#endif

}  // namespace zelmar
