// run_text.cpp - the first statement of a text (or of several), run in place.
#include "builtins/run_text.h"

#include <string>

#include "core/call_depth.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/token.h"
#include "eval/evaluator.h"
#include "frontend/lexer.h"

namespace zelmar {

namespace {

// Whether a value lives in the token list it came from: a literal, or a queue
// literal, whose items are the elements themselves (literals among them).
bool BelongsToList(const Value* v) { return (v->scope & ScopeLiteral) || v->temporaryList; }

// Evaluates the first statement of `list` in a context that shares the
// current group, this and arguments; shareTemporaries as for PushContext.
template <class Finish> Value* EvaluateFirst(List* list, bool shareTemporaries, Finish finish) {
  if (CallsTooDeep()) return nullptr;
  OpenCall open;
  Context context;
  EnterContext(&context, list, kShareArguments, nullptr, nullptr, shareTemporaries, false);
  Value* v = Evaluate(0);
  Value* result = ErrorPending ? nullptr : finish(v);
  LeaveContext();
  return result;
}

// The source a text run by execute is named by (one lookup: the table is
// emptied by a shutdown, so its number is not kept).
SourceId ExecuteSource() { return InternSource(kExecuteSourceName); }

}  // namespace

Value* RunFirstStatement(const char* text) {
  List* list = NewTokenList();
  if (!Tokenize(text, list, ExecuteSource()) || ErrorPending) {
    FreeTokenList(list);
    return nullptr;
  }
  Value* v = EvaluateFirst(list, true, [](Value* result) { return result; });
  // The list goes next, and the call's own arguments after it: what belongs
  // to either is copied first, onto the shared chain.
  if (v && (BelongsToList(v) || OnOwnArguments(v))) v = PushDuplicatedValue(v);
  FreeTokenList(list);
  return ErrorPending ? nullptr : v;
}

Value* RunFirstStatements(std::span<Value* const> texts) {
  List* results = NewList(sizeof(Value));
  List* list = NewTokenList();
  for (Value* text : texts) {
    std::string source = ValueS(text);
    if (ErrorPending || !Tokenize(source.c_str(), list, ExecuteSource()) || ErrorPending) break;
    // Copied before the context's temporaries go; an empty text gives an
    // empty variant, so that the results stay in step with the texts.
    Value* copy = EvaluateFirst(
        list, false, [](Value* v) { return v ? DuplicateValue(v) : CreateClassValue(Classes.variant, nullptr); });
    if (copy) AppendItem(results, copy);
    ClearList(list, FreeToken);
    if (ErrorPending) break;
  }
  FreeTokenList(list);
  if (ErrorPending) {
    FreeList(results, ReleaseValue);
    return nullptr;
  }
  return PushQueueValue(results, 0);
}

}  // namespace zelmar
