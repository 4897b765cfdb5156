// class_bool.cpp - the bool class: a 32-bit truth word, its tests and texts.
#include <string>

#include "builtins/class_support.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/special.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// Keeps a truth value in a 32-bit word that the methods test, convert and change. Methods that
// write the word reach it through Word, which gives an empty record a block first, while methods
// that only read take FirstWord. Nothing happens when Self gives null. ScopeReference marks a
// borrowed word, which New and Del must not free.
Value* Self() { return ThisOf(Classes.boolean); }

// 1 minus the word, wrapping like the processor does.
int32_t Inverted(int32_t word) { return static_cast<int32_t>(1u - static_cast<uint32_t>(word)); }

// The word of this value, made (false) when the record has none.
int32_t& Word(Value* self) {
  if (!self->data) {
    self->data = NewNumberBlock(self);
    // The new block belongs to this value, so New and Del may free it later.
    self->scope &= ~ScopeReference;
  }
  return BoolOf(self);
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  if (self->data && !(self->scope & ScopeReference)) FreeNumberBlock(self, sizeof(int32_t));
  // Without this, Word would find the old pointer and make no fresh block.
  self->data = nullptr;
  Word(self);
  return nullptr;
}

Value* Def() {
  Value* self = Self();
  if (!self) return nullptr;
  Word(self);
  if (Value* source = PopArgument()) {
    int32_t word = ValueB(source);
    // Stored only after the conversion succeeded, so a failed one leaves the word unchanged.
    if (!ErrorPending) Word(self) = word;
  }
  return nullptr;
}

Value* Del() {
  Value* self = Self();
  if (!self) return nullptr;
  if (!(self->scope & ScopeReference)) FreeNumberBlock(self, sizeof(int32_t));
  self->data = nullptr;
  return nullptr;
}

Value* IsTrue() { return Self(); }

Value* Set() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  if (source->cls == Classes.boolean) {
    Word(self) = FirstWord(source);
  } else if (source->cls == Classes.integer) {
    Word(self) = FirstWord(source) != 0;
  } else if (source->cls == Classes.string) {
    // Any other text leaves the word as it is.
    if (TextIsWord(StringText(source), "true"))
      Word(self) = 1;
    else if (TextIsWord(StringText(source), "false"))
      Word(self) = 0;
  } else {
    return HandOverInPlace(SlotFSet, source);
  }
  return source;
}

Value* Eq() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  int32_t word = FirstWord(self);
  if (other->cls == Classes.boolean || other->cls == Classes.integer) return PushBValue(word == FirstWord(other));
  if (other->cls == Classes.string)
    return PushBValue(word ? TextIsWord(StringText(other), "true") : TextIsWord(StringText(other), "false"));
  return HandOverEq(other);
}

Value* Form() {
  Value* self = Self();
  return self ? PushSValue(FirstWord(self) ? "True" : "False") : nullptr;
}

Value* Invert() {
  Value* self = Self();
  return self ? PushBValue(Inverted(FirstWord(self))) : nullptr;
}

Value* InvertInPlace() {
  Value* self = Self();
  if (!self) return nullptr;
  // 1 becomes 0 and 0 becomes 1. A second call restores any word: 5 gives -4, then 5 again.
  Word(self) = Inverted(Word(self));
  return self;
}

Value* Select() {
  Value* self = Self();
  if (!self) return nullptr;
  // Both arguments are popped before the choice, the one for true first.
  Value* whenTrue = PopArgument();
  Value* whenFalse = PopArgument();
  return FirstWord(self) ? whenTrue : whenFalse;
}

}  // namespace

void DescribeBool(TableBuilder& t) {
  t.Function("invert", Invert, {"inv"})
      .Function("invert!", InvertInPlace, {"inv!"})
      .Function("select", Select, {"sel"})
      .Function("_new", New)
      .Function("_def", Def)
      .Function("_del", Del)
      .Function("_true?", IsTrue)
      .Function("_set", Set)
      .Function("_eq", Eq)
      .Function("_form", Form);
}

}  // namespace zelmar
