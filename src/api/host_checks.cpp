// host_checks.cpp - the checks the exports make before they act on a host's handles.
#include "api/host_checks.h"

#include <string>
#include <unordered_set>
#include <vector>

#include "core/context.h"
#include "core/error.h"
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

// Whether freeing the object would free a running function: the object or one
// inside the group. The standing tree never goes.
bool Running(const Object* object) {
  if (object->link) return false;  // freeing an alias frees no payload
  if (object->standing) return true;
  if (object->isFunction()) {
    const FunctionPayload* f = object->function();
    return f->running > 0 || (f->body && IsRunningList(f->body));
  }
  if (!object->isGroup()) return false;
  for (const Item* item = object->group()->children->first; item; item = item->next)
    if (Running(static_cast<const Object*>(item->data))) return true;
  return false;
}

// The rest of delete's rule: a group some context works in, or a variable
// whose value is a running method's this or a call's argument.
bool UsedByContexts(const Object* object) {
  for (const Context* c = Current; c; c = c->outer) {
    const Object* g = c->group;
    if (object->isGroup() && g &&
        (IsInside(g, object) || (!object->link && IsInside(g->primary(), object))))
      return true;
  }
  if (object->link || !object->isVariable()) return false;
  const Value* v = object->variable()->value;
  for (const Context* c = Current; c; c = c->outer) {
    if (c->thisValue && OwnerOf(c->thisValue) == object) return true;
    if (!v) continue;
    if (c->thisValue == v || (c->thisValue && v->data && c->thisValue->data == v->data)) return true;
    for (const Item* i = c->arguments ? c->arguments->first : nullptr; i; i = i->next)
      if (i->data == v) return true;
  }
  return false;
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

bool HostNestingTooDeep() { return NestingTooDeep(); }

void FreeObjectForHost(Object* object) {
  if (Running(object) || UsedByContexts(object)) {
    RaiseError("The object is in use and can not be deleted: \"" + ObjectPathText(object) + "\"");
    return;
  }
  FreeObject(object);
}

void HostOwns(Value* v) {
  if (v) HostValues().insert(v);
}

bool TakeFromHost(Value* v) {
  if (HostValues().erase(v)) return true;
  RaiseError(std::string(kNotOwned));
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
  const List* items = ItemsOf(queue);
  auto owns = [items](const Value* v) { return !(v->scope & ScopeReference) && ItemsOf(v) == items; };
  if (!owns(element) && !AnyItemInside(element, owns)) return false;
  RaiseError(std::string(kHoldsItself));
  return true;
}

}  // namespace zelmar
