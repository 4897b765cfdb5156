// evaluator.cpp - Evaluate, ExecuteBlock, ExecuteRest and the logical keywords.
#include "eval/evaluator.h"

#include "core/call.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "core/run_limits.h"
#include "core/special.h"
#include "eval/calls.h"
#include "eval/controls.h"
#include "eval/definitions.h"
#include "eval/operators.h"
#include "eval/paths.h"
#include "eval/plans.h"
#include "frontend/vocabulary.h"
#include "platform/interrupt.h"
#include "platform/stack.h"

namespace zelmar {

int32_t BreakCount = 0;

void SkipToSeparator() {
  while (Token* t = ReadToken()) {
    if (t->kind == TokenKind::Separator) {
      StepBack();
      return;
    }
  }
}

bool NextIsComma() {
  if (!IsSeparator(PeekToken(), SeparatorCode::Comma)) return false;
  ReadToken();
  return true;
}

int32_t Truth(Value* v) {
  if (v->cls == Classes.boolean || v->cls == Classes.integer) return v->data ? IntOf(v) : 0;
  Value* r = CallSpecial(v->cls, SlotTrue, NewArgumentsRequest(), v, true, true);
  if (!r) return 0;
  return ValueB(r);
}

Value* EvaluateParen(List* list) {
  ReadingIn reading(list);
  return Evaluate(0);
}

namespace {

// Two operands side by side multiply.
Value* Juxtapose(Value* v, Value* operand) { return v ? OperateValue(OpMul, v, operand) : operand; }

Value* NameToken(Token* t, Value* v) {
  Value* thisValue = nullptr;
  bool justDefined = false;
  Object* o = ResolveName(t, &thisValue, &justDefined);
  if (!o) return nullptr;
  Value* operand = ValueOfObject(o, thisValue, justDefined);
  if (!operand) return nullptr;
  return Juxtapose(v, operand);
}

Value* ParenToken(Token* t, Value* v) {
  List* list = t->bracket->list;
  if (v && v->cls == Classes.object) return CreateInstance(v, list);
  Value* inner = RunExpressionPlan(t);
  if (!inner) inner = EvaluateParen(list);
  if (ErrorPending) return nullptr;
  return v ? OperateValue(OpMul, v, inner) : inner;
}

// q[i] with one index token inside, read as _args reads it: the item, or
// the index when there is none. Null for anything else.
Value* QueueItemDirectly(const List* list, Value* v) {
  const Item* first = list->first;
  const Item* end = first ? first->next : nullptr;
  if (!end || end->next || !IsSeparator(static_cast<const Token*>(end->data), SeparatorCode::ListEnd)) return nullptr;
  Value* index = nullptr;
  Item* item = IndexedQueueItem(v, static_cast<Token*>(first->data), &index);
  return item ? static_cast<Value*>(item->data) : index;
}

Value* SquareToken(List* list, Value* v) {
  if (v) {
    if (Value* item = QueueItemDirectly(list, v)) return item;
  }
  List* elements = ReadArguments(list);
  if (!elements) return nullptr;
  if (!v) {
    // A queue literal holds the elements themselves, so it does not own them;
    // its list goes with the statement's temporaries.
    Value* literal = CreateQueueValue(elements, ScopeReference);
    AddTemporary(literal, elements);
    return literal;
  }
  return CallSpecial(v->cls, SlotArgs, elements, v, true, true);
}

// A Curly after a value with memory runs inside it; otherwise it is a block literal.
Value* CurlyToken(List* list, Value* v, bool& finished) {
  if (Object* memory = MemoryOf(v)) {
    Context context;
    EnterContext(&context, list, kShareArguments, memory, nullptr, true, false);
    Value* r = ExecuteBlock();
    LeaveContext();
    finished = BreakCount != 0;
    return r;
  }
  return PushBlockValue(CopyTokenList(list), 0);
}

Value* LogicalKeyword(int32_t keyword, Value* v, int32_t bound, bool& finished) {
  if (keyword != KwNot && bound > 0) {
    StepBack();
    finished = true;
    return v;
  }
  int32_t left = v && keyword != KwNot ? Truth(v) != 0 : 0;
  if (ErrorPending) return nullptr;
  if ((keyword == KwAnd && !left) || (keyword == KwOr && left)) {
    SkipToSeparator();
    return PushBValue(left);
  }
  Value* r = Evaluate(-1);
  if (!r) return nullptr;
  int32_t right = Truth(r) != 0;
  if (ErrorPending) return nullptr;
  switch (keyword) {
    case KwXor: return PushBValue(left ^ right);
    case KwNot: return PushBValue(!right);
    default: return PushBValue(right);  // and, or: the right side decides
  }
}

Value* KeywordToken(int32_t keyword, Value* v, int32_t bound, bool& finished) {
  switch (keyword) {
    case KwDefine: return KeywordDefine(v);
    case KwDefined: return KeywordDefined(v);
    case KwDelete: return KeywordDelete(v);
    case KwPop: return KeywordPop(v);
    case KwElse:
    case KwElseIf: return v;
    case KwAnd:
    case KwOr:
    case KwXor:
    case KwNot: return LogicalKeyword(keyword, v, bound, finished);
    default: {
      Value* r = RunControl(keyword, v);
      if (BreakCount) finished = true;
      return r;
    }
  }
}

// Whether the token at `item` ends what Evaluate(bound) reads: the end of the
// list, a separator, or, in a right operand, an operator binding less tightly.
bool EndsOperand(const Item* item, int32_t bound) {
  if (!item) return true;
  auto* t = static_cast<const Token*>(item->data);
  return t->kind == TokenKind::Separator ||
         (t->kind == TokenKind::Operator && bound >= 1 && bound >= OperatorTable[t->code].priority);
}

// Whether the right operand of an operator of priority `bound` is one literal
// or one name that the next token ends.
bool IsLoneOperand(int32_t bound) {
  Item* at = Current->position;
  if (!at) return false;
  auto kind = static_cast<Token*>(at->data)->kind;
  return (kind == TokenKind::Literal || kind == TokenKind::Name) && EndsOperand(at->next, bound);
}

// The right operand of an operator of priority `bound`. Reading it may run
// code that frees the left operand's variable (x + f() where f deletes x):
// then the left value is pinned (and `pinned` set) until the operation is
// done. A lone literal, or a lone name of anything but a function, runs no
// code and is read without its frame.
Value* RightOperand(int32_t bound, Value* left, bool& pinned) {
  if (!IsLoneOperand(bound)) {
    PinValue(left);
    pinned = true;
    return Evaluate(bound);
  }
  Token* t = ReadToken();
  if (t->kind == TokenKind::Literal) return t->literal;
  Value* thisValue = nullptr;
  bool justDefined = false;
  Object* o = ResolveName(t, &thisValue, &justDefined);
  if (!o) return nullptr;
  if (o->isVariable()) {
    Value* w = o->variable()->value;
    return w ? w : VoidValue();
  }
  if (o->isFunction() && !justDefined) {
    PinValue(left);
    pinned = true;
  }
  return ValueOfObject(o, thisValue, justDefined);
}

}  // namespace

Value* Evaluate(int32_t bound) {
  if (NestingTooDeep()) return nullptr;
  Value* v = nullptr;
  bool finished = false;
  while (!finished) {
    // The token that ends the operand (a separator, or an operator binding
    // less tightly) is looked at but left unread, except a statement's end.
    Item* at = Current->position;
    if (EndsOperand(at, bound)) {
      if (at && IsSeparator(static_cast<Token*>(at->data), SeparatorCode::StatementEnd) && bound == 0)
        Current->position = at->next;
      break;
    }
    Token* t = static_cast<Token*>(at->data);
    Current->position = at->next;
    switch (t->kind) {
      case TokenKind::Name: v = NameToken(t, v); break;
      case TokenKind::Literal: v = Juxtapose(v, t->literal); break;
      case TokenKind::Operator: {
        Value* left = v;
        bool pinned = false;
        Value* right = RightOperand(OperatorTable[t->code].priority, left, pinned);
        if (!ErrorPending && !(pinned && DeletedWhileHeld(left))) v = OperateValue(t->code, v, right);
        if (pinned) {
          if (!ErrorPending && v == left && DeletedWhileHeld(left)) v = nullptr;
          UnpinValue(left);
        }
        break;
      }
      case TokenKind::Control: v = PathControl(static_cast<ControlCode>(t->code), v); break;
      case TokenKind::Separator: break;  // taken above
      case TokenKind::Bracket: {
        List* list = t->bracket->list;
        switch (t->bracket->bracket) {
          case BracketIndex::Paren: v = ParenToken(t, v); break;
          case BracketIndex::Square: v = SquareToken(list, v); break;
          case BracketIndex::Curly: v = CurlyToken(list, v, finished); break;
        }
        break;
      }
      case TokenKind::Keyword: v = KeywordToken(t->code, v, bound, finished); break;
    }
    if (ErrorPending) {
      RaiseError("");
      return nullptr;
    }
  }
  if (v) return v;
  return bound > 0 ? nullptr : VoidValue();
}

Item* IndexedQueueItem(Value* queue, Token* indexToken, Value** index) {
  *index = nullptr;
  if (!kFastPaths || !queue || queue->cls != Classes.queue || !queue->data) return nullptr;
  Value* i = IntegerOperand(indexToken);
  if (!i || !QueueOwns(SlotArgs)) return nullptr;
  *index = i;
  return ItemAt(static_cast<List*>(queue->data), IntOf(i));
}

Value* VariableValue(Token* t) {
  Object* o = LookUpName(t);
  return o && o->isVariable() ? o->variable()->value : nullptr;
}

static Token* TokenAt(const Item* item) { return static_cast<Token*>(item->data); }
static bool EndsHere(const Item* item) { return !item || TokenAt(item)->kind == TokenKind::Separator; }

Value* QuickOperandBeyondLiteral(Item* at) {
  if (EndsHere(at->next)) {
    Value* v = TokenValue(TokenAt(at));
    if (v) Current->position = at->next;
    return v;
  }
  IntegerPair pair;
  if (!ReadIntegerPair(at, pair)) return nullptr;
  int32_t a = IntOf(pair.left), b = IntOf(pair.right), result;
  bool truth;
  Value* v = nullptr;
  if (CombineIntegers(pair.op, a, b, &result))
    v = PushIValue(result);
  else if (CompareIntegers(pair.op, a, b, &truth))
    v = PushBValue(truth);
  if (v) Current->position = pair.after;
  return v;
}

// A statement that changes an integer variable by an integer (i += 1,
// n = m), the commonest statement of a loop: done here exactly as the full
// evaluation would do it, without its frame. Gives the statement's value
// (the right operand, as the assigning methods give), or null, with nothing
// read, for a statement of any other form.
// Out of line: the statements of other forms pay only ExecuteBlock's test of
// the second token.
[[gnu::noinline]] static Value* IntegerStatement(Item* left) {
  IntegerPair pair;
  if (TokenAt(left)->kind != TokenKind::Name || !ReadIntegerPair(left, pair) ||
      !AssignInteger(pair.op, pair.left, IntOf(pair.right)))
    return nullptr;
  Item* after = pair.after;
  if (after && IsSeparator(TokenAt(after), SeparatorCode::StatementEnd)) after = after->next;
  Current->position = after;
  return pair.right;
}

// A Comma left at statement level ends the statement like a line break would;
// otherwise the statement loops could never move past it.
static void SkipStatementComma() {
  if (IsSeparator(PeekToken(), SeparatorCode::Comma)) ReadToken();
}

// An interrupt stops a run before its next statement (platform/interrupt.h).
[[gnu::cold, gnu::noinline]] static bool Interrupted() { return RaiseInterrupted(); }

bool RaiseIfInterrupted() {
  if (!InterruptRequested) return false;
  if (ErrorPending) {
    TakeInterrupt();  // the run stopped anyway
    return false;
  }
  return Interrupted();
}

bool DeletedWhileHeld(const Value* v) {
  if (!v || !v->freeLater) return false;
  RaiseError("A value was deleted while an operation still used it.");
  return true;
}

Value* ExecuteBlock() {
  if (!Current->block->first) [[unlikely]] {
    // A loop with an empty body is stopped here.
    if (StatementMustStop()) return nullptr;
    return VoidValue();
  }
  for (;;) {
    // The one check before every statement: interrupts and budgets.
    if (StatementMustStop()) [[unlikely]]
      return nullptr;
    Value* v = nullptr;
    Item* at = Current->position;
    // An integer statement is tried first: its test of the tokens' form is
    // cheaper than a plan's run, and it fails early for other forms.
    if (kFastPaths && at) {
      if (at->next && static_cast<Token*>(at->next->data)->kind == TokenKind::Operator) v = IntegerStatement(at);
      if (!v) v = RunStatementPlan(at);
    }
    if (!v) v = Evaluate(0);
    if (ErrorPending) return nullptr;
    if (BreakCount) [[unlikely]]
      return v;
    SkipStatementComma();
    Token* next = PeekToken();
    if (!next || IsSeparator(next, SeparatorCode::ListEnd)) return v;
    ReleaseTemporaries();
  }
}

Value* ExecuteRest() {
  Value* v = nullptr;
  while (Current->position) {
    ReleaseTemporaries();
    if (StatementMustStop()) [[unlikely]] {
      RaiseError("");
      return nullptr;
    }
    v = Evaluate(0);
    if (ErrorPending) {
      RaiseError("");
      return nullptr;
    }
    if (BreakCount) return v;
    SkipStatementComma();
  }
  return v;
}

}  // namespace zelmar
