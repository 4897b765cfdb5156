// char_class.h - the lexer's character classes, one table lookup per test.
#pragma once
#include <array>
#include <cstdint>

namespace zelmar {

// Sorts all 256 character codes into bit classes at compile time, so a test is one index and one
// mask. Classes overlap: "a" carries 1 + 2 + 32 = 35. The named tests share HasClass, which reads
// the finished table.
enum CharClassBit : uint8_t {
  kNameStart = 1,     // a-z, A-Z, "_", codes 192..255
  kNameChar = 2,      // name start, digits, "!", "$", "?"
  kDigit = 4,         // 0..9
  kOperatorChar = 8,  // + - * / = < > & % ! |
  kBlank = 16,        // space, tab
  kHexDigit = 32,     // 0..9, a..f, A..F
};

namespace detail {
constexpr std::array<uint8_t, 256> MakeCharClasses() {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c) {
    uint8_t bits = 0;
    bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    bool digit = c >= '0' && c <= '9';
    // NUL and codes 128 to 191 end up in no class, so a loop that runs while a class test holds
    // stops at the text's end.
    if (letter || c == '_' || c >= 192) bits |= kNameStart | kNameChar;
    if (digit) bits |= kDigit | kNameChar | kHexDigit;
    // "!" is an operator character too, 2 + 8 = 10, so the order of a caller's tests matters.
    if (c == '!' || c == '$' || c == '?') bits |= kNameChar;
    if ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')) bits |= kHexDigit;
    for (char o : {'+', '-', '*', '/', '=', '<', '>', '&', '%', '!', '|'})
      if (c == o) bits |= kOperatorChar;
    if (c == ' ' || c == '\t') bits |= kBlank;
    t[static_cast<std::size_t>(c)] = bits;
  }
  return t;
}
}  // namespace detail

inline constexpr std::array<uint8_t, 256> kCharClasses = detail::MakeCharClasses();

// Without the cast, code 192 in a signed char would index as -64. Given several bits, one match is
// enough.
inline bool HasClass(char c, uint8_t bits) { return kCharClasses[static_cast<unsigned char>(c)] & bits; }
inline bool IsNameStart(char c) { return HasClass(c, kNameStart); }
inline bool IsNameChar(char c) { return HasClass(c, kNameChar); }
inline bool IsDigit(char c) { return HasClass(c, kDigit); }
inline bool IsHexDigit(char c) { return HasClass(c, kHexDigit); }
inline bool IsOperatorChar(char c) { return HasClass(c, kOperatorChar); }
inline bool IsBlank(char c) { return HasClass(c, kBlank); }
inline unsigned char Code(char c) { return static_cast<unsigned char>(c); }

}  // namespace zelmar
