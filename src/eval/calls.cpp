// calls.cpp - ValueOfObject, the call sequence, scripted calls, arguments and pop.
#include "eval/calls.h"

#include "core/call.h"
#include "core/error.h"
#include "core/special.h"
#include "eval/evaluator.h"
#include "eval/local_groups.h"
#include "eval/paths.h"

namespace zelmar {

namespace {

// Names every call uses, interned once.
Name* Named(const char* text) { return InternName(text); }
Name* const kValue = Named("value");

// True when a value's data is its own block, so that it outlives every other
// temporary: a number, a boolean or a string that is not a reference.
bool SelfContained(const Value* v) {
  if (v->scope & ScopeReference) return false;
  Object* c = v->cls;
  return c == Classes.integer || c == Classes.quad || c == Classes.floating ||
         c == Classes.doubleClass || c == Classes.boolean || c == Classes.string;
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

bool DataInside(const void* data, const Object* group);

bool IsValueOf(const Value* v, const Object* owner) {
  return owner && owner->isVariable() && owner->variable()->value == v;
}

// Whether a value shares data that lives in `group`: a value a variable there
// owns, a reference to one, or a queue with such an element.
bool SharesDataOf(const Value* v, const Object* group, int depth) {
  if (depth > 64) return true;  // too deep to tell: treat it as shared
  if (OwnedInside(v->owner, group)) return true;
  if ((v->scope & ScopeReference) && v->data && DataInside(v->data, group)) return true;
  if (v->cls == Classes.queue && v->data)
    for (Item* item = static_cast<List*>(v->data)->first; item; item = item->next)
      if (SharesDataOf(static_cast<Value*>(item->data), group, depth + 1)) return true;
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

Value* CallScripted(Object* f, List* arguments, Value* x, bool wantResult) {
  FunctionPayload* fn = f->function();
  if (x && f->parent && f->parent->group()->slots[SlotNew] == f) {
    // The instance memory exists before the constructor's body runs.
    x->data = CreateGroup(RetainName(kValue), nullptr);
    x->scope |= ScopeObject;
  }
  Value* result = nullptr;
  if (wantResult && fn->resultClass) {
    result = PushClassValue(fn->resultClass, nullptr);
    if (ErrorPending) {
      if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
      return nullptr;
    }
  }
  Object* local = TakeLocalGroup(f, x);

  Context context;
  EnterContext(&context, fn->body, arguments, local, x, fn->resultClass == nullptr, true);
  Value* b = fn->body ? ExecuteBlock() : nullptr;
  if (BreakCount == -1) BreakCount = 0;
  if (wantResult && b && !ErrorPending) {
    if (fn->resultClass) SetValue(result, b);
    else if (OwnedInside(b->owner, local)) result = PushDuplicatedValue(b);
    // An object or pointer value of something in the local group would name
    // an object that is gone once the call ends: the call gives nothing.
    else if ((b->scope & ScopeObject) && b->data && IsInside(static_cast<Object*>(b->data), local))
      result = VoidValue();
    // A value sharing data of the local group (a reference to a local, a queue
    // literal of locals) would be left with freed data: the caller gets a copy.
    else if (!SelfContained(b) && SharesDataOf(b, local, 0)) result = PushDuplicatedValue(b);
    // A reference record held by a local variable (this, a .ref local) dies
    // with the local group, even when it names an owner elsewhere: the caller
    // gets a record of its own. Only a variable's own record outlives the call.
    else if ((b->scope & ScopeReference) && !IsValueOf(b, b->owner)) result = PushReferenceValue(b);
    else result = b;
  }
  if (!ErrorPending) ReleaseCallTemporaries(result, wantResult);
  LeaveContext();
  GiveBackLocalGroup(f, local);
  return result;
}

// The call sequence after a function's name: argument lists, result blocks and
// repeated calls.
Value* CallSequence(Object* o, Value* x, Token* t) {
  Value* r = nullptr;
  List* collected = nullptr;
  for (;;) {
    List* q = ReadArguments(t->bracket->list);
    if (!q) {
      RaiseError("In an argument queue: \"" + ObjectPathText(o) + "\"");
      break;
    }
    r = Call(o, q, x, true);
    if (ErrorPending) break;
    // Most calls end here: no result block and no further argument list.
    if (!IsBracket(PeekToken(), BracketIndex::Curly) && !IsBracket(PeekToken(), BracketIndex::Paren)) {
      if (collected && r) AppendItem(collected, CreateReferenceValue(r));
      break;
    }
    Token* t2 = ReadToken();
    if (IsBracket(t2, BracketIndex::Curly)) {
      Object* group;
      Object* made = nullptr;
      if (Object* memory = MemoryOf(r)) {
        group = memory;
      } else {
        made = group = CreateGroup("resultBlock", nullptr);
        CreateVariable("result", CreateReferenceValue(r), group);
      }
      Context context;
      EnterContext(&context, t2->bracket->list, kShareArguments, group, nullptr, true, false);
      ExecuteBlock();
      LeaveContext();
      if (made) FreeObject(made);
      if (ErrorPending) {
        RaiseError("In a result-block: \"" + ObjectPathText(o) + "\"");
        break;
      }
      r = nullptr;
      t2 = ReadToken();
    }
    if (IsBracket(t2, BracketIndex::Paren)) {
      if (r) {
        if (!collected) collected = NewList(sizeof(Value));
        AppendItem(collected, CreateReferenceValue(r));
      }
      t = t2;
      continue;
    }
    if (t2) StepBack();
    if (collected && r) AppendItem(collected, CreateReferenceValue(r));
    break;
  }
  if (ErrorPending) {
    if (collected) FreeList(collected, ReleaseValue);
    return nullptr;
  }
  if (collected) return PushQueueValue(collected, 0);
  return r ? r : VoidValue();
}

}  // namespace

void InstallScriptCaller() { SetScriptCaller(CallScripted); }

Value* ValueOfObject(Object* o, Value* x, bool justDefined) {
  if (o->isVariable()) {
    Value* v = o->variable()->value;
    return v ? v : VoidValue();
  }
  if (o->isGroup() || justDefined) return PushObjectValue(o, ScopeReference);
  Token* t = PeekToken();
  if (!IsBracket(t, BracketIndex::Paren)) return Call(o, kShareArguments, x, true);
  ReadToken();
  return CallSequence(o, x, t);
}

List* ReadArguments(List* tokens) {
  List* q = NewList(sizeof(Value));
  ReadingIn reading(tokens);
  for (;;) {
    Token* t = PeekToken();
    if (!t || IsSeparator(t, SeparatorCode::ListEnd)) break;
    if (IsSeparator(t, SeparatorCode::StatementEnd) || IsSeparator(t, SeparatorCode::Comma)) {
      ReadToken();
      if (IsSeparator(t, SeparatorCode::StatementEnd)) continue;
    }
    Value* v = Evaluate(0);
    if (ErrorPending) {
      RaiseError("");
      FreeList(q, nullptr);
      return nullptr;
    }
    AppendItem(q, v);
  }
  return q;
}

int PopArgumentInto(Value* target) {
  List* arguments = Current->arguments;
  if (!arguments->first) return 0;
  SetValue(target, static_cast<Value*>(arguments->first->data));
  RemoveFirst(arguments, nullptr);
  return 1;
}

int PopValueAddress(Value** out) {
  List* arguments = Current->arguments;
  if (!arguments->first) return 0;
  *out = static_cast<Value*>(arguments->first->data);
  RemoveFirst(arguments, nullptr);
  return 1;
}

// The usual parameter of pop: a plain name ended by a comma or the statement's
// end, naming a variable of g or nothing yet (then a variant variable is
// made, as a path would define it). Null when the name needs the full path.
Object* PlainParameter(Object* g) {
  Item* at = Current->position;
  auto* t = static_cast<Token*>(at->data);
  if (t->kind != TokenKind::Name) return nullptr;
  Item* after = at->next;
  if (after && static_cast<Token*>(after->data)->kind != TokenKind::Separator) return nullptr;
  Object* o = FindObjectByName(g, t->name);
  if (o && (!o->isVariable() || !o->variable()->value)) return nullptr;
  Current->position = after;
  return o ? o : CreateVariantVariable(RetainName(t->name), nullptr, g);
}

Value* KeywordPop(Value* v) {
  Token* next = PeekToken();
  if (next && (next->kind == TokenKind::Name || next->kind == TokenKind::Bracket)) {
    Object* g = MemoryOf(v) ? MemoryOf(v) : Current->group;
    Value* result = PushBValue(1);
    do {
      Value* w = nullptr;
      if (Object* plain = PlainParameter(g)) {
        if (ErrorPending) return nullptr;
        w = plain->variable()->value;
      } else {
        Value* x = nullptr;
        bool justDefined = false;
        Object* o = ResolvePath(g, DefineMissing, nullptr, nullptr, &x, true, &justDefined);
        if (!o) return nullptr;
        if (IntOf(result)) w = ValueOfObject(o, x, false);
        if (IntOf(result) && !w) return nullptr;
      }
      if (IntOf(result)) {
        if (!PopArgumentInto(w)) IntOf(result) = 0;
        if (ErrorPending) return nullptr;
      }
    } while (NextIsComma());
    return result;
  }
  Value* popped = nullptr;
  if (PopValueAddress(&popped)) return popped;
  return PushBValue(0);
}

Value* CreateInstance(Value* objectValue, List* bracketList) {
  auto* g = static_cast<Object*>(objectValue->data);
  if (!g || !g->isGroup()) {
    RaiseError("Only groups are as classes allowed: \"" + (g ? ObjectPathText(g) : std::string()) + "\"");
    return nullptr;
  }
  Value* instance = PushClassValue(g, nullptr);
  if (ErrorPending) return nullptr;
  List* arguments = ReadArguments(bracketList);
  if (!arguments) return nullptr;
  CallSpecial(g, SlotDef, arguments, instance, false, true);
  return ErrorPending ? nullptr : instance;
}

}  // namespace zelmar
