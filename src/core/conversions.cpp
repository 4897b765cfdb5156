// conversions.cpp - ValueI ... ValueP, rounding, and the integer and decimal parses.
#include "core/conversions.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "core/call.h"
#include "core/compat.h"
#include "core/error.h"
#include "core/library_state.h"
#include "core/list.h"
#include "core/nesting.h"
#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

namespace zelmar {

namespace {

// Nested conversions through _fSet (a scripted _fSet may give a value that
// again needs one); beyond this many the conversion is an error, not a stack overflow.
constexpr int kMaxFSetDepth = 64;
// Refers to the counter in the shared library state, so nested conversions of different result
// types count toward one limit.
int& fsetDepth = Core.fsetDepth;

// The stored number of a builtin scalar; a record without data reads as 0.
template <class T> T Stored(const Value* v) {
  // Copied by bytes, with nothing checking the width: T must be the type that v's class stores, so
  // each caller tests the class first.
  T x{};
  if (v->data) std::memcpy(&x, v->data, sizeof(T));
  return x;
}

// The pointer leads into v's own storage, so it must be used before v is changed or freed. A
// missing cell or text reads as an empty string.
const char* StoredText(const Value* v) {
  auto* cell = static_cast<StringData*>(v->data);
  return cell && cell->text ? cell->text : "";
}

// Asks v's class to fill `blank` through _fSet and converts what comes back
// with `convert`; `empty` when that fails.
template <class T, class Convert> T ThroughFSet(Value* v, Value* blank, Convert convert, T empty) {
  // Tested before the count goes up, so at the limit no further _fSet is called and the recursion
  // unwinds with the error pending.
  if (fsetDepth >= kMaxFSetDepth) {
    RaiseError("The conversion does not end: \"" + ClassShortName(v->cls) + "\"");
    return empty;
  }
  Nesting nesting(fsetDepth);
  // The value handed back may itself be of a class that needs _fSet; `convert` then comes back
  // here, while `nesting` is still in scope.
  Value* filled = CallSpecial(v->cls, SlotFSet, ListOf1(blank), v, true, true);
  // An error that was already pending before the call also gives `empty`.
  return (!ErrorPending && filled) ? convert(filled) : empty;
}

bool IsDigitOf(char c, int base, int& digit) {
  // `digit` is written even when the result is false: "a" in base 10 sets it to 10 and is refused
  // by the last test. For other characters it stays untouched.
  if (c >= '0' && c <= '9')
    digit = c - '0';
  else if (c >= 'a' && c <= 'f')
    digit = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F')
    digit = c - 'A' + 10;
  else
    return false;
  return digit < base;
}

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsCSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDecimal(char c) { return c >= '0' && c <= '9'; }

char Lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// Only `text` is lowered, so `word` must be given in lower case.
bool EqualsLowered(std::string_view text, std::string_view word) {
  if (text.size() != word.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (Lower(text[i]) != word[i]) return false;
  return true;
}

}  // namespace

int32_t RoundToInt32(long double x) {
  // Follows the current rounding mode; in the default one 2.5 gives 2 and 3.5 gives 4.
  long double r = std::nearbyint(x);
  // Written as a negated range test because every comparison with NaN is false, so NaN lands here
  // too. The cast below would be undefined for such values.
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) return INT32_MIN;
  return static_cast<int32_t>(r);
}

int64_t RoundToInt64(long double x) {
  long double r = std::nearbyint(x);
  // The upper bound is 2^63 itself, excluded: it is exact in any binary floating type, while the
  // largest int64_t could round up to it and let an overflow through.
  if (!(r >= -9223372036854775808.0L && r < 9223372036854775808.0L)) return INT64_MIN;
  return static_cast<int64_t>(r);
}

int64_t ParseInteger(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && (text[p] == ' ' || text[p] == '\t')) ++p;
  bool negative = false;
  // The sign stands before the base mark: "-$10" gives -16, while "$-10" stops at the "-" and
  // gives 0.
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
  int base = 10;
  if (p < text.size() && text[p] == '$')
    base = 16, ++p;
  else if (p < text.size() && text[p] == '%')
    base = 2, ++p;
  uint64_t n = 0;
  int digit;
  // Stops at the first character that is no digit of the base: "$1Fz" gives 1 * 16 + 15 = 31, and
  // "%102" reads only "10" and gives 2.
  for (; p < text.size() && IsDigitOf(text[p], base, digit); ++p) n = n * base + digit;
  // Negated while still unsigned, since negating the most negative int64_t as a signed number
  // would overflow.
  return static_cast<int64_t>(negative ? 0 - n : n);
}

double ParseDecimal(std::string_view text) {
  std::size_t p = 0;
  while (p < text.size() && IsCSpace(text[p])) ++p;
  bool negative = false;
  if (p < text.size() && (text[p] == '-' || text[p] == '+')) negative = text[p++] == '-';
  std::size_t start = p;
  std::string_view whole, fraction;
  while (p < text.size() && IsDecimal(text[p])) ++p;
  whole = text.substr(start, p - start);
  if (p < text.size() && text[p] == '.') {
    std::size_t f = ++p;
    while (p < text.size() && IsDecimal(text[p])) ++p;
    fraction = text.substr(f, p - f);
  }
  // One side of the point is enough: ".5" and "5." parse, a lone "." or sign gives 0.
  if (whole.empty() && fraction.empty()) return 0.0;
  // The digits are rebuilt without the sign, which is applied on return; a missing whole part is
  // written as "0", so ".5" is parsed as "0.5".
  std::string number(whole.empty() ? std::string_view("0") : whole);
  if (!fraction.empty()) number.append(".").append(fraction);
  // The exponent counts only when digits follow the "e" and its sign.
  int64_t exponent = 0;
  if (p < text.size() && (text[p] == 'e' || text[p] == 'E')) {
    std::size_t e = p + 1;
    bool minus = false;
    if (e < text.size() && (text[e] == '-' || text[e] == '+')) minus = text[e++] == '-';
    // Without a digit here nothing is appended, so "2e" and "2e+" both give 2.
    if (e < text.size() && IsDecimal(text[e])) {
      number.append(minus ? "e-" : "e");
      for (; e < text.size() && IsDecimal(text[e]); ++e) {
        number.push_back(text[e]);
        // Every digit goes into the text, but the counted exponent stops growing below 1000000, so
        // a long run of digits can not overflow it. Only the range check below uses it.
        if (exponent < 100000) exponent = exponent * 10 + (text[e] - '0');
      }
      if (minus) exponent = -exponent;
    }
  }
  double x = 0.0;
  auto [end, ec] = FloatFromChars(number.data(), number.data() + number.size(), x);
  (void)end;
  if (ec == std::errc::result_out_of_range) {
    // Overflow gives an infinity, underflow 0, as atof does: the decimal
    // magnitude of the first significant digit tells which.
    std::size_t lead = whole.find_first_not_of('0');
    // For "0.001e400" the whole part has no significant digit and the fraction has two zeros
    // before its first, so the magnitude is -2; -2 + 400 is positive and gives infinity. For
    // "12e-400", 2 - 400 is negative and gives 0.
    int64_t magnitude = lead != std::string_view::npos ? static_cast<int64_t>(whole.size() - lead)
                                                       : -static_cast<int64_t>(fraction.find_first_not_of('0'));
    x = magnitude + exponent > 0 ? HUGE_VAL : 0.0;
  } else if (ec != std::errc()) {
    x = 0.0;
  }
  return negative ? -x : x;
}

std::string FixedText(double x, int decimals) {
  // The largest double has 309 digits before the point, so with a sign, the point and the 10
  // decimals ValueS asks for, 321 characters are enough. A text that does not fit comes back
  // empty.
  char buffer[400];
  auto [end, ec] = FixedToChars(buffer, buffer + sizeof buffer, x, decimals);
  if (ec != std::errc()) return std::string();
  return std::string(buffer, end);
}

int32_t ValueI(Value* v) {
  if (!v) return 0;
  Object* c = v->cls;
  if (c == Classes.integer || c == Classes.boolean) return Stored<int32_t>(v);
  if (c == Classes.floating) return RoundToInt32(Stored<float>(v));
  if (c == Classes.doubleClass) return RoundToInt32(Stored<double>(v));
  // Keeps the low 32 bits, unlike the floating classes, which give INT32_MIN out of range:
  // 4294967297 becomes 1. Strings are cut the same way.
  if (c == Classes.quad) return static_cast<int32_t>(static_cast<uint32_t>(Stored<int64_t>(v)));
  if (c == Classes.string) return static_cast<int32_t>(static_cast<uint32_t>(ParseInteger(StoredText(v))));
  if (c == Classes.variant) return 0;
  // The blank's class tells _fSet which kind of value is wanted, and passing ValueI itself lets
  // the answer be of any class.
  return ThroughFSet<int32_t>(v, PushIValue(0), ValueI, 0);
}

int64_t ValueQ(Value* v) {
  if (!v) return 0;
  Object* c = v->cls;
  if (c == Classes.quad) return Stored<int64_t>(v);
  if (c == Classes.integer || c == Classes.boolean) return Stored<int32_t>(v);
  if (c == Classes.floating) return RoundToInt64(Stored<float>(v));
  if (c == Classes.doubleClass) return RoundToInt64(Stored<double>(v));
  if (c == Classes.string) return ParseInteger(StoredText(v));
  if (c == Classes.variant) return 0;
  return ThroughFSet<int64_t>(v, PushQValue(0), ValueQ, 0);
}

double ValueD(Value* v) {
  if (!v) return 0.0;
  Object* c = v->cls;
  if (c == Classes.doubleClass) return Stored<double>(v);
  if (c == Classes.floating) return Stored<float>(v);
  if (c == Classes.integer || c == Classes.boolean) return Stored<int32_t>(v);
  // Beyond 2^53 a quad may be rounded to a neighbouring double.
  if (c == Classes.quad) return static_cast<double>(Stored<int64_t>(v));
  if (c == Classes.string) return ParseDecimal(StoredText(v));
  if (c == Classes.variant) return 0.0;
  return ThroughFSet<double>(v, PushDValue(0.0), ValueD, 0.0);
}

float ValueF(Value* v) {
  if (!v) return 0.0f;
  Object* c = v->cls;
  if (c == Classes.floating) return Stored<float>(v);
  if (c == Classes.doubleClass) return static_cast<float>(Stored<double>(v));
  if (c == Classes.integer || c == Classes.boolean) return static_cast<float>(Stored<int32_t>(v));
  // Goes straight from 64 bits to float, so it is rounded once and not by way of double.
  if (c == Classes.quad) return static_cast<float>(Stored<int64_t>(v));
  if (c == Classes.string) return static_cast<float>(ParseDecimal(StoredText(v)));
  if (c == Classes.variant) return 0.0f;
  return ThroughFSet<float>(v, PushFValue(0.0f), ValueF, 0.0f);
}

int32_t ValueB(Value* v) {
  if (!v) return 0;
  Object* c = v->cls;
  // Given as stored, not reduced to 0 or 1 as an integer is on the next line.
  if (c == Classes.boolean) return Stored<int32_t>(v);
  if (c == Classes.integer) return Stored<int32_t>(v) != 0;
  // Only the word "true", in any letter case, counts: "1" or " true" with a blank gives 0.
  if (c == Classes.string) return EqualsLowered(StoredText(v), "true") ? 1 : 0;
  if (c == Classes.variant) return 0;
  // Quads and both floating classes have no case above, so they too are converted by their class's
  // _fSet.
  return ThroughFSet<int32_t>(v, PushBValue(0), ValueB, 0);
}

std::string ValueS(Value* v) {
  if (!v) return std::string();
  Object* c = v->cls;
  if (c == Classes.string) return StoredText(v);
  if (c == Classes.integer) return std::to_string(Stored<int32_t>(v));
  if (c == Classes.quad) return std::to_string(Stored<int64_t>(v));
  // The decimals are fixed and trailing zeros stay: 0.5 gives "0.500000" as a float and
  // "0.5000000000" as a double.
  if (c == Classes.floating) return FixedText(Stored<float>(v), 6);
  if (c == Classes.doubleClass) return FixedText(Stored<double>(v), 10);
  if (c == Classes.boolean) return Stored<int32_t>(v) ? "True" : "False";
  if (c == Classes.variant) return std::string();
  return ThroughFSet<std::string>(v, PushSValue(""), ValueS, std::string());
}

Object* ValueP(Value* v) {
  if (!v) return nullptr;
  Object* c = v->cls;
  // Strings and numbers are not looked up as names here; they go through _fSet like other classes.
  if (c == Classes.pointer || c == Classes.object) return NamedObject(v);
  if (c == Classes.variant) return nullptr;
  return ThroughFSet<Object*>(v, PushPValue(nullptr), ValueP, nullptr);
}

}  // namespace zelmar
