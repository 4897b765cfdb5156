// class_block.cpp - the block class: a token list held as a value.
#include <string>

#include "builtins/class_support.h"
#include "core/call_depth.h"
#include "core/context.h"
#include "core/error.h"
#include "core/special.h"
#include "core/token.h"
#include "eval/evaluator.h"
#include "frontend/lexer.h"
#include "frontend/printer.h"

namespace zelmar {

namespace {

// The most tokens a repetition may build.
constexpr int64_t kMaxTokens = int64_t{1} << 24;

Value* Self() { return ThisOf(Classes.block); }

// A token list that call is running, innermost first. A block value that lets
// go of such a list (its _del, or _new on it) leaves the list to the call,
// which frees it when the last run of it ends.
struct Run {
  List* tokens;
  bool orphaned;
  Run* outer;
};
Run* runs = nullptr;

bool CallRuns(const List* tokens, const Run* from) {
  for (const Run* r = from; r; r = r->outer)
    if (r->tokens == tokens) return true;
  return false;
}

// Frees a block's own token list, unless a call still runs it.
void ReleaseTokens(List* tokens) {
  bool running = false;
  for (Run* r = runs; r; r = r->outer)
    if (r->tokens == tokens) running = r->orphaned = true;
  if (!running) FreeTokenList(tokens);
}

Token* TokenAt(const Item* item) { return static_cast<Token*>(item->data); }

bool IsSeparator(const Item* item, SeparatorCode code) {
  return item && TokenAt(item)->kind == TokenKind::Separator && TokenAt(item)->code == static_cast<int32_t>(code);
}

void AppendListEnd(List* list) {
  auto* token = static_cast<Token*>(AppendItem(list, nullptr)->data);
  token->kind = TokenKind::Separator;
  token->code = static_cast<int32_t>(SeparatorCode::ListEnd);
}

// A fresh token list holding only its ListEnd: the empty block.
List* EmptyTokens() {
  List* list = NewTokenList();
  AppendListEnd(list);
  return list;
}

// The token list of a block, made (empty) when the record has none.
List* Tokens(Value* self) {
  if (!self->data) {
    self->data = EmptyTokens();
    self->scope &= ~ScopeReference;
  }
  return static_cast<List*>(self->data);
}

// The tokens before the ListEnd (all of them for a borrowed top-level list).
int32_t StatementTokens(const List* list) {
  int32_t n = 0;
  for (Item* item = list->first; item && !IsSeparator(item, SeparatorCode::ListEnd); item = item->next) ++n;
  return n;
}

// A deep copy of a token list, or null (the error pending) when a literal
// could not be copied.
List* CopyTokens(const List* list) {
  List* copy = NewTokenList();
  if (!CopyList(list, copy, nullptr, CopyToken) || ErrorPending) {
    FreeTokenList(copy);
    return nullptr;
  }
  return copy;
}

// Ends a list with exactly one ListEnd: a final StatementEnd turns into it.
void CloseList(List* list) {
  if (IsSeparator(list->last, SeparatorCode::ListEnd)) return;
  if (IsSeparator(list->last, SeparatorCode::StatementEnd))
    TokenAt(list->last)->code = static_cast<int32_t>(SeparatorCode::ListEnd);
  else
    AppendListEnd(list);
}

// The tokens of `added` (taken over) appended to `into`, separated from
// the statements `into` already holds by a StatementEnd; `into` then ends with
// one ListEnd. It takes time in the size of `added` only, so that a block
// built by repetition grows in linear time.
void AppendStatements(List* into, List* added) {
  Item* end = into->last;
  if (IsSeparator(end, SeparatorCode::ListEnd)) {
    // A final ListEnd is the list's only one: anything before it is a statement.
    if (into->count > 1)
      TokenAt(end)->code = static_cast<int32_t>(SeparatorCode::StatementEnd);
    else
      RemoveItem(into, end, FreeToken);
  }
  CopyList(added, into, into->last, nullptr);
  FreeList(added, nullptr);
  CloseList(into);
}

// The tokens of a string's text, or null (the lexer's error pending).
List* TokensOfText(const Value* text) {
  List* list = NewTokenList();
  if (!Tokenize(StringText(text), list) || ErrorPending) {
    FreeTokenList(list);
    return nullptr;
  }
  return list;
}

// Replaces the tokens of this block in place, so that a borrowed list (a
// function's body) stays the list its owner holds.
void ReplaceTokens(Value* self, List* tokens) {
  List* list = Tokens(self);
  ClearList(list, FreeToken);
  CopyList(tokens, list, nullptr, nullptr);
  FreeList(tokens, nullptr);
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  if (self->data && !(self->scope & ScopeReference)) ReleaseTokens(static_cast<List*>(self->data));
  self->data = EmptyTokens();
  self->scope = (self->scope & ~ScopeReference) | ScopeBuiltin;
  return nullptr;
}

Value* Del() {
  Value* self = Self();
  if (!self) return nullptr;
  if (self->data && !(self->scope & ScopeReference)) ReleaseTokens(static_cast<List*>(self->data));
  self->data = nullptr;
  return nullptr;
}

// Runs the statements in the current group, this, arguments and temporaries;
// the last statement's value.
Value* CallBlock() {
  Value* self = Self();
  if (!self || CallsTooDeep()) return nullptr;
  OpenCall open;
  Run run{Tokens(self), false, runs};
  runs = &run;
  Context context;
  EnterContext(&context, run.tokens, kShareArguments, nullptr, nullptr, true, false);
  Value* v = ExecuteBlock();
  LeaveContext();
  runs = run.outer;
  if (ErrorPending) v = nullptr;
  bool freeing = run.orphaned && !CallRuns(run.tokens, runs);
  // What lives in a list about to go, or on this call's own arguments
  // (argument\queue), is copied first.
  if (v && ((freeing && ((v->scope & ScopeLiteral) || v->temporaryList)) || OnOwnArguments(v)))
    v = PushDuplicatedValue(v);
  if (freeing) FreeTokenList(run.tokens);
  return v;
}

Value* Size() {
  Value* self = Self();
  return self ? PushIValue(StatementTokens(Tokens(self))) : nullptr;
}

Value* Set() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  if (source->cls != Classes.block && source->cls != Classes.string) return HandOverInPlace(SlotFSet, source);
  // Tokens are not replaced under the statement that is running them.
  if (IsRunningList(Tokens(self))) {
    RaiseError("A block can't be changed while it runs.");
    return nullptr;
  }
  // Copied first: the source may be this very block. A text's final
  // StatementEnd becomes the ListEnd.
  List* copy = source->cls == Classes.string ? TokensOfText(source) : CopyTokens(Tokens(source));
  if (!copy) return nullptr;
  CloseList(copy);
  ReplaceTokens(self, copy);
  return source;
}

Value* Add() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.block && other->cls != Classes.string) return HandOver(SlotFAdd, other);
  List* added = other->cls == Classes.string ? TokensOfText(other) : CopyTokens(Tokens(other));
  List* joined = added ? CopyTokens(Tokens(self)) : nullptr;
  if (!joined) {
    if (added) FreeTokenList(added);
    return nullptr;
  }
  AppendStatements(joined, added);
  return PushBlockValue(joined, 0);
}

// The statements repeated n times; an empty block, or n of 0 or less, gives
// the empty block.
Value* Mul() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  if (other->cls != Classes.integer) return HandOver(SlotFMul, other);
  List* list = Tokens(self);
  int32_t n = FirstWord(other);
  int64_t size = StatementTokens(list);
  List* result = EmptyTokens();
  if (n > 0 && size > 0) {
    if ((size + 1) * n > kMaxTokens) {
      FreeTokenList(result);
      RaiseTooLarge();
      return nullptr;
    }
    for (int32_t i = 0; i < n; ++i) {
      List* copy = CopyTokens(list);
      if (!copy) {
        FreeTokenList(result);
        return nullptr;
      }
      AppendStatements(result, copy);
    }
  }
  return PushBlockValue(result, 0);
}

// "{}" for the empty block; otherwise the printed statements between braces,
// on one line or, when they span several, on lines of their own.
Value* Form() {
  Value* self = Self();
  if (!self) return nullptr;
  List* list = Tokens(self);
  if (StatementTokens(list) == 0) return PushSValue("{}");
  std::string text = PrintTokens(list, 1);
  if (text.find("\r\n") == std::string::npos) return PushSValue("{ " + text + " }");
  return PushSValue("{\r\n  " + text + "\r\n}");
}

}  // namespace

void DescribeBlock(TableBuilder& t) {
  t.Function("call", CallBlock)
      .Function("size", Size)
      .Function("_new", New)
      .Function("_del", Del)
      .Function("_set", Set)
      .Function("_add", Add)
      .Function("_mul", Mul)
      .Function("_form", Form);
}

}  // namespace zelmar
