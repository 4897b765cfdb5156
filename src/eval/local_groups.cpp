// local_groups.cpp - the local groups of scripted calls, kept for reuse.
#include "eval/local_groups.h"

#include "core/name.h"

namespace zelmar {

namespace {

const StandingName kThis("this");
const StandingName kSelf("self");
const StandingName kSuper("super");

bool IsSelfAlias(const Object* o, const Object* local) { return o->name == kSelf && o->link == local; }

bool IsSuperAlias(const Object* o, const Object* f) {
  return o->name == kSuper && f->parent && o->link == f->parent->primary();
}

// The `this` variable of the call a spare served last, kept for the next
// call with a this value: the first child, a variable named this holding a
// reference record that nothing pins. Making and freeing it was a fifth of
// the cost of a method call.
bool CanKeepThis(const Object* o) {
  if (o->name != kThis || !o->isVariable() || o->hasAliases) return false;
  const Value* v = o->variable()->value;
  return v && (v->scope & ScopeReference) && !v->pins && !v->freeLater && !v->owner;
}

Object* FirstChild(Object* group) {
  Item* first = group->group()->children->first;
  return first ? static_cast<Object*>(first->data) : nullptr;
}

// Lets the kept `this` go of its value, as freeing it would, and gives it a
// new identity; false when it must be freed instead.
bool KeepThis(Object* o) {
  if (!CanKeepThis(o) || !RenewGeneration(o)) return false;
  ClearReference(o->variable()->value);
  return true;
}

// The `this` a spare kept: only KeepThis leaves a child of that name first.
Object* SpareThis(Object* local) {
  Object* first = FirstChild(local);
  return first && first->name == kThis ? first : nullptr;
}

// A spare is what a fresh local group of f would be: f's name, the self
// alias and, when f has a parent, the super alias standing for it. A function
// reached through an alias of another name or parent finds spares of the
// primary's calls and makes its own group instead.
bool FitsAsSpare(Object* f, Object* local) {
  GroupPayload* group = local->group();
  if (local->name != f->name || group->index) return false;
  Item* first = group->children->first;
  if (first && static_cast<Object*>(first->data)->name == kThis) first = first->next;
  if (!first || !IsSelfAlias(static_cast<Object*>(first->data), local)) return false;
  Item* second = first->next;
  if (!f->parent) return !second;
  return second && !second->next && IsSuperAlias(static_cast<Object*>(second->data), f);
}

Object* MakeLocalGroup(Object* f) {
  Object* local = CreateGroup(RetainName(f->name), nullptr);
  CreateAlias(RetainName(kSelf), local, local);
  if (f->parent) CreateAlias(RetainName(kSuper), f->parent, local);
  return local;
}

}  // namespace

Object* TakeLocalGroup(Object* f, Value* x) {
  FunctionPayload* fn = f->function();
  Object* local = nullptr;
  while (!local && fn->spareCount > 0) {
    Object* spare = fn->spareLocals[--fn->spareCount];
    if (FitsAsSpare(f, spare))
      local = spare;
    else
      FreeObject(spare);
  }
  Object* kept = local ? SpareThis(local) : nullptr;
  if (!local) local = MakeLocalGroup(f);
  if (x && kept)
    ShareInto(kept->variable()->value, x);
  else if (x)
    MoveChildToFront(CreateVariable(RetainName(kThis), CreateReferenceValue(x), local));
  else if (kept)
    FreeObject(kept);
  return local;
}

void GiveBackLocalGroup(Object* f, Object* local) {
  FunctionPayload* fn = f->function();
  if (fn->spareCount == kSpareLocals) {
    FreeObject(local);
    return;
  }
  // The call's own objects go in children order, as when the group is freed;
  // the first self and super aliases stay, and a `this` in front.
  Object* selfAlias = nullptr;
  Object* superAlias = nullptr;
  Object* first = FirstChild(local);
  Object* keptThis = first && KeepThis(first) ? first : nullptr;
  Item* item = local->group()->children->first;
  while (item) {
    auto* child = static_cast<Object*>(item->data);
    if (child == selfAlias || child == superAlias || child == keptThis) {
      item = item->next;
    } else if (!selfAlias && IsSelfAlias(child, local)) {
      selfAlias = child;
      item = item->next;
    } else if (!superAlias && IsSuperAlias(child, f)) {
      superAlias = child;
      item = item->next;
    } else {
      FreeObject(child);  // a _del it runs may change the list: start over
      item = local->group()->children->first;
    }
  }
  // Whether it still fits is asked when it is taken: the function may be
  // renamed or its parent changed meanwhile. A _del run above may have given
  // back groups of its own calls of f: the spares can be full by now.
  if (fn->spareCount == kSpareLocals)
    FreeObject(local);
  else
    fn->spareLocals[fn->spareCount++] = local;
}

}  // namespace zelmar
