// class_variant.cpp - the variant class: untyped storage that takes on the
// class of the first value assigned to it, by copying that value.
#include "builtins/class_support.h"
#include "core/error.h"

namespace zelmar {

namespace {

// How many references to variants an assignment follows before it stops.
constexpr int kMaxHops = 64;

Value* Self() { return ThisOf(Classes.variant); }

// The record an assignment fills: the variant itself or, for a reference made
// to a variant, the variant it points at.
Value* Target(Value* self) {
  Value* target = self;
  for (int hops = 0;
       hops < kMaxHops && target->cls == Classes.variant && (target->scope & ScopeReference) && target->data; ++hops)
    target = static_cast<Value*>(target->data);
  return target;
}

// A variant made by a scripted _new holds the instance memory made for it:
// what is assigned takes its place, so the memory goes first (it would be
// lost, never freed).
void DropInstanceMemory(Value* target) {
  if (!(target->scope & ScopeObject) || (target->scope & (ScopeBuiltin | ScopeReference))) return;
  Object* memory = NamedObject(target);
  NameObject(target, nullptr);
  target->scope &= static_cast<uint16_t>(~ScopeObject);
  if (memory) FreeObject(memory);
}

// _def and _set: assignment by copy.
Value* Assign() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  Value* target = Target(self);
  if (target->cls != Classes.variant) {
    // A variant typed earlier through a reference: its own class assigns now.
    SetValue(target, source);
  } else {
    // A reference without a value to point at (a V-variable's) is filled itself.
    DropInstanceMemory(target);
    CopyValueAs(target, source);
  }
  return ErrorPending ? nullptr : source;
}

}  // namespace

void DescribeVariant(TableBuilder& t) {
  t.Function("_new", UntypedNew<&BuiltinClasses::variant>)
      .Function("_def", Assign, {"_set"})
      .Function("_form", UntypedForm<&BuiltinClasses::variant>);
}

}  // namespace zelmar
