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
  return c == Classes.integer || c == Classes.quad || c == Classes.floating || c == Classes.doubleClass ||
         c == Classes.boolean || c == Classes.string;
}

bool DataInside(const void* data, const Object* group);

// Whether v is the variable's own record, which outlives the call.
bool IsValueOf(const Value* v, const Object* owner) {
  return owner && owner->isVariable() && owner->variable()->value == v;
}

// Whether any of `records` (sorted) dies with the group: is the value of one
// of its variables (a reference's record too), or is owned by one of those
// values: a queue's items and an instance's members, at any depth. Aliases
// are passed over: what they stand for lives elsewhere. The walk keeps one
// cursor a level, so a local queue of millions of items costs no memory.
bool AnyDiesWith(const std::vector<const Value*>& records, const Object* group) {
  auto asked = [&](const Value* v) { return std::binary_search(records.begin(), records.end(), v); };
  struct Level {
    const Item* next;  // the next child or item to look at
    bool children;     // a group's children, or a queue's items
  };
  std::vector<Level> levels{{group->group()->children->first, true}};
  while (!levels.empty()) {
    Level& level = levels.back();
    const Item* item = level.next;
    if (!item) {
      levels.pop_back();
      continue;
    }
    level.next = item->next;
    const Value* v = nullptr;
    if (level.children) {
      auto* child = static_cast<const Object*>(item->data);
      if (child->link) continue;
      if (child->isGroup()) {
        levels.push_back({child->group()->children->first, true});
        continue;
      }
      if (!child->isVariable() || !(v = child->variable()->value)) continue;
    } else {
      v = static_cast<const Value*>(item->data);
    }
    if (asked(v)) return true;
    if (v->scope & ScopeReference) continue;  // what it shares lives elsewhere
    if (v->cls == Classes.queue && v->data)
      levels.push_back({static_cast<const List*>(v->data)->first, false});
    else if (Object* memory = MemoryOf(v))
      levels.push_back({memory->group()->children->first, true});
  }
  return false;
}

// Whether a value shares data that lives in `group`: a value a variable there
// owns, a reference to one, or a queue with such an element. An element that
// is no temporary might be a record the group owns (an item of a local queue,
// a local reference's record): it is put in `borrowed` for the caller to ask.
// A temporary is linked into a chain (its next temporary is set), so only
// the oldest of a chain is put there with the records that are none.
bool SharesDataOf(const Value* v, const Object* group, std::vector<const Value*>& borrowed, int depth) {
  if (depth > 64) return true;  // too deep to tell: treat it as shared
  if (OwnedInside(OwnerOf(v), group)) return true;
  if (depth > 0 && !v->nextTemporary && !(v->scope & ScopeLiteral)) borrowed.push_back(v);
  if ((v->scope & ScopeReference) && v->data && DataInside(v->data, group)) return true;
  if (v->cls == Classes.queue && v->data)
    for (Item* item = static_cast<List*>(v->data)->first; item; item = item->next)
      if (SharesDataOf(static_cast<Value*>(item->data), group, borrowed, depth + 1)) return true;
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
  if ((b->scope & ScopeObject) && IsInside(NamedObject(b), local)) return VoidValue();
  if (OwnedInside(OwnerOf(b), local)) return PushDuplicatedValue(b);
  // A value sharing data of the local group (a reference to a local, a queue
  // literal of locals) would be left with freed data, and a record the group
  // owns (an item of a local queue, a member of a local instance, a local
  // reference's record) dies with it, as a queue literal holding one would
  // lose it: the caller gets a copy. Only records that are no temporaries
  // (those belong to their statement) and no literals (those belong to
  // their token lists) need asking whether the group owns them.
  std::vector<const Value*> borrowed;
  if (!(b->scope & (ScopeReference | ScopeLiteral)) && !b->nextTemporary && !OnCallsChain(b)) borrowed.push_back(b);
  if (!SelfContained(b) && SharesDataOf(b, local, borrowed, 0)) return PushDuplicatedValue(b);
  if (!borrowed.empty()) {
    std::sort(borrowed.begin(), borrowed.end());
    if (AnyDiesWith(borrowed, local)) return PushDuplicatedValue(b);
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
