// std_calls.cpp - std functions that look at the running calls: the group
// argument, levelPath and sourceCode.
#include <string>
#include <vector>

#include "builtins/native.h"
#include "builtins/std_functions.h"
#include "core/object.h"

namespace zelmar {

namespace {

// The context in which the running native function was called; the native
// runs in a context of its own inside it.
Context* CallingContext() { return Current->outer ? Current->outer : Current; }

// "name(n)" for a context that opened a call: its group's name and, when it
// has an argument queue of its own, the number of values left in it.
std::string CallPiece(const Context* c) {
  std::string piece(c->group->nameText());
  if (c->arguments != c->outer->arguments) piece += "(" + std::to_string(c->arguments->count) + ")";
  return piece;
}

}  // namespace

Value* StdArgumentCount() { return PushIValue(CallingContext()->arguments->count); }

// A queue whose list is the calling context's argument queue itself; as a
// reference it never frees the arguments, which it does not own.
Value* StdArgumentQueue() { return PushQueueValue(CallingContext()->arguments, ScopeReference); }

// The calls from the outermost to the innermost, joined by "\".
Value* StdLevelPath() {
  std::vector<const Context*> calls;
  for (const Context* c = CallingContext(); c != &RootContext && c->outer; c = c->outer)
    if (c->frame != c->outer->frame) calls.push_back(c);
  std::string path;
  for (auto c = calls.rbegin(); c != calls.rend(); ++c) {
    if (c != calls.rbegin()) path += '\\';
    path += CallPiece(*c);
  }
  return PushSValue(path);
}

// A block that borrows the top-level text's tokens: outward from the calling
// context while the outer context runs a list of more than one token.
Value* StdSourceCode() {
  Context* c = CallingContext();
  while (c != &RootContext && c->outer && c->outer->block && c->outer->block->count > 1) c = c->outer;
  return c->block ? PushBlockValue(c->block, ScopeReference) : nullptr;
}

}  // namespace zelmar
