// calls.cpp - ValueOfObject, the call sequence, scripted calls, arguments and pop.
#include "eval/calls.h"

#include "core/call.h"
#include "core/call_depth.h"
#include "core/error.h"
#include "core/special.h"
#include "eval/call_results.h"
#include "eval/evaluator.h"
#include "eval/local_groups.h"
#include "eval/paths.h"

namespace zelmar {

namespace {

// Names every call uses, interned once.
const StandingName kValue("value");

// The result of a call once its locals are gone: null, with an error, when
// their freeing deleted it.
Value* ResultAfterCleanUp(Value* result) {
  if (!result) return nullptr;
  bool deleted = result->freeLater;  // read before the last pin may free it
  if (!ErrorPending) DeletedWhileHeld(result);
  UnpinValue(result);
  return deleted ? nullptr : result;
}

Value* CallScripted(Object* f, List* arguments, Value* x, bool wantResult) {
  // One call more than the guard allows does not start.
  if (CallsTooDeep()) {
    if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
    return nullptr;
  }
  FunctionPayload* fn = f->function();
  if (x && f->parent && f->parent->group()->slots[SlotNew] == f) {
    // The instance memory exists before the constructor's body runs.
    NameObject(x, CreateGroup(RetainName(kValue), nullptr));
    x->scope |= ScopeObject;
  }
  Value* result = nullptr;
  Object* resultClass = ResultClassOf(fn);
  if (fn->resultClass && !resultClass) {
    if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
    RaiseError("The result class of the function was deleted: \"" + ObjectPathText(f) + "\"");
    return nullptr;
  }
  if (wantResult && resultClass) {
    result = PushClassValue(resultClass, nullptr);
    if (ErrorPending) {
      if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
      return nullptr;
    }
  }
  Object* local = TakeLocalGroup(f, x, arguments);
  std::size_t held = HoldArguments(arguments);

  OpenCall open;
  Context context;
  EnterContext(&context, fn->body, arguments, local, x, resultClass == nullptr, true);
  Value* b = fn->body ? ExecuteBlock() : nullptr;
  if (BreakCount == -1) BreakCount = 0;
  // Classes defined in the call die with it: values of them go first.
  bool classes = HoldsGroups(local);
  if (wantResult && b && !ErrorPending) {
    if (resultClass)
      SetValue(result, b);
    else
      result = HandedBack(b, local, classes);
  }
  // A failed call gives nothing: its temporaries go with it too. Left on the
  // caller's chain, one made by a _del that failed would be freed by the
  // release that ran the _del, whose next _del makes another, without end.
  ReleaseCallTemporaries(result, wantResult && !ErrorPending);
  // Freeing the locals runs their _del, which may delete what the result is
  // (a global the call handed back): the result is held until they are gone.
  PinValue(result);
  if (classes) DropLocalClassTemporaries(local);
  LeaveContext();
  if (classes) ReleaseLocalClassValues(local);
  GiveBackLocalGroup(f, local);
  LetGoOfHolds(held);
  return ResultAfterCleanUp(result);
}

// The call sequence after a function's name: argument lists, result blocks and
// repeated calls.
Value* CallSequence(Object* o, Value* x, Token* t) {
  Value* r = nullptr;
  List* collected = nullptr;
  for (;;) {
    // `this` stays whole while the arguments are read (they may free it);
    // the call holds it from then on.
    List* q = ReadArguments(t->bracket->list, x);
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
  // A function that has just been defined is handed out as an object, not called.
  if (o->isGroup() || justDefined) return PushObjectValue(o, ScopeReference);
  Token* t = PeekToken();
  if (!IsBracket(t, BracketIndex::Paren)) return Call(o, kShareArguments, x, true);
  ReadToken();
  return CallSequence(o, x, t);
}

// Holds the values read so far that are not held yet (those after `held`),
// and the first time `also` too: what is read next may run script code that
// frees one of them.
static void HoldReadSoFar(List* q, Item*& held, Value*& also) {
  if (also) {
    Hold(also);
    also = nullptr;
  }
  for (Item* i = held ? held->next : q->first; i; i = i->next) Hold(static_cast<Value*>(i->data));
  held = q->last;
}

// The values are held while later ones are read (only when a later one is
// more than a quick operand, which runs no code); once read, they live as
// long as their owners or the statement (a freed one is handed to it), and
// the call that takes them holds them itself.
List* ReadArguments(List* tokens, Value* also) {
  List* q = NewList(sizeof(Value));
  std::size_t mark = HeldMark();
  Item* held = nullptr;
  ReadingIn reading(tokens);
  for (;;) {
    Token* t = PeekToken();
    if (!t || IsSeparator(t, SeparatorCode::ListEnd)) break;
    if (IsSeparator(t, SeparatorCode::StatementEnd) || IsSeparator(t, SeparatorCode::Comma)) {
      ReadToken();
      if (IsSeparator(t, SeparatorCode::StatementEnd)) continue;
    }
    // Most list elements and arguments are one literal or name, or n - 1.
    if (Value* quick = QuickOperand()) {
      AppendItem(q, quick);
      continue;
    }
    HoldReadSoFar(q, held, also);
    Value* v = Evaluate(0);
    if (ErrorPending) {
      RaiseError("");
      LetGoOfHolds(mark);
      FreeList(q, nullptr);
      return nullptr;
    }
    AppendItem(q, v);
  }
  LetGoOfHolds(mark);
  return q;
}

int PopArgumentInto(Value* target) {
  Value* front = TakeArgument(Current->arguments);
  if (!front) return 0;
  // The argument is already off the queue, so a failing _set still uses it up and 1 is returned;
  // the caller has to check ErrorPending.
  SetValue(target, front);
  return 1;
}

int PopValueAddress(Value** out) {
  Value* front = TakeArgument(Current->arguments);
  if (!front) return 0;
  *out = front;
  return 1;
}

// The usual parameter of pop: a plain name ended by a comma or the statement's
// end, naming a variable of g or nothing yet (then a variant variable is
// made, as a path would define it). Null when the name needs the full path.
static Object* PlainParameter(Object* g) {
  Item* at = Current->position;
  if (!at) return nullptr;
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
    // Also serves as the flag for the loop. With one argument left, pop a, b, c assigns a, turns 0
    // at b, and still defines c without assigning it.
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
        // Once the queue has run dry the path is still resolved, but a function it names is no
        // longer called.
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
  // Without parameters the argument record itself is the result, not a copy.
  if (PopValueAddress(&popped)) return popped;
  return PushBValue(0);
}

Value* CreateInstance(Value* objectValue, List* bracketList) {
  Object* g = NamedObject(objectValue);
  if (!g || !g->isGroup()) {
    RaiseError("Only groups are as classes allowed: \"" + (g ? ObjectPathText(g) : std::string()) + "\"");
    return nullptr;
  }
  // Made before the arguments are read. It is a temporary, so the early returns below need not
  // free it.
  Value* instance = PushClassValue(g, nullptr);
  if (ErrorPending) return nullptr;
  List* arguments = ReadArguments(bracketList);
  if (!arguments) return nullptr;
  // The instance is the result, whatever _def hands back.
  CallSpecial(g, SlotDef, arguments, instance, false, true);
  return ErrorPending ? nullptr : instance;
}

}  // namespace zelmar
