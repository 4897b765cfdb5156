// evaluator.h - the one-pass evaluator: reading tokens, Evaluate, blocks, truth.
#pragma once
#include <cstdint>

#include "core/context.h"
#include "core/token.h"
#include "core/value.h"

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
// Undoes one read.
void StepBack();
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

// The integer value a lone operand token stands for: an integer literal, or
// the name of a variable holding an integer, found as the full evaluation
// finds it. Null for anything else, which the full evaluation handles (it
// may define the name, call a function or follow a path).
const Value* IntegerOperand(const Token* t);

// The value of an operand read in one step: one token (a literal, or the
// name of a variable that has a value) or two integers combined by an
// arithmetic or comparing operator (n - 1, i < j), followed by a separator
// or the list's end, which is left unread. Exactly what Evaluate would give,
// without its frame; null, with nothing read, for any other operand.
Value* QuickOperand();

// Raises the guard's error when nesting has used up the native stack.
bool NestingTooDeep();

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
