// std_values.cpp - std functions on values: classOf, duplicate, setReference,
// swap and swapHeaders.
#include <cstring>
#include <utility>

#include "builtins/class_support.h"
#include "builtins/std_functions.h"
#include "core/context.h"
#include "core/error.h"
#include "platform/heap.h"

namespace zelmar {

namespace {

// How far a chain of references to variants is followed when looking for a loop.
constexpr int kMaxChain = 1 << 16;

// Whether aiming `r` at `target` would close a loop: the chain of references
// to variants that starts at target leads back to r.
bool WouldLoop(const Value* r, const Value* target) {
  const Value* v = target;
  for (int hops = 0; hops < kMaxChain; ++hops) {
    if (v == r) return true;
    if (v->cls != Classes.variant || !(v->scope & ScopeReference) || !v->data) return false;
    v = static_cast<const Value*>(v->data);
  }
  return true;
}

// A number kept in the record's own room moves to a block of its own, so
// that it can change records.
void MoveOutOfRoom(Value* v) {
  std::size_t size = NumberBlockSize(v->cls);
  if (v->data != v->numberRoom || size == 0) return;
  void* block = HeapAlloc(size);
  std::memcpy(block, v->numberRoom, size);
  v->data = block;
}

// Whether a queue's list goes apart from its record: a queue literal's with
// its statement, an argument queue's with its call.
bool BorrowsList(const Value* v) {
  return v->temporaryList ||
         (v->cls == Classes.queue && (v->scope & ScopeReference) && IsArgumentQueue(static_cast<const List*>(v->data)));
}

// Whether a running method works on `v` (it is the `this` of a context):
// its class and data must stay what the method found.
bool WorkedOn(const Value* v) {
  for (const Context* c = Current; c; c = c->outer)
    if (c->thisValue == v) return true;
  return false;
}

}  // namespace

Value* StdClassOf() {
  Value* v = PopArgument();
  return v ? PushPValue(v->cls) : nullptr;
}

Value* StdDuplicate() {
  Value* v = PopArgument();
  return v ? PushDuplicatedValue(v) : nullptr;
}

// The first argument record itself is re-aimed, so a variable passed as it changes.
Value* StdSetReference() {
  Value* r = PopArgument();
  if (!r) return nullptr;
  if (!(r->scope & ScopeReference)) {
    RaiseError("Only references can use \"setReference()\"!");
    return nullptr;
  }
  Value* target = PopArgument();
  if (!target) return nullptr;
  if (target->cls == Classes.variant && WouldLoop(r, target)) {
    RaiseError("A reference can't refer to itself: \"setReference()\"!");
    return nullptr;
  }
  if (WorkedOn(r)) {
    RaiseError("A reference that a running method works on can not be re-aimed.");
    return nullptr;
  }
  AimReference(r, target);
  return nullptr;
}

// Through the classes' own _set: each value keeps its class.
Value* StdSwap() {
  Value* a = PopArgument();
  Value* b = PopArgument();
  if (!a || !b || a == b) return nullptr;
  Value* keep = DuplicateValue(a);
  if (!keep) return nullptr;
  SetValue(a, b);
  if (!ErrorPending) SetValue(b, keep);
  FreeValue(keep);
  return nullptr;
}

// The records trade class, data and scope; owners and chain links stay. A
// list that goes apart from its record is not handed to another record, which
// may outlive it: nothing happens then.
Value* StdSwapHeaders() {
  Value* a = PopArgument();
  Value* b = PopArgument();
  // A reference stays the record that keeps its target alive: swapping its
  // header away would leave the data with a record that does not.
  if (!a || !b || a == b || BorrowsList(a) || BorrowsList(b) || a->target || b->target) return nullptr;
  // A dying value's data is being let go of; a queue swapped with a value it
  // holds would come to hold itself.
  if (a->dying || b->dying) {
    RaiseError("A value that is being freed can not swap headers.");
    return nullptr;
  }
  if (HoldsValue(a, b) || HoldsValue(b, a)) {
    RaiseError("A value can not swap headers with a value it holds.");
    return nullptr;
  }
  if (WorkedOn(a) || WorkedOn(b)) {
    RaiseError("A value that a running method works on can not swap headers.");
    return nullptr;
  }
  // References share the data of the record they pin, and walks read it:
  // moved to another record, the data would go with that one. This call's
  // own hold is the one pin allowed.
  if (a->pins > 1 || b->pins > 1) {
    RaiseError("A value that a reference or a running walk holds can not swap headers.");
    return nullptr;
  }
  MoveOutOfRoom(a);
  MoveOutOfRoom(b);
  std::swap(a->cls, b->cls);
  std::swap(a->data, b->data);
  std::swap(a->objectGeneration, b->objectGeneration);
  std::swap(a->scope, b->scope);
  return nullptr;
}

}  // namespace zelmar
