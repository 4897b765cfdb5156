// evaluator.h - the one-pass evaluator: reading tokens, Evaluate, blocks, truth.
#pragma once
#include <cstdint>

#include "core/context.h"
#include "core/fast_paths.h"
#include "core/token.h"
#include "core/value.h"
#include "platform/stack.h"

namespace zelmar {

// Unwinds loops and calls: n > 0 leaves n loops, -1 the function, -2 the run.
extern int32_t BreakCount;

// Reads the token at the current position and moves past it; null at the end.
inline Token* ReadToken() {
  Item* item = Current->position;
  if (!item) return nullptr;
  Current->position = item->next;
  return static_cast<Token*>(item->data);
}
// Undoes one read. In line like the reads: a loop steps back once a pass.
inline void StepBack() {
  Item* item = Current->position;
  Current->position = item ? item->prev : Current->block->last;
}
// The next token without reading it, or null.
inline Token* PeekToken() {
  Item* item = Current->position;
  return item ? static_cast<Token*>(item->data) : nullptr;
}

inline bool IsBracket(const Token* t, BracketIndex index) {
  return t && t->kind == TokenKind::Bracket && t->bracket->bracket == index;
}
inline bool IsControl(const Token* t, ControlCode code) {
  return t && t->kind == TokenKind::Control && t->code == static_cast<int32_t>(code);
}

// One statement (bound 0), a right operand of priority `bound` (> 0), or the
// operand of a logical keyword or a definition (-1).
Value* Evaluate(int32_t bound);
// Runs the current block's statements up to its ListEnd; the last one's value.
Value* ExecuteBlock();
// Runs statements until no token is left; the last one's value or null.
Value* ExecuteRest();
// True, with the error raised, when a value held across code that ran was
// freed meanwhile (its variable deleted) while it was still needed.
bool DeletedWhileHeld(const Value* v);
// For a run that has ended: a Ctrl-C that came after its last statement began
// (cutting a pause or a read short) is its error too, "Interrupted", so that
// it does not stop the next run instead. True when it raised it.
bool RaiseIfInterrupted();
// Nonzero for a true value.
int32_t Truth(Value* v);
// Reads up to the next separator of any kind and leaves it to be read next.
void SkipToSeparator();
// Consumes a following Comma and says so; anything else is left.
bool NextIsComma();
// A loop ended by a positive count takes one off; -1 and -2 pass through.
inline void CountLoopLeft() {
  if (BreakCount > 0) BreakCount--;
}

// The value of the variable a name token names, found as the full
// evaluation finds it but never defined; null for anything else.
Value* VariableValue(Token* t);
// The value a lone operand token stands for when reading it runs nothing: a
// literal, or a variable's value. IntegerOperand: the same when an integer.
inline Value* TokenValue(Token* t) {
  if (t->kind == TokenKind::Literal) return t->literal;
  return t->kind == TokenKind::Name ? VariableValue(t) : nullptr;
}
inline Value* IntegerOperand(Token* t) {
  Value* v = TokenValue(t);
  return v && v->cls == Classes.integer && v->data ? v : nullptr;
}

// q[i] of a queue whose class holds its own _args, with an index token that
// reads without running code (an integer literal or an integer variable),
// as _args reads it without the call: the item at the index, or null when
// there is none; *index is the index's value, or null (and null is given)
// when the queue, the index or the class's _args is of another kind.
Item* IndexedQueueItem(Value* queue, Token* indexToken, Value** index);

// Two integers joined by an operator and followed by a separator or the
// list's end (n - 1, i < j, x += 1), each a literal or a variable: read from
// `at` without running anything or moving the position. False for any other
// tokens.
struct IntegerPair {
  Value* left;
  int32_t op;  // the operator's index
  Value* right;
  Item* after;  // the token after the pair, or null
};
inline bool ReadIntegerPair(Item* at, IntegerPair& pair) {
  if (!kFastPaths) return false;
  auto kindOf = [](const Item* item) { return static_cast<const Token*>(item->data)->kind; };
  Item* op = at->next;
  if (!op || kindOf(op) != TokenKind::Operator) return false;
  Item* right = op->next;
  if (!right || (right->next && kindOf(right->next) != TokenKind::Separator)) return false;
  pair.left = IntegerOperand(static_cast<Token*>(at->data));
  pair.right = pair.left ? IntegerOperand(static_cast<Token*>(right->data)) : nullptr;
  if (!pair.right) return false;
  pair.op = static_cast<const Token*>(op->data)->code;
  pair.after = right->next;
  return true;
}

// The value of an operand read in one step: one token (a literal, or the
// name of a variable that has a value) or two integers combined by an
// arithmetic or comparing operator (n - 1, i < j), followed by a separator
// or the list's end, which is left unread. Exactly what Evaluate would give,
// without its frame; null, with nothing read, for any other operand. A lone
// literal, the commonest (a list's element), is taken in line.
Value* QuickOperandBeyondLiteral(Item* at);
inline Value* QuickOperand() {
  if (!kFastPaths) return nullptr;
  Item* at = Current->position;
  if (!at) return nullptr;
  auto* t = static_cast<Token*>(at->data);
  Item* next = at->next;
  if (t->kind == TokenKind::Literal && (!next || static_cast<Token*>(next->data)->kind == TokenKind::Separator)) {
    Current->position = next;
    return t->literal;
  }
  return QuickOperandBeyondLiteral(at);
}

// Raises the guard's error when nesting has used up the native stack. In
// line: every evaluation asks.
inline bool NestingTooDeep() { return StackNearlyExhausted() && RaiseRecursionTooDeep(); }

// Reads a nested token list (a bracket's) in the current context: the same
// group, arguments, this and temporaries, only the reading position moves
// there and back. For lists that are evaluated, not run as blocks: a block
// releases its temporaries between statements and needs a context of its own.
class ReadingIn {
 public:
  explicit ReadingIn(List* list) : context_(Current), block_(Current->block), position_(Current->position) {
    context_->block = list;
    context_->position = list->first;
  }
  ~ReadingIn() {
    context_->block = block_;
    context_->position = position_;
  }
  ReadingIn(const ReadingIn&) = delete;
  ReadingIn& operator=(const ReadingIn&) = delete;

 private:
  Context* context_;
  List* block_;
  Item* position_;
};

// Evaluate(0) of a nested token list's first statement, read in place.
Value* EvaluateParen(List* list);

}  // namespace zelmar
