// host_checks.cpp - the checks the exports make before they act on a host's handles.
#include "api/host_checks.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/call_depth.h"
#include "core/context.h"
#include "core/error.h"
#include "eval/definitions.h"
#include "eval/evaluator.h"

namespace zelmar {

namespace {

// The records of created values the host still owns. A record leaves the set
// when a queue takes it, so a queue never gets a value that something else
// will free as well.
std::unordered_set<const Value*>& HostValues() {
  static std::unordered_set<const Value*> values;
  return values;
}

// The value created last, kept beside the set: a host that creates a value
// and hands it to a queue at once (a plug-in filling a queue) then costs no
// set operation per value. Null when the set holds them all.
const Value* LatestHostValue = nullptr;

// Takes v out of the host's values; whether the host owned it.
bool ForgetHostValue(const Value* v) {
  if (v && v == LatestHostValue) {
    LatestHostValue = nullptr;
    return true;
  }
  return HostValues().erase(v) != 0;
}

// The items of a queue value, or null.
const List* ItemsOf(const Value* v) {
  return v && v->cls == Classes.queue ? static_cast<const List*>(v->data) : nullptr;
}

}  // namespace

bool ParentIsGroup(Object* parent) {
  if (!parent || parent->isGroup()) return true;
  RaiseError(std::string(kNotAGroup));
  return false;
}

bool HostNestingTooDeep() { return CallsTooDeep() || NestingTooDeep(); }

void FreeObjectForHost(Object* object) {
  if (!RefusesDeleting(object, nullptr, false)) FreeObject(object);
}

void HostOwns(Value* v) {
  if (!v) return;
  if (LatestHostValue) HostValues().insert(LatestHostValue);
  LatestHostValue = v;
}

void FreeHostValues() {
  std::unordered_set<const Value*> values;
  values.swap(HostValues());
  if (LatestHostValue) values.insert(LatestHostValue);
  LatestHostValue = nullptr;
  for (const Value* v : values) FreeValue(const_cast<Value*>(v));
}

bool TakeFromHost(Value* v) {
  if (ForgetHostValue(v)) return true;
  RaiseError(std::string(kNotOwned));
  return false;
}

bool HostStillOwns(const Value* v) {
  if ((v && v == LatestHostValue) || HostValues().count(v)) return true;
  RaiseError(std::string(kNotOwned));
  return false;
}

bool GiveBackFromHost(Value* v) {
  if (ForgetHostValue(v)) return true;
  RaiseError(std::string(kNotOwnedToFree));
  return false;
}

// Walks the lists without recursing, so that deep nesting costs no stack; a
// list met twice (shared through a reference's data) is read once.
template <class Found> bool AnyItemInside(const Value* holder, Found found) {
  std::vector<const List*> pending;
  std::unordered_set<const List*> seen;
  if (const List* items = ItemsOf(holder)) pending.push_back(items);
  while (!pending.empty()) {
    const List* list = pending.back();
    pending.pop_back();
    if (!seen.insert(list).second) continue;
    for (const Item* i = list->first; i; i = i->next) {
      auto* item = static_cast<const Value*>(i->data);
      if (!item) continue;
      if (found(item)) return true;
      if (!(item->scope & ScopeReference))
        if (const List* inner = ItemsOf(item)) pending.push_back(inner);
    }
  }
  return false;
}

bool HeldInside(const Value* holder, const Value* v) {
  return AnyItemInside(holder, [v](const Value* item) { return item == v; });
}

bool WouldHoldItself(const Value* queue, const Value* element) {
  if (element->scope & ScopeReference) return false;  // a reference owns nothing
  if (!ItemsOf(element)) return false;                // no queue: it holds no list
  const List* items = ItemsOf(queue);
  auto owns = [items](const Value* v) { return !(v->scope & ScopeReference) && ItemsOf(v) == items; };
  if (!owns(element) && !AnyItemInside(element, owns)) return false;
  RaiseError(std::string(kHoldsItself));
  return true;
}

}  // namespace zelmar
