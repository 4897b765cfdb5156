// class_support.cpp - hand-overs, truth and native readings of builtin values.
#include "builtins/class_support.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/error.h"
#include "core/object.h"
#include "core/special.h"

namespace zelmar {

namespace {

// The _eq hand-overs under way, innermost first.
struct EqHandOver {
  const Value* from;
  const Value* to;
  const EqHandOver* outer;
};
const EqHandOver* activeEq = nullptr;

int64_t QuadWord(const Value* v) {
  int64_t q = 0;
  if (v->data) std::memcpy(&q, v->data, sizeof q);
  return q;
}

double NumberOf(const Value* v) {
  if (!v->data) return 0.0;
  if (v->cls == Classes.floating) return FloatOf(v);
  if (v->cls == Classes.doubleClass) return DoubleOf(v);
  if (v->cls == Classes.quad) return static_cast<double>(QuadOf(v));
  return IntOf(v);
}

// Nearest integer, halves to even; outside the 32-bit range the most negative one.
int32_t RoundToInteger(double d) {
  double r = std::nearbyint(d);
  if (!(r >= -2147483648.0 && r <= 2147483647.0)) return INT32_MIN;
  return static_cast<int32_t>(r);
}

// Blanks and tabs, a sign, then "$" hexadecimal, "%" binary or decimal digits;
// accumulated in 64 bits, wrapping.
int64_t ParseInteger(const char* p) {
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (*p == '-' || *p == '+') negative = *p++ == '-';
  unsigned base = 10;
  if (*p == '$') base = 16, ++p;
  else if (*p == '%') base = 2, ++p;
  uint64_t n = 0;
  for (;; ++p) {
    unsigned digit;
    if (*p >= '0' && *p <= '9') digit = static_cast<unsigned>(*p - '0');
    else if (*p >= 'a' && *p <= 'f') digit = static_cast<unsigned>(*p - 'a' + 10);
    else if (*p >= 'A' && *p <= 'F') digit = static_cast<unsigned>(*p - 'A' + 10);
    else break;
    if (digit >= base) break;
    n = n * base + digit;
  }
  return static_cast<int64_t>(negative ? 0 - n : n);
}

std::string Printed(const char* format, double d) {
  int length = std::snprintf(nullptr, 0, format, d);
  std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
  std::snprintf(text.data(), text.size() + 1, format, d);
  return text;
}

}  // namespace

Value* ThisOf(Object* cls, Object* other) {
  Value* self = This();
  if (self && (self->cls == cls || (other && self->cls == other))) return self;
  std::string path = RunningFunction ? ObjectPathText(RunningFunction) : std::string();
  RaiseError("Method used without a value of its class: \"" + path + "\"");
  return nullptr;
}

bool TextIsWord(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerWord[i]) return false;
  }
  return true;
}

Value* HandOver(int slot, Value* argument) {
  return CallSpecial(argument->cls, slot, ListOf1(This()), argument, true, true);
}

Value* HandOverEq(Value* argument) {
  Value* self = This();
  for (const EqHandOver* h = activeEq; h; h = h->outer)
    if ((h->from == argument && h->to == self) || (h->from == self && h->to == argument))
      return PushBValue(0);
  EqHandOver handOver{self, argument, activeEq};
  activeEq = &handOver;
  Value* result = CallSpecial(argument->cls, SlotEq, ListOf1(self), argument, true, true);
  activeEq = handOver.outer;
  return result;
}

int32_t TruthOf(Value* v) {
  if (v->cls == Classes.boolean || v->cls == Classes.integer) return FirstWord(v);
  Value* answer = CallSpecial(v->cls, SlotTrue, NewArgumentsRequest(), v, true, true);
  int32_t word = 0;
  if (!ErrorPending && answer) ConvertToBool(answer, word);
  return word;
}

int32_t FirstWord(const Value* v) {
  int32_t word = 0;
  if (v->data) std::memcpy(&word, v->data, sizeof word);
  return word;
}

const char* StringText(const Value* v) {
  auto* cell = static_cast<const StringData*>(v->data);
  return cell && cell->text ? cell->text : "";
}

bool ConvertToBool(Value* v, int32_t& out) {
  if (v->cls == Classes.boolean) out = FirstWord(v);
  else if (v->cls == Classes.integer) out = FirstWord(v) != 0;
  else if (v->cls == Classes.string) out = TextIsWord(StringText(v), "true");
  else if (v->cls == Classes.variant) out = 0;
  else return NotYetAvailable(), false;
  return true;
}

bool ConvertToInteger(Value* v, int32_t& out) {
  if (v->cls == Classes.integer || v->cls == Classes.boolean) out = FirstWord(v);
  else if (v->cls == Classes.quad) out = static_cast<int32_t>(QuadWord(v));
  else if (v->cls == Classes.floating || v->cls == Classes.doubleClass) out = RoundToInteger(NumberOf(v));
  else if (v->cls == Classes.string) out = static_cast<int32_t>(ParseInteger(StringText(v)));
  else if (v->cls == Classes.variant) out = 0;
  else return NotYetAvailable(), false;
  return true;
}

bool ConvertToText(Value* v, std::string& out) {
  if (v->cls == Classes.string) out = StringText(v);
  else if (v->cls == Classes.integer) out = std::to_string(FirstWord(v));
  else if (v->cls == Classes.quad) out = std::to_string(QuadWord(v));
  else if (v->cls == Classes.floating) out = Printed("%f", NumberOf(v));
  else if (v->cls == Classes.doubleClass) out = Printed("%.10f", NumberOf(v));
  else if (v->cls == Classes.boolean) out = FirstWord(v) ? "True" : "False";
  else if (v->cls == Classes.variant) out.clear();
  else return NotYetAvailable(), false;
  return true;
}

bool ConvertToObject(Value* v, Object*& out) {
  if (v->cls == Classes.pointer || v->cls == Classes.object) out = static_cast<Object*>(v->data);
  else if (v->cls == Classes.variant) out = nullptr;
  else return NotYetAvailable(), false;
  return true;
}

void RaiseTooLarge() { RaiseError("Out of memory: the result is too large."); }

}  // namespace zelmar
