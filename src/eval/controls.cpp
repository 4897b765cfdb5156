// controls.cpp - if, while, repeat, for, switch, break, return, end and output.
#include "eval/controls.h"

#include <string>
#include <vector>

#include "core/call.h"
#include "core/console_services.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/formatting.h"
#include "eval/calls.h"
#include "eval/evaluator.h"
#include "eval/operators.h"
#include "eval/plans.h"
#include "frontend/vocabulary.h"

namespace zelmar {

// A Paren gives its first expression, a Curly the value of running it.
Value* ControlOperand() {
  Token* t = ReadToken();
  if (IsBracket(t, BracketIndex::Square)) {
    RaiseError("Invalid brackets used for a controll: \"[...]\"");
    return nullptr;
  }
  if (!t || t->kind != TokenKind::Bracket) {
    RaiseError("A block is missing for a controll.");
    return nullptr;
  }
  if (t->bracket->bracket == BracketIndex::Paren) {
    Value* v = EvaluateParen(t->bracket->list);
    return ErrorPending ? nullptr : v;
  }
  Context context;
  EnterContext(&context, t->bracket->list, kShareArguments, nullptr, nullptr, true, false);
  Value* v = ExecuteBlock();
  LeaveContext();
  return ErrorPending ? nullptr : v;
}

namespace {

// The commonest condition, two integers compared, as in (i < 1000) or
// (n == m): its truth without a boolean temporary made and dropped. Exactly
// what the full evaluation would give, or -1 when the condition is of any
// other form.
int IntegerComparison(const List* list) {
  IntegerPair pair;
  bool truth;
  if (!list->first || !ReadIntegerPair(list->first, pair) ||
      (pair.after && !IsSeparator(static_cast<Token*>(pair.after->data), SeparatorCode::ListEnd)) ||
      !CompareIntegers(pair.op, IntOf(pair.left), IntOf(pair.right), &truth))
    return -1;
  return truth;
}

}  // namespace

// The truth of the next control operand: 1, 0, or -1 with an error pending.
int Condition() {
  if (Token* t = PeekToken(); IsBracket(t, BracketIndex::Paren)) {
    int fast = IntegerComparison(t->bracket->list);
    if (fast < 0) fast = RunConditionPlan(t);
    if (fast >= 0) {
      ReadToken();
      return fast;
    }
  }
  Value* c = ControlOperand();
  if (!c) return -1;
  int32_t truth = Truth(c);
  return ErrorPending ? -1 : truth != 0;
}

namespace {

void Skip(int tokens) {
  while (tokens-- > 0) ReadToken();
}

bool IsKeyword(const Token* t, int32_t keyword) { return t && t->kind == TokenKind::Keyword && t->code == keyword; }

void SkipChain() {
  for (;;) {
    Token* t = ReadToken();
    if (IsKeyword(t, KwElseIf))
      Skip(2);
    else if (IsKeyword(t, KwElse))
      Skip(1);
    else {
      if (t) StepBack();
      return;
    }
  }
}

// The taken branch of a chain: its value, and the rest of the chain skipped
// unless a break, return or end is under way.
Value* TakeBranch() {
  Value* v = ControlOperand();
  if (v && !BreakCount) SkipChain();
  return v;
}

// elseIf and else after a false condition.
Value* RestOfChain() {
  for (;;) {
    Token* t = ReadToken();
    if (IsKeyword(t, KwElseIf)) {
      int c = Condition();
      if (c < 0) return nullptr;
      if (c) return TakeBranch();
      Skip(1);
    } else if (IsKeyword(t, KwElse)) {
      return ControlOperand();
    } else {
      if (t) StepBack();
      return VoidValue();
    }
  }
}

Value* If(Value* x) {
  int c = Condition();
  if (c < 0) return nullptr;
  if (x) {
    if (c) {
      SkipChain();
      return x;
    }
    return RestOfChain();
  }
  if (c) return TakeBranch();
  Skip(1);
  return RestOfChain();
}

// Runs a loop body in a context of its own whose temporaries die with the
// pass. When a return or end leaves the loop, the body's value is kept for the
// outer context: moved there when it is a temporary of the pass, copied when
// a variable of the loop's group holds it.
Value* RunBody(List* body, Object* group) {
  Context context;
  EnterContext(&context, body, kShareArguments, group, nullptr, false, false);
  Value* v = ExecuteBlock();
  bool leaving = BreakCount < 0 && v && !ErrorPending;
  List* list = nullptr;
  bool moved = leaving && DetachTemporary(v, &list);
  Value* copy = leaving && !moved && group && OwnedInside(OwnerOf(v), group) ? DuplicateValue(v) : nullptr;
  LeavePass();
  if (moved) AddTemporary(v, list);
  if (copy) {
    AddTemporary(copy);
    v = copy;
  }
  return v;
}

// After a pass: true when the loop must stop.
bool LoopEnds() {
  if (ErrorPending) return true;
  if (!BreakCount) return false;
  CountLoopLeft();
  return true;
}

Value* WhileLoop(List* body, bool bodyToken) {
  int32_t passes = 0;
  for (;;) {
    // The condition's temporaries die with its pass, so that a long loop
    // does not pile them up on the statement.
    Value* mark = Current->temporaries;
    int c = Condition();
    if (c >= 0) ReleaseTemporariesTo(mark);
    if (c < 0) return nullptr;
    if (!c) break;
    Value* v = RunBody(body, nullptr);
    passes++;
    if (ErrorPending) return nullptr;
    if (BreakCount < 0) return v;
    if (LoopEnds()) break;
    StepBack();  // to the condition, read again before the next pass
  }
  if (bodyToken) Skip(1);
  return PushIValue(passes);
}

Value* While(Value* x) {
  if (x) {
    if (x->cls != Classes.block) {
      RaiseError("Only blocks are allowed behind \"while\": invalid = \"" + ClassShortName(x->cls) + "\"");
      return nullptr;
    }
    return WhileLoop(static_cast<List*>(x->data), false);
  }
  Item* at = Current->position;
  if (!at || static_cast<Token*>(at->data)->kind == TokenKind::Separator) {
    RaiseError("No contents defined after \"while\".");
    return nullptr;
  }
  Item* body = at->next;
  if (!body || !IsBracket(static_cast<Token*>(body->data), BracketIndex::Curly)) {
    RaiseError("A block is missing for \"while\".");
    return nullptr;
  }
  return WhileLoop(static_cast<Token*>(body->data)->bracket->list, true);
}

Value* Repeat() {
  Token* t = ReadToken();
  if (!t || t->kind != TokenKind::Bracket) {
    RaiseError("A block is missing for \"repeat\".");
    return nullptr;
  }
  uint32_t n = UINT32_MAX;
  bool endless = true;
  if (t->bracket->bracket == BracketIndex::Paren) {
    Context context;
    EnterContext(&context, t->bracket->list, kShareArguments, nullptr, nullptr, false, false);
    Value* count = Evaluate(0);
    int32_t c = count && !ErrorPending ? ValueI(count) : 0;
    LeaveContext();
    if (ErrorPending) return nullptr;
    n = static_cast<uint32_t>(c);
    endless = c == -1;
    t = ReadToken();
  }
  if (!IsBracket(t, BracketIndex::Curly)) {
    RaiseError("A block is missing for \"repeat\".");
    return nullptr;
  }
  for (; endless || n != 0; --n) {
    Value* v = RunBody(t->bracket->list, nullptr);
    if (ErrorPending) return nullptr;
    if (BreakCount < 0) return v;
    if (LoopEnds()) break;
  }
  return nullptr;
}

// The elements of a for or switch stay whole while the statement runs: a body
// that frees one (deletes its variable, removes it from its queue) only puts
// its release off until the statement ends, and an element freed so is not
// visited any more. A literal needs no pin: only its token list frees it, and
// a list being run is not freed.
struct PinnedElements {
  List* q;
  UnwindWatch watch;
  static bool Needs(const Item* i) { return !(static_cast<const Value*>(i->data)->scope & ScopeLiteral); }
  explicit PinnedElements(List* list) : q(list) {
    for (Item* i = q->first; i; i = i->next)
      if (Needs(i)) PinValue(static_cast<Value*>(i->data));
  }
  ~PinnedElements() {
    if (watch.Unwinding()) return;  // the elements stay pinned: leaked, not freed under a dead frame
    for (Item* i = q->first; i; i = i->next)
      if (Needs(i)) UnpinValue(static_cast<Value*>(i->data));
    FreeList(q, nullptr);
  }
  static bool Gone(const Item* i) { return static_cast<const Value*>(i->data)->freeLater; }
};

// The group of for and switch, with its one variable bound to each element in turn.
// The body may delete the variable (delete current): its generation tells,
// and the next pass makes it anew.
struct Compound {
  Object* group = CreateGroup("compound", nullptr);
  std::string_view name;
  Object* variable;
  uint32_t generation;
  UnwindWatch watch;
  explicit Compound(std::string_view n)
      : name(n), variable(CreateVariable(n, nullptr, group)), generation(variable->generation) {}
  ~Compound() {
    if (!watch.Unwinding()) FreeObject(group);
  }
  bool Alive() const { return variable->generation == generation; }
  void Bind(Value* element) {
    if (!Alive()) {
      variable = CreateVariable(name, nullptr, group);
      generation = variable->generation;
    }
    Value* bound = variable->variable()->value;
    if (!bound) {
      variable->variable()->value = CreateReferenceValue(element);
      return;
    }
    // The reference is aimed anew in place: a record a pass would cost a
    // free and an allocation.
    ShareInto(bound, element);
  }
  // A value held by the group would die with it: the caller gets a copy.
  Value* Keep(Value* v) const {
    if (v && ((Alive() && v == variable->variable()->value) || OwnedInside(OwnerOf(v), group)))
      return PushDuplicatedValue(v);
    // A reference may be the record of a variable the body defined (r.ref =
    // ...), which dies with the group: the caller gets one of its own.
    if (v && (v->scope & ScopeReference) && v->target) return PushReferenceValue(v);
    return v;
  }
};

Value* For() {
  Token* t = ReadToken();
  if (!IsBracket(t, BracketIndex::Paren)) {
    RaiseError("Arguments are missing for \"for\".");
    return nullptr;
  }
  Token* body = ReadToken();
  if (!IsBracket(body, BracketIndex::Curly)) {
    RaiseError("A block is missing for \"for\".");
    return nullptr;
  }
  List* q = ReadArguments(t->bracket->list);
  if (!q) return nullptr;
  Value* result = nullptr;
  {
    PinnedElements pinned(q);
    Compound compound("current");
    for (Item* i = q->first; i; i = i->next) {
      if (PinnedElements::Gone(i)) continue;
      compound.Bind(static_cast<Value*>(i->data));
      Value* v = RunBody(body->bracket->list, compound.group);
      if (ErrorPending) break;
      if (BreakCount < 0) {
        result = compound.Keep(v);
        break;
      }
      if (LoopEnds()) break;
    }
  }
  return ErrorPending ? nullptr : result;
}

const char* kNoValues = "No values for comparision defined in a switch.";

// A comparison starting a case line; null when it does not match.
Value* CaseComparison(int32_t op, Value* w) {
  Token* next = PeekToken();
  if (!next || next->kind != TokenKind::Bracket) {
    RaiseError(kNoValues);
    return nullptr;
  }
  switch (next->bracket->bracket) {
    case BracketIndex::Paren: {
      Value* c = ControlOperand();
      if (!c) return nullptr;
      Value* x = OperateValue(op, w, c);
      if (!x) return nullptr;
      if (!Truth(x)) {
        Skip(1);
        return nullptr;
      }
      return ErrorPending ? nullptr : ControlOperand();
    }
    case BracketIndex::Square: {
      // Every element must compare true; an empty Square matches nothing and
      // is left for the pass to skip.
      List* elements = ReadArguments(next->bracket->list);
      if (!elements) return nullptr;
      bool all = elements->count > 0;
      for (Item* i = elements->first; i && all; i = i->next) {
        Value* x = OperateValue(op, w, static_cast<Value*>(i->data));
        all = x && Truth(x);
      }
      bool empty = elements->count == 0;
      FreeList(elements, nullptr);
      if (ErrorPending || empty) return nullptr;
      if (!all) {
        Skip(2);
        return nullptr;
      }
      Skip(1);
      return ControlOperand();
    }
    case BracketIndex::Curly: return nullptr;
  }
  return nullptr;
}

bool IsComparison(int32_t op) {
  return op == OpEq || op == OpLess || op == OpGreater || op == OpUnequal || op == OpLessEq || op == OpGreaterEq;
}

// One pass of a switch body for the value bound to "case"; gives R.
Value* SwitchPass(List* body, Object* group, Value* w) {
  Context context;
  EnterContext(&context, body, kShareArguments, group, nullptr, true, false);
  bool matched = false;
  Value* r = nullptr;
  while (Token* t = ReadToken()) {
    switch (t->kind) {
      case TokenKind::Operator:
        if (matched) {
          Skip(2);
        } else if (IsComparison(t->code)) {
          r = CaseComparison(t->code, w);
          matched = r != nullptr;
        } else {
          RaiseError("Invalid operator used in \"switch\": " + std::string(OperatorTable[t->code].text));
        }
        break;
      case TokenKind::Bracket:
        if (matched) {
          StepBack();
          r = ControlOperand();
        }
        break;
      case TokenKind::Keyword:
        if (matched)
          Skip(1);
        else if (t->code == KwElse)
          r = ControlOperand();
        break;
      case TokenKind::Separator:
        if (t->code == static_cast<int32_t>(SeparatorCode::StatementEnd)) {
          matched = false;
          r = nullptr;
        }
        break;
      default: break;
    }
    if (ErrorPending || BreakCount || IsSeparator(t, SeparatorCode::ListEnd)) break;
  }
  LeaveContext();
  return r;
}

Value* Switch() {
  Token* t = ReadToken();
  if (!t || t->kind == TokenKind::Separator) {
    RaiseError("No contents defined after \"switch\".");
    return nullptr;
  }
  if (!IsBracket(t, BracketIndex::Paren)) {
    RaiseError("An argument queue is missing for \"switch\".");
    return nullptr;
  }
  List* q = ReadArguments(t->bracket->list);
  if (!q) return nullptr;
  Token* body = ReadToken();
  if (!IsBracket(body, BracketIndex::Curly)) {
    if (body) StepBack();
    FreeList(q, nullptr);
    return nullptr;
  }
  bool many = q->count > 1;
  Value* r = nullptr;
  // Each pass's value stays pinned until the end, as a later pass may free it.
  std::vector<Value*> values;
  {
    PinnedElements pinned(q);
    Compound compound("case");
    for (Item* i = q->first; i; i = i->next) {
      if (PinnedElements::Gone(i)) continue;
      auto* w = static_cast<Value*>(i->data);
      compound.Bind(w);
      r = compound.Keep(SwitchPass(body->bracket->list, compound.group, w));
      if (ErrorPending) break;
      if (!r) r = VoidValue();
      PinValue(r);
      values.push_back(r);
      if (BreakCount) break;
    }
    // A value freed meanwhile is handed out as a copy, made while it is whole.
    for (Value*& v : values) {
      Value* pinnedValue = v;
      if (!ErrorPending && v->freeLater) v = PushDuplicatedValue(v);
      UnpinValue(pinnedValue);
    }
  }
  if (ErrorPending || values.empty()) return nullptr;
  if (!many) return values.back();
  List* results = NewList(sizeof(Value));
  for (Value* v : values) AppendItem(results, CreateReferenceValue(v));
  return PushQueueValue(results, 0);
}

Value* Break(Value* v) {
  Token* t = ReadToken();
  if (t && t->kind == TokenKind::Separator) {
    BreakCount = 1;
    return v;
  }
  if (t) StepBack();
  Value* r = Evaluate(0);
  if (!r) return nullptr;
  int32_t n = ValueI(r);
  if (ErrorPending) return nullptr;
  BreakCount = n;
  return v;
}

Value* Return(Value* v) {
  Token* t = ReadToken();
  if (t && t->kind != TokenKind::Separator) {
    StepBack();
    if (Value* quick = QuickOperand()) {
      v = quick;
      if (IsSeparator(PeekToken(), SeparatorCode::StatementEnd)) ReadToken();
    } else {
      v = Evaluate(0);
      if (!v) return nullptr;
    }
  }
  BreakCount = -1;
  return v;
}

Value* Output(Value* v) {
  Object* memory = MemoryOf(v);
  bool inside = memory != nullptr;
  Context context;
  if (inside) EnterContext(&context, nullptr, kShareArguments, memory, nullptr, true, false);
  do {
    Value* r = Evaluate(-1);
    if (!r) break;
    std::string text = FormValue(r);
    if (ErrorPending) break;
    Services().line(LineKind::Output, text, 0);
  } while (NextIsComma());
  if (inside) LeaveContext();
  return nullptr;
}

}  // namespace

Value* RunControl(int32_t keyword, Value* v) {
  switch (keyword) {
    case KwIf: return If(v);
    case KwWhile: return While(v);
    case KwRepeat: return Repeat();
    case KwFor: return For();
    case KwSwitch: return Switch();
    case KwBreak: return Break(v);
    case KwReturn: return Return(v);
    case KwEnd: BreakCount = -2; return v;
    case KwOutput: return Output(v);
    default: return v;
  }
}

}  // namespace zelmar
