// class_support.h - what the builtin class routines share: hand-overs to a
// foreign argument's class, truth, and reading builtin values as native data.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "builtins/native.h"

namespace zelmar {

struct Object;

// `this` when it is a value of class `cls` (or of `other`); otherwise raises
// "Method used without a value of its class: " with the function's path and
// gives null. Every method starts with it, so none runs on foreign data.
Value* ThisOf(Object* cls, Object* other = nullptr);

// Calls special method `slot` of the argument's class with `this` = the
// argument and the running method's `this` as the single argument.
Value* HandOver(int slot, Value* argument);
// The same for assignments and in-place forms (_fSet, _fAdd! ...), which give
// the argument, not the hand-over's result; null with an error pending.
Value* HandOverInPlace(int slot, Value* argument);
// The same for _eq. An _eq reached through a hand-over does not hand back to
// the value that handed over (two classes that each hand the other over would
// recurse forever): the values are then not equal.
Value* HandOverEq(Value* argument);

// The truth word of a value: bool and integer by their word, any other class
// through its _true? method read with ValueB.
int32_t TruthOf(Value* v);

// The first 32-bit word of a value's data, 0 without data (integer and bool
// words, and queue indices).
int32_t FirstWord(const Value* v);
// The text of a string value; "" for a record without data.
const char* StringText(const Value* v);

// Byte compare of a text, with A to Z taken as a to z, against a lower-case word.
bool TextIsWord(std::string_view text, std::string_view lowerWord);

// RaiseTooLarge (core/error.h): a result would outgrow what the library can hold.

// Makes the record `target` (holding no data) a copy of `source`, in the
// source's class: numbers, strings and pointers directly, any other class
// through its _new and _set.
void CopyValueAs(Value* target, Value* source);

// Makes `self`, a record that owns no data, share `source` as assignment to a
// reference does: source's class, scope plus ScopeReference, owner and data
// (a variant's record itself). A source that dies with its statement is
// copied instead. Errors of the copy stay pending.
void AimReference(Value* self, Value* source);

// _new and _form of the untyped classes (variant, reference), which hold no
// data until a value is assigned.
template <Object* BuiltinClasses::*cls> Value* UntypedNew() {
  Value* self = ThisOf(Classes.*cls);
  if (self) self->scope |= ScopeBuiltin;
  return nullptr;
}
template <Object* BuiltinClasses::*cls> Value* UntypedForm() {
  return ThisOf(Classes.*cls) ? PushSValue("<UNTYPED>") : nullptr;
}

}  // namespace zelmar
