// local_groups.cpp - the local groups of scripted calls, kept for reuse.
#include "eval/local_groups.h"

#include "core/context.h"
#include "core/fast_paths.h"
#include "core/name.h"
#include "core/token.h"
#include "frontend/vocabulary.h"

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

// The child after a local group's leading `this`, self alias and (when f has
// a parent) super alias, as a fresh group of f begins; `fits` tells whether
// it begins so.
[[gnu::always_inline]] inline Item* AfterAliases(Object* f, Object* local, bool& fits) {
  Item* item = local->group()->children->first;
  if (item && static_cast<Object*>(item->data)->name == kThis) item = item->next;
  fits = item && IsSelfAlias(static_cast<Object*>(item->data), local);
  if (!fits) return nullptr;
  item = item->next;
  if (!f->parent) return item;
  fits = item && IsSuperAlias(static_cast<Object*>(item->data), f);
  return fits ? item->next : nullptr;
}

// The variables of a call's plain parameters (`f(a, b)`: names alone, made
// as variants by the pop its body begins with) stay in the spare from call
// to call, with no value: making, registering and freeing them was a tenth
// of a small call, and the plans and memos that found them stand. At most
// this many are kept.
constexpr int kMostKeptParameters = 4;

Token* TokenAt(const Item* item) { return static_cast<Token*>(item->data); }

// The first parameter the pop that f's body begins with reads; null when the
// body begins otherwise: only such bodies have parameters to keep.
const Item* FirstParameter(const FunctionPayload* fn) {
  const List* body = fn->body;
  if (!body || !body->first || TokenAt(body->first)->kind != TokenKind::Keyword || TokenAt(body->first)->code != KwPop)
    return nullptr;
  return body->first->next;
}

// The name of the pop's parameter at `at` when it is a plain one (a name
// alone before a comma or the pop's end, none of this, self and super), with
// `at` moved on to the next parameter (null after the last); null when it is
// no plain parameter (a name of a class or a path ends them).
const Name* NextPlainParameter(const Item*& at) {
  if (!at || !at->next) return nullptr;
  const Token* t = TokenAt(at);
  const Token* after = TokenAt(at->next);
  if (t->kind != TokenKind::Name || after->kind != TokenKind::Separator || t->name == kThis || t->name == kSelf ||
      t->name == kSuper)
    return nullptr;
  at = IsSeparator(after, SeparatorCode::Comma) ? at->next->next : nullptr;
  return t->name;
}

// A kept parameter variable that will not be used goes as it is: it holds no
// value, so nothing runs.
void FreeKeptParameters(Item* from) {
  while (from) {
    Item* next = from->next;
    FreeObject(static_cast<Object*>(from->data));
    from = next;
  }
}

// Readies the kept parameter variables of a spare for a call with
// `arguments`: each one the call's pop would make and assign without running
// code (a number argument, the variant class's own methods) gets the new
// variant value the pop would have made it; the first that does not fit,
// and all after it, go, and the pop makes them at their time. f's body may
// have changed since the spare was given back, so each is asked again
// against the name its pop reads now. Out of line, as KeepParameters: the
// path of a call without kept parameters stays as short as it was.
[[gnu::noinline]] void ReadyKeptParameters(Object* f, Item* item, List* arguments) {
  const Item* parameter = FirstParameter(f->function());
  Item* argument = arguments && arguments != &NewArgumentsMarker ? arguments->first : nullptr;
  for (int k = 0; item && k < kMostKeptParameters && argument; ++k, item = item->next, argument = argument->next) {
    auto* child = static_cast<Object*>(item->data);
    const Name* name = NextPlainParameter(parameter);
    if (!name || child->name != name || !AssignsWithoutCode(static_cast<Value*>(argument->data))) break;
    Value* fresh = CreateClassValue(Classes.variant, nullptr);
    fresh->owner = child;
    child->variable()->value = fresh;
  }
  FreeKeptParameters(item);
}

// Keeps, as GiveBackLocalGroup empties the group, the variables of f's plain
// parameters that follow its aliases in order, each with a value whose free
// runs no code and no alias: the value goes as freeing the variable would
// free it, the variable stays with a new identity. How many are kept.
[[gnu::noinline]] int KeepParameters(Object* f, Object* local, Object* (&kept)[kMostKeptParameters]) {
  const Item* parameter = kFastPaths ? FirstParameter(f->function()) : nullptr;
  if (!parameter) return 0;
  bool fits = false;
  Item* item = AfterAliases(f, local, fits);
  int k = 0;
  for (; item && k < kMostKeptParameters; ++k, item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    const Name* name = NextPlainParameter(parameter);
    if (!name || child->name != name || child->link || !child->isVariable() || child->hasAliases || child->freeing)
      break;
    Value* v = child->variable()->value;
    if (!v || v->owner != child || !FreesWithoutCode(v) || !RenewGeneration(child)) break;
    child->variable()->value = nullptr;
    FreeValue(v);
    kept[k] = child;
  }
  return k;
}

bool IsKept(const Object* child, Object* const (&kept)[kMostKeptParameters], int count) {
  for (int k = 0; k < count; ++k)
    if (kept[k] == child) return true;
  return false;
}

// A spare is what a fresh local group of f would be: f's name, the self
// alias and, when f has a parent, the super alias standing for it, and after
// them at most the variables of f's parameters it kept. A function reached
// through an alias of another name or parent finds spares of the primary's
// calls and makes its own group instead.
bool FitsAsSpare(Object* f, Object* local, Item*& kept) {
  if (local->name != f->name || local->group()->index) return false;
  bool fits = false;
  kept = AfterAliases(f, local, fits);
  return fits;
}

Object* MakeLocalGroup(Object* f) {
  Object* local = CreateGroup(RetainName(f->name), nullptr);
  CreateAlias(RetainName(kSelf), local, local);
  if (f->parent) CreateAlias(RetainName(kSuper), f->parent, local);
  return local;
}

}  // namespace

Object* TakeLocalGroup(Object* f, Value* x, List* arguments) {
  FunctionPayload* fn = f->function();
  Object* local = nullptr;
  Item* keptParameters = nullptr;
  while (!local && fn->spareCount > 0) {
    Object* spare = fn->spareLocals[--fn->spareCount];
    if (FitsAsSpare(f, spare, keptParameters))
      local = spare;
    else
      FreeObject(spare);
  }
  Object* kept = local ? SpareThis(local) : nullptr;
  if (keptParameters) ReadyKeptParameters(f, keptParameters, arguments);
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
  // The parameters are asked for at the first child that is none of these:
  // a call with no parameters pays nothing for them.
  Object* keptParameters[kMostKeptParameters];
  int keptCount = -1;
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
    } else if (keptCount < 0) {
      keptCount = KeepParameters(f, local, keptParameters);
    } else if (IsKept(child, keptParameters, keptCount)) {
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
