// class_variant.cpp - the variant class: untyped storage that takes on the
// class of the first value assigned to it, by copying that value.
#include <cstring>

#include "builtins/class_support.h"
#include "core/error.h"
#include "core/special.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// How many references to variants an assignment follows before it stops.
constexpr int kMaxHops = 64;

Value* Self() { return ThisOf(Classes.variant); }

// The record an assignment fills: the variant itself or, for a reference made
// to a variant, the variant it points at.
Value* Target(Value* self) {
  Value* target = self;
  for (int hops = 0; hops < kMaxHops && target->cls == Classes.variant &&
                     (target->scope & ScopeReference) && target->data;
       ++hops)
    target = static_cast<Value*>(target->data);
  return target;
}

std::size_t NumberSize(const Object* cls) {
  if (cls == Classes.integer || cls == Classes.boolean || cls == Classes.floating) return 4;
  if (cls == Classes.quad || cls == Classes.doubleClass) return 8;
  return 0;
}

// Makes `target` a copy of `source`, in the source's class.
void CopyInto(Value* target, Value* source) {
  Object* cls = source->cls;
  target->cls = cls;
  target->scope = source->scope & ~(ScopeReference | ScopeLiteral);
  target->data = nullptr;
  if (std::size_t size = NumberSize(cls)) {
    target->data = NewNumberBlock(target);
    if (source->data) std::memcpy(target->data, source->data, size);
  } else if (cls == Classes.string) {
    auto* cell = NewRecord<StringData>();
    cell->text = CopyText(StringText(source));
    target->data = cell;
  } else if (cls == Classes.pointer) {
    target->data = source->data;  // pointers never own their object
  } else if (cls != Classes.variant) {
    CallSpecial(cls, SlotNew, NewArgumentsRequest(), target, false, true);
    if (!ErrorPending) CallSpecial(cls, SlotSet, ListOf1(source), target, false, true);
  }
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
    CopyInto(target, source);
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
