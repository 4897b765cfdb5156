// context.cpp - pushing and popping execution contexts; releasing temporaries.
#include "core/context.h"

#include "core/list.h"
#include "core/value.h"
#include "platform/heap.h"

namespace zelmar {

Context RootContext;
uint64_t RootReleases = 0;
Context* Current = &RootContext;

// Marks a shared chain whose outer part was empty: no temporary is ever at this address.
Value ChainSentinel;
// The address handed out as "make a new empty argument list".
List NewArgumentsMarker;

List* NewArgumentsRequest() { return &NewArgumentsMarker; }

Context* PushContext(List* block, List* arguments, Object* group, Value* thisValue, bool shareTemporaries,
                     bool newFrame) {
  Context* c = NewRecord<Context>();
  EnterContext(c, block, arguments, group, thisValue, shareTemporaries, newFrame);
  c->ownedByCaller = false;
  return c;
}

Context* PopContext() {
  Context* inner = Current;
  Context* outer = inner->outer;
  if (inner->continuesOuter) outer->position = inner->position;
  if (inner->arguments == &inner->ownArguments)
    ClearArguments(inner->arguments);
  else if (inner->arguments != outer->arguments)
    FreeArguments(inner->arguments);
  if (inner->temporariesMark)
    outer->temporaries = inner->temporaries;
  else
    ReleaseTemporaries();
  Current = outer;
  if (!inner->ownedByCaller) FreeRecord(inner);
  return outer;
}

// Frees a temporary that is off its chain already, with the list it carries.
static void FreeTemporary(Value* v) {
  List* list = v->temporaryList;
  bool later = v->pins != 0;  // a pinned one frees its list with itself
  FreeValue(v);
  if (list && !later) FreeList(list, nullptr);
}

void ReleaseDownTo(const Value* stop) {
  Context* c = Current;
  if (c == &RootContext) ++RootReleases;
  while (c->temporaries && c->temporaries != stop && c->temporaries != c->temporariesMark) {
    Value* v = c->temporaries;
    // Advance first: a _del running inside FreeValue may make temporaries of its own.
    c->temporaries = v->nextTemporary;
    FreeTemporary(v);
  }
}

bool ReleaseRootPart(Value* newest, const Value* older, Value* keep) {
  Value** link = &RootContext.temporaries;
  while (*link && *link != newest) link = &(*link)->nextTemporary;
  if (!*link) return false;
  Value* last = newest;
  while (last->nextTemporary != older)
    if (!(last = last->nextTemporary)) return false;
  // The part is off the chain before anything is freed: a _del run on the
  // way makes its temporaries on the head, which is left alone.
  *link = const_cast<Value*>(older);
  last->nextTemporary = nullptr;
  for (Value* v = newest; v;) {
    Value* next = v->nextTemporary;
    if (v == keep) {
      v->nextTemporary = RootContext.temporaries;
      RootContext.temporaries = v;
    } else {
      FreeTemporary(v);
    }
    v = next;
  }
  return true;
}

void UnwindContexts() {
  while (Current != &RootContext) PopContext();
}

void AddTemporary(Value* v, List* list) {
  v->temporaryList = list;
  v->nextTemporary = Current->temporaries;
  Current->temporaries = v;
}

void HandFreeToStatement(Value* v) {
  v->pins = 0;
  v->freeLater = false;
  AddTemporary(v, v->temporaryList);  // a list kept while the free was put off goes with it
}

bool DetachTemporary(Value* v, List** list) {
  Context* c = Current;
  if (c == &RootContext) ++RootReleases;
  for (Value** link = &c->temporaries; *link && *link != c->temporariesMark; link = &(*link)->nextTemporary) {
    if (*link == v) {
      *link = v->nextTemporary;
      *list = v->temporaryList;
      v->nextTemporary = nullptr;
      v->temporaryList = nullptr;
      return true;
    }
  }
  return false;
}

bool IsTemporary(const Value* v) {
  // Each context's own part of the chain, from the newest outward.
  for (const Context* c = Current; c; c = c->outer)
    for (const Value* t = c->temporaries; t && t != c->temporariesMark; t = t->nextTemporary)
      if (t == v) return true;
  return false;
}

bool IsRunningList(const List* tokens) {
  for (const Context* c = Current; c; c = c->outer)
    if (c->block == tokens) return true;
  return false;
}

bool IsArgumentQueue(const List* list) {
  for (const Context* c = Current; c; c = c->outer)
    if (c->arguments == list) return true;
  return false;
}

bool OnOwnArguments(const Value* v) {
  const Context* c = Current;
  return v->cls == Classes.queue && (v->scope & ScopeReference) && v->data == c->arguments && c->outer &&
         c->arguments != c->outer->arguments;
}

void AppendArgumentCopy(List* arguments, Value* copy) {
  copy->argumentCopy = true;
  AppendItem(arguments, copy);
}

Value* TakeArgument(List* arguments) {
  Item* front = arguments->first;
  if (!front) return nullptr;
  auto* v = static_cast<Value*>(front->data);
  RemoveFirst(arguments, nullptr);
  if (v->argumentCopy) {
    v->argumentCopy = false;
    AddTemporary(v);
  }
  return v;
}

// The release mode of a dropped queue: only its own copies are freed.
static int ReleaseArgumentCopy(void* data) { return static_cast<Value*>(data)->argumentCopy ? ReleaseValue(data) : 1; }

void ClearArgumentsSlow(List* arguments) { ClearList(arguments, ReleaseArgumentCopy); }

void FreeArguments(List* arguments) { FreeList(arguments, ReleaseArgumentCopy); }

}  // namespace zelmar
