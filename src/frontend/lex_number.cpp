// lex_number.cpp - number literals: plain, binary, hexadecimal, decimal, the
// class suffixes and the degree sign.
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string_view>

#include "core/compat.h"
#include "core/value.h"
#include "frontend/char_class.h"
#include "frontend/lex_state.h"

namespace zelmar {

namespace {

// A literal's text up to this length makes an integer or float; longer texts
// (the sign and the "%" or "$" prefix counted) make a quad or double.
constexpr std::size_t kShortText = 8;

enum class NumberClass { Integer, Quad, Float, Double };

// The leading digits of a text as a 64-bit number; overlong numbers wrap.
uint64_t LeadingDigits(std::string_view text) {
  uint64_t value = 0;
  for (char c : text) {
    if (!IsDigit(c)) break;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value;
}

// The longest prefix of a text that reads as a number, as a double or float.
// Out of range gives infinity for a large number and 0 for a tiny one.
template <class F> F ReadFloating(std::string_view text) {
  F value = 0;
  auto [end, error] = FloatFromChars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    bool large = false;
    for (const char* p = text.data(); p < end && *p != '.'; ++p)
      if (*p != '0') large = true;
    value = large ? std::numeric_limits<F>::infinity() : F(0);
  }
  return value;
}

// What the number's text decided: either a radix value or a decimal text.
struct Number {
  bool radix = false;  // binary or hexadecimal: `bits` holds the value
  uint64_t bits = 0;
  std::string_view digits;  // decimal: the text read from the source
  std::size_t length = 0;   // the text's length for the class rule
  bool decimal = false;     // a "." was seen
  bool degree = false;      // ended by a degree sign
  char suffix = 0;          // "i", "f", "q" or "d" when a suffix fixed the class
};

// After "$": 0 o O Q are zero bits, 1 i I one bits.
const char* ReadBinary(const char* p, Number& n) {
  std::size_t count = 0;
  for (;; ++p, ++count) {
    char c = *p;
    if (c == '0' || c == 'o' || c == 'O' || c == 'Q')
      n.bits <<= 1;
    else if (c == '1' || c == 'i' || c == 'I')
      n.bits = (n.bits << 1) | 1;
    else
      break;
  }
  n.radix = true;
  n.length = 1 + count;  // "%" and the digits
  return p;
}

// After "#": hexadecimal digits.
const char* ReadHex(const char* p, Number& n) {
  std::size_t count = 0;
  for (; IsHexDigit(*p); ++p, ++count) {
    char c = *p;
    unsigned digit = IsDigit(c) ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
    n.bits = (n.bits << 4) | digit;
  }
  n.radix = true;
  n.length = 1 + count;  // "$" and the digits
  return p;
}

// A decimal number from its first digit: digits, dots, a suffix or a degree sign.
const char* ReadDecimal(const char* start, Number& n) {
  const char* p = start + 1;
  const char* end = nullptr;
  while (!end) {
    char c = *p;
    if (IsDigit(c)) {
      ++p;
    } else if (c == '.') {
      char next = p[1];
      if (next == 'i' || next == 'f' || next == 'q' || next == 'd') {
        n.suffix = next;
        end = p;
        p += 2;
      } else {
        n.decimal = true;
        ++p;
      }
    } else if (Code(c) == 176) {
      n.degree = true;
      end = p;
      ++p;
    } else {
      end = p;
    }
  }
  n.digits = std::string_view(start, static_cast<std::size_t>(end - start));
  n.length = n.digits.size();
  return p;
}

// An angle in degrees as radians, rounded to ten decimals as its text would be.
double DegreesToRadians(std::string_view digits) {
  double radians = ReadFloating<double>(digits) / 180.0 * std::numbers::pi;
  char text[400];  // the largest double in fixed notation with ten decimals fits
  auto written = FixedToChars(text, text + sizeof text, radians, 10);
  if (written.ec != std::errc()) return radians;
  return ReadFloating<double>(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

NumberClass ClassOf(const Number& n) {
  bool isShort = n.length < kShortText;
  switch (n.suffix) {
    case 'i': return NumberClass::Integer;
    case 'q': return NumberClass::Quad;
    case 'f': return NumberClass::Float;
    case 'd': return NumberClass::Double;
    default: break;
  }
  if (n.degree) return NumberClass::Double;
  if (n.decimal) return isShort ? NumberClass::Float : NumberClass::Double;
  return isShort ? NumberClass::Integer : NumberClass::Quad;
}

Value* MakeValue(const Number& n, bool negative) {
  NumberClass cls = ClassOf(n);
  if (n.degree) {
    double d = DegreesToRadians(n.digits);
    return CreateDValue(negative ? -d : d);
  }
  if (cls == NumberClass::Integer || cls == NumberClass::Quad) {
    uint64_t bits = n.radix ? n.bits : LeadingDigits(n.digits);
    if (negative) bits = 0 - bits;
    if (cls == NumberClass::Integer) return CreateIValue(static_cast<int32_t>(static_cast<uint32_t>(bits)));
    return CreateQValue(static_cast<int64_t>(bits));
  }
  // Decimal classes: radix forms never get here, they take no suffix.
  if (cls == NumberClass::Float) {
    float f = ReadFloating<float>(n.digits);
    return CreateFValue(negative ? -f : f);
  }
  double d = ReadFloating<double>(n.digits);
  return CreateDValue(negative ? -d : d);
}

}  // namespace

bool ReadNumber(LexState& lex) {
  const char* start = lex.pos;
  Number n;
  char next = start[1];
  if (next == '$') {
    lex.pos = ReadBinary(start + 2, n);
  } else if (next == '#') {
    lex.pos = ReadHex(start + 2, n);
  } else if (IsDigit(next) || next == '.' || Code(next) == 176) {
    lex.pos = ReadDecimal(start, n);
  } else {
    n.digits = std::string_view(start, 1);
    n.length = 1;
    lex.pos = start + 1;
  }
  bool negative = FoldMinus(lex);
  if (negative) ++n.length;
  AppendLiteralToken(lex.current, MakeValue(n, negative));
  return true;
}

}  // namespace zelmar
