// call_results.cpp - what a scripted call hands back, and the temporaries it leaves.
#include "eval/call_results.h"

#include <algorithm>
#include <vector>

#include "core/call.h"
#include "core/context.h"

namespace zelmar {

namespace {

// True when a value's data is its own block, so that it outlives every other
// temporary: a number, a boolean or a string that is not a reference.
bool SelfContained(const Value* v) {
  if (v->scope & ScopeReference) return false;
  Object* c = v->cls;
  return c == Classes.integer || c == Classes.quad || c == Classes.floating ||
         c == Classes.doubleClass || c == Classes.boolean || c == Classes.string;
}

bool DataInside(const void* data, const Object* group);

// Whether v is the variable's own record, which outlives the call.
bool IsValueOf(const Value* v, const Object* owner) {
  return owner && owner->isVariable() && owner->variable()->value == v;
}

// The records that die with a group: the value of each of its variables (a
// reference's record too), and what those values own: a queue's items and
// an instance's members, at any depth. Aliases are passed over: what they
// stand for lives elsewhere. Made once per call that needs it, walked
// without recursion, so that a local queue nested deep costs no stack.
class DyingRecords {
 public:
  explicit DyingRecords(const Object* group) {
    if (!TakeFlat(group)) TakeAll(group);
  }
  bool Holds(const Value* v) const {
    if (!all_.empty()) return std::binary_search(all_.begin(), all_.end(), v);
    return std::find(flat_, flat_ + flatCount_, v) != flat_ + flatCount_;
  }

 private:
  // The common local group: a few variables whose values own nothing
  // beneath them (numbers, strings, references), kept without allocating.
  bool TakeFlat(const Object* group) {
    for (const Item* item = group->group()->children->first; item; item = item->next) {
      auto* child = static_cast<const Object*>(item->data);
      if (child->link) continue;
      if (!child->isVariable()) {
        if (child->isGroup()) return false;
        continue;
      }
      const Value* v = child->variable()->value;
      if (!v) continue;
      if (flatCount_ == kFlat || !(SelfContained(v) || (v->scope & ScopeReference))) return false;
      flat_[flatCount_++] = v;
    }
    return true;
  }

  void TakeAll(const Object* group) {
    std::vector<const Object*> groups{group};
    std::vector<const Value*> values;
    while (!groups.empty() || !values.empty()) {
      if (!values.empty()) {
        const Value* v = values.back();
        values.pop_back();
        all_.push_back(v);
        if (v->scope & ScopeReference) continue;  // what it shares lives elsewhere
        if (v->cls == Classes.queue && v->data)
          for (const Item* i = static_cast<const List*>(v->data)->first; i; i = i->next)
            values.push_back(static_cast<const Value*>(i->data));
        if (Object* memory = MemoryOf(v)) groups.push_back(memory);
        continue;
      }
      const Object* g = groups.back();
      groups.pop_back();
      for (const Item* item = g->group()->children->first; item; item = item->next) {
        auto* child = static_cast<const Object*>(item->data);
        if (child->link) continue;
        if (child->isGroup()) groups.push_back(child);
        else if (child->isVariable() && child->variable()->value) values.push_back(child->variable()->value);
      }
    }
    all_.push_back(nullptr);  // never empty once taken this way (null is never asked)
    std::sort(all_.begin(), all_.end());
  }

  static constexpr int kFlat = 16;
  const Value* flat_[kFlat];
  int flatCount_ = 0;
  std::vector<const Value*> all_;
};

// Whether a value shares data that lives in `group`: a value a variable there
// owns, a reference to one, a record that dies with the group, or a queue
// with such an element.
bool SharesDataOf(const Value* v, const Object* group, const DyingRecords& dying, int depth) {
  if (depth > 64) return true;  // too deep to tell: treat it as shared
  if (OwnedInside(OwnerOf(v), group)) return true;
  if (depth > 0 && dying.Holds(v)) return true;  // an element borrowed from the group
  if ((v->scope & ScopeReference) && v->data && DataInside(v->data, group)) return true;
  if (v->cls == Classes.queue && v->data)
    for (Item* item = static_cast<List*>(v->data)->first; item; item = item->next)
      if (SharesDataOf(static_cast<Value*>(item->data), group, dying, depth + 1)) return true;
  return false;
}

// Whether `data` is the data of a value held somewhere in `group`: by a
// variable, as an element of a queue a variable holds, or in the memory of an
// instance a variable holds. Aliases are passed over: what they stand for
// lives elsewhere.
bool DataInside(const void* data, const Object* group) {
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<const Object*>(item->data);
    if (child->link) continue;
    if (child->isGroup() && DataInside(data, child)) return true;
    if (!child->isVariable() || !child->variable()->value) continue;
    const Value* v = child->variable()->value;
    if (v->scope & ScopeReference) continue;
    // A reference to a variant names the variant's record itself.
    if (v == data || v->data == data) return true;
    if (v->cls == Classes.queue && v->data) {
      for (Item* e = static_cast<List*>(v->data)->first; e; e = e->next) {
        auto* element = static_cast<const Value*>(e->data);
        if (element == data || element->data == data) return true;
      }
    }
    if (Object* memory = MemoryOf(v); memory && DataInside(data, memory)) return true;
  }
  return false;
}

bool UsesClassInsideAt(const Value* v, const Object* group, int depth) {
  if (depth > 64) return true;  // too deep to tell: treat it as used
  if (IsInside(v->cls, group)) return true;
  if (v->cls == Classes.queue && v->data)
    for (Item* item = static_cast<List*>(v->data)->first; item; item = item->next)
      if (UsesClassInsideAt(static_cast<Value*>(item->data), group, depth + 1)) return true;
  if (Object* memory = MemoryOf(v); memory && !(v->scope & ScopeReference)) {
    for (Item* item = memory->group()->children->first; item; item = item->next) {
      auto* child = static_cast<Object*>(item->data);
      if (!child->link && child->isVariable() && child->variable()->value &&
          UsesClassInsideAt(child->variable()->value, group, depth + 1))
        return true;
    }
  }
  return false;
}

void ReleaseValuesIn(Object* group, const Object* local) {
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    if (child->link) continue;
    if (child->isGroup()) {
      ReleaseValuesIn(child, local);
    } else if (child->isVariable()) {
      Value* v = child->variable()->value;
      if (v && !(v->scope & ScopeReference) && UsesClassInsideAt(v, local, 0)) {
        child->variable()->value = nullptr;
        FreeValue(v);
      }
    }
  }
}

}  // namespace

bool HoldsGroups(const Object* group) {
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<const Object*>(item->data);
    if (!child->link && child->isGroup()) return true;
  }
  return false;
}

bool UsesClassInside(const Value* v, const Object* group) { return UsesClassInsideAt(v, group, 0); }

void DropLocalClassTemporaries(Object* local) {
  if (!Current->temporariesMark) return;
  for (Value* v = Current->temporaries; v && v != Current->temporariesMark;) {
    Value* older = v->nextTemporary;
    List* list = nullptr;
    if (UsesClassInside(v, local) && DetachTemporary(v, &list)) {
      FreeValue(v);
      if (list) FreeList(list, nullptr);
    }
    v = older;
  }
}

void ReleaseLocalClassValues(Object* local) { ReleaseValuesIn(local, local); }

// Whether v is one of the temporaries of the running call's last statement.
static bool OnCallsChain(const Value* v) {
  for (const Value* t = Current->temporaries; t && t != Current->temporariesMark; t = t->nextTemporary)
    if (t == v) return true;
  return false;
}

Value* HandedBack(Value* b, Object* local, bool classes) {
  // A value of a class defined in the call dies with its class.
  if (classes && UsesClassInside(b, local)) return VoidValue();
  // An object or pointer value of something in the local group, a local
  // variable's or not, would name an object that is gone once the call ends:
  // the call gives nothing.
  if ((b->scope & ScopeObject) && IsInside(NamedObject(b), local))
    return VoidValue();
  if (OwnedInside(OwnerOf(b), local)) return PushDuplicatedValue(b);
  // An item of a local queue or a member of a local instance dies with the
  // group; so does a queue literal that holds one, or the record of a local
  // reference: the caller gets a copy. A value sharing data of the local
  // group (a reference to a local, a queue literal of locals) would be left
  // with freed data: the caller gets a copy too.
  // A temporary of the body's last statement belongs to the statement, not
  // to the group; a number or string one holds nothing else either.
  if (!SelfContained(b) || !OnCallsChain(b)) {
    DyingRecords dying(local);
    if (!(b->scope & ScopeReference) && dying.Holds(b)) return PushDuplicatedValue(b);
    if (!SelfContained(b) && SharesDataOf(b, local, dying, 0)) return PushDuplicatedValue(b);
  }
  // A queue on the call's own argument queue (argument\queue) would outlive
  // that queue, which goes when the call ends: the caller gets a copy.
  if (OnOwnArguments(b)) return PushDuplicatedValue(b);
  // A reference record held by a local variable (this, a .ref local) dies
  // with the local group, even when it names an owner elsewhere: the caller
  // gets a record of its own. Only a variable's own record outlives the call.
  if ((b->scope & ScopeReference) && !IsValueOf(b, OwnerOf(b))) return PushReferenceValue(b);
  return b;
}

// The body's last statement made its temporaries on the caller's chain. When
// the result needs none of them, they die with the call instead of with the
// caller's statement, where a recursion would pile them up by the thousand.
void ReleaseCallTemporaries(Value* result, bool wantResult) {
  if (!Current->temporariesMark) return;
  if (!wantResult) {
    ReleaseTemporaries();
    return;
  }
  List* list = nullptr;
  if (!result || !SelfContained(result) || !DetachTemporary(result, &list)) return;
  ReleaseTemporaries();
  AddTemporary(result, list);
}

}  // namespace zelmar
