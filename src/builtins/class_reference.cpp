// class_reference.cpp - the reference class: untyped storage that takes on the
// class of the first value assigned to it, by sharing that value's data.
#include "builtins/class_support.h"

namespace zelmar {

namespace {

Value* Self() { return ThisOf(Classes.reference); }

// _def and _set: the record shares the argument's data; for a variant it
// points at the variant's record, so that assigning through it fills the variant.
Value* Assign() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  self->cls = source->cls;
  self->scope = source->scope | ScopeReference;
  self->owner = source->owner;
  self->data = source->cls == Classes.variant ? source : source->data;
  return source;
}

}  // namespace

void DescribeReference(TableBuilder& t) {
  t.Function("_new", UntypedNew<&BuiltinClasses::reference>)
      .Function("_def", Assign, {"_set"})
      .Function("_form", UntypedForm<&BuiltinClasses::reference>);
}

}  // namespace zelmar
