// class_reference.cpp - the reference class: untyped storage that takes on the
// class of the first value assigned to it, by sharing that value's data.
#include "builtins/class_support.h"
#include "core/context.h"
#include "core/error.h"

namespace zelmar {

namespace {

Value* Self() { return ThisOf(Classes.reference); }

// Whether sharing the data of `source` would leave the reference with freed
// data: a queue literal, whose elements are temporaries of the statement, or
// data that no record owns (BorrowsData). Any other value, a temporary too,
// is pinned by the reference and lives as long as it.
bool DiesWithStatement(const Value* source) {
  if (source->temporaryList) return true;
  return BorrowsData(source);
}

// _def and _set: assignment by sharing.
Value* Assign() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  AimReference(self, source);
  return ErrorPending ? nullptr : source;
}

}  // namespace

// The record shares the source's data; for a variant it points at the
// variant's record, so that assigning through it fills the variant. A value
// whose data would die under the reference is copied instead, in its class.
void AimReference(Value* self, Value* source) {
  // A value whose _del runs is losing its data: sharing it would keep none.
  if (source->dying) {
    RaiseError("A value that is being freed can not be referred to.");
    return;
  }
  // Letting go of what the reference shared may free it, and the _del that
  // runs then may aim this very reference elsewhere: the old record is held
  // until the reference is whole, so that such a _del comes after, not in
  // the middle, and its aim stands.
  Value* before = self->target;
  PinValue(before);
  if (DiesWithStatement(source)) {
    StopSharing(self);  // a copy shares nothing
    CopyValueAs(self, source);
  } else {
    ShareInto(self, source);
    // The owner is read through the target (OwnerOf); one without a target
    // (aimed at itself) keeps its own.
    if (!self->target)
      self->owner = source->owner;
    else
      self->owner = nullptr;
    if (source->cls == Classes.variant) self->data = source;
  }
  UnpinValue(before);
}

void DescribeReference(TableBuilder& t) {
  t.Function("_new", UntypedNew<&BuiltinClasses::reference>)
      .Function("_def", Assign, {"_set"})
      .Function("_form", UntypedForm<&BuiltinClasses::reference>);
}

}  // namespace zelmar
