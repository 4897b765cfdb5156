// class_support.cpp - hand-overs, truth and native readings of builtin values.
#include "builtins/class_support.h"

#include <cstring>

#include "core/call.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "core/special.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// The _eq hand-overs under way, innermost first.
struct EqHandOver {
  const Value* from;
  const Value* to;
  const EqHandOver* outer;
};
// The nodes are locals of the HandOverEq calls in progress, so each must be unlinked before its
// call returns.
const EqHandOver* activeEq = nullptr;

}  // namespace

Value* ThisOf(Object* cls, Object* other) {
  Value* self = This();
  if (self && (self->cls == cls || (other && self->cls == other))) return self;
  std::string path = RunningFunction ? ObjectPathText(RunningFunction) : std::string();
  RaiseError("Method used without a value of its class: \"" + path + "\"");
  return nullptr;
}

// Only `text` is folded, so an upper-case letter in `lowerWord` never matches.
bool TextIsWord(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != lowerWord[i]) return false;
  }
  return true;
}

// The operands trade places: when a - b is handed over with SlotFSub, b's class runs it with b as
// `this` and a as the argument.
Value* HandOver(int slot, Value* argument) {
  return CallSpecial(argument->cls, slot, ListOf1(This()), argument, true, true);
}

Value* HandOverInPlace(int slot, Value* argument) {
  HandOver(slot, argument);
  return ErrorPending ? nullptr : argument;
}

Value* HandOverEq(Value* argument) {
  Value* self = This();
  // Say a hands over to b, which links {a, b}. If b's _eq hands back, self is b and the argument
  // a: the node matches reversed and the answer is 0.
  for (const EqHandOver* h = activeEq; h; h = h->outer)
    if ((h->from == argument && h->to == self) || (h->from == self && h->to == argument)) return PushBValue(0);
  EqHandOver handOver{self, argument, activeEq};
  activeEq = &handOver;
  Value* result = CallSpecial(argument->cls, SlotEq, ListOf1(self), argument, true, true);
  activeEq = handOver.outer;
  return result;
}

int32_t TruthOf(Value* v) {
  if (v->cls == Classes.boolean || v->cls == Classes.integer) return FirstWord(v);
  // A failed call also reads as 0, so a caller that must tell false from failure checks
  // ErrorPending.
  Value* answer = CallSpecial(v->cls, SlotTrue, NewArgumentsRequest(), v, true, true);
  return ErrorPending || !answer ? 0 : ValueB(answer);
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

void CopyValueAs(Value* target, Value* source) {
  Object* cls = source->cls;
  SetValueClass(target, cls);
  // The copy does not share the source's data, so the bit that marks a reference must not come
  // along.
  target->scope = source->scope & ~(ScopeReference | ScopeLiteral);
  target->data = nullptr;
  if (std::size_t size = NumberBlockSize(cls)) {
    target->data = NewNumberBlock(target);
    if (source->data) std::memcpy(target->data, source->data, size);
  } else if (cls == Classes.string) {
    auto* cell = NewRecord<StringData>();
    std::string_view text = TextView(source);
    SetCopiedText(cell, CopyText(text.data(), text.size()), text.size());
    target->data = cell;
  } else if (cls == Classes.pointer) {
    NameObject(target, NamedObject(source));  // pointers never own their object
  } else if (cls != Classes.variant) {
    // _new has to set up the target before _set fills it, and an error in _new skips _set. A
    // variant source never gets here: the target takes its class and scope but no data.
    CallSpecial(cls, SlotNew, NewArgumentsRequest(), target, false, true);
    if (!ErrorPending) CallSpecial(cls, SlotSet, ListOf1(source), target, false, true);
  }
}

}  // namespace zelmar
