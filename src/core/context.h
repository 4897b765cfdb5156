// context.h - execution contexts and their temporaries.
#pragma once
#include <cstdint>
#include <exception>
#include <new>

#include "core/error.h"
#include "core/list.h"
#include "core/unwind.h"
#include "core/value.h"

namespace zelmar {

struct Object;
struct Value;

struct Context {
  Context* outer;          // the enclosing context; null only for the root
  List* block;             // the token list being run
  Item* position;          // the next token of block to run
  List* arguments;         // the argument queue (owns only push's copies)
  Object* group;           // where definitions go and lookups start
  Value* thisValue;        // the value a method runs on, or null
  Value* temporaries;      // newest first, linked through nextTemporary
  Value* temporariesMark;  // where a shared chain's own part ends, or null
  Context* frame;          // the context that opened the innermost call
  int32_t depth;           // contexts between this one and the root
  // Pushed without a block of its own: it reads on in the outer run, which
  // continues where it stopped. A context that runs the same list anew (a
  // function calling itself) leaves the outer position alone.
  bool continuesOuter;
  bool ownedByCaller;  // entered with EnterContext: its record is not freed on leaving
  // The call that entered it holds every value of its argument queue
  // (call.h): a routine popping from it need not hold them again.
  bool argumentsHeld;
  List ownArguments;  // the empty queue of a context that asked for a new one
};

extern Context RootContext;
extern Context* Current;

// The argument forms of PushContext: a list, the outer one, or a fresh one.
inline List* const kShareArguments = nullptr;
List* NewArgumentsRequest();  // the marker meaning "a new empty list"

Context* PushContext(List* block, List* arguments, Object* group, Value* thisValue, bool shareTemporaries,
                     bool newFrame);
Context* PopContext();
// The same for a context record the caller owns (one on its stack, for calls
// that happen all the time): no allocation, and leaving frees nothing. In
// line, so that each caller's constant arguments fold away: a loop enters one
// for every pass.
extern Value ChainSentinel;  // the mark of a shared chain whose outer part was empty
extern List NewArgumentsMarker;
inline void EnterContext(Context* c, List* block, List* arguments, Object* group, Value* thisValue,
                         bool shareTemporaries, bool newFrame) {
  // Every field is written here: callers keep the record on their stack
  // without clearing it first.
  Context* outer = Current;
  c->ownedByCaller = true;
  c->argumentsHeld = false;
  c->outer = outer;
  c->depth = outer->depth + 1;
  if (block) {
    c->block = block;
    c->position = block->first;
    c->continuesOuter = false;
  } else {
    c->block = outer->block;
    c->position = outer->position;
    c->continuesOuter = true;
  }
  if (arguments == &NewArgumentsMarker) {
    c->ownArguments = List{sizeof(Value), 0, nullptr, nullptr, nullptr, 0, 0};  // no index yet
    c->arguments = &c->ownArguments;
  } else {
    c->arguments = arguments ? arguments : outer->arguments;
  }
  c->group = group ? group : outer->group;
  c->thisValue = thisValue ? thisValue : outer->thisValue;
  if (shareTemporaries) {
    c->temporaries = outer->temporaries;
    c->temporariesMark = outer->temporaries ? outer->temporaries : &ChainSentinel;
  } else {
    c->temporaries = nullptr;
    c->temporariesMark = nullptr;
  }
  c->frame = newFrame ? c : outer->frame;
  Current = c;
}
// Leaves the current context like PopContext.
inline void LeaveContext() { PopContext(); }
// Frees the current chain's newest temporaries down to `stop` or the chain's
// mark; the two below ask first, in line, whether there is any.
void ReleaseDownTo(const Value* stop);
inline void ReleaseTemporariesTo(Value* mark) {
  Value* newest = Current->temporaries;
  if (newest && newest != mark && newest != Current->temporariesMark) ReleaseDownTo(mark);
}
// Releases the current chain's own temporaries.
inline void ReleaseTemporaries() { ReleaseTemporariesTo(nullptr); }
// Counts the releases of the root context's chain and the temporaries taken
// off it: a part of the chain remembered before one may be gone.
extern uint64_t RootReleases;
// Takes the part of the root context's chain from `newest` down to `older`
// (not included) off the chain and frees it, but for `keep`, which moves to
// the head. False, with nothing done, when that part is not on the chain.
bool ReleaseRootPart(Value* newest, const Value* older, Value* keep);
// Leaves a context that was entered with a block and temporaries of its own
// and the outer arguments (a loop's pass): all PopContext does for it, in line.
inline void LeavePass() {
  ReleaseTemporaries();
  Current = Current->outer;
}
void UnwindContexts();

// Runs `run`, and when memory runs out even after the allocator's reserve
// (std::bad_alloc reaches here), raises the out-of-memory error and gives
// `failed` instead of letting the exception end the host. The contexts entered
// meanwhile are abandoned, not left: their records lay in the frames the
// exception unwound, so Current goes straight back to the one `run` started
// in, and what they held is leaked. Used where a run starts (a text run, a
// host's call, a builtin routine), not on every call.
template <class Run, class Result> Result SurviveShortage(Run run, Result failed) {
  Context* start = Current;
  try {
    return run();
  } catch (const std::bad_alloc&) {
    Current = start;
    RaiseTooLarge();
    return failed;
  }
}

// Puts a value on the current context's temporaries chain; `list`, when
// given, is freed after the value (without its items). A value is on one
// chain at most: it is taken off with DetachTemporary before it moves.
void AddTemporary(Value* v, List* list = nullptr);
// Takes a value off the current context's own part of the chain (true when it
// was there), so that it can be handed to the outer context after a pop; the
// list released with it comes out through `list`.
bool DetachTemporary(Value* v, List** list);
// Whether v is a temporary of a running context: it dies with its statement.
bool IsTemporary(const Value* v);
// Whether a running context reads the token list.
bool IsRunningList(const List* tokens);
// Whether the list is the argument queue of a running context.
bool IsArgumentQueue(const List* list);
// Whether v is a queue whose list is the current context's own argument queue
// (not its outer one's), which is freed when the context is left.
bool OnOwnArguments(const Value* v);

// Argument queues. A queue holds value records it does not own (operands,
// variables' values, temporaries of the caller), with one exception: the
// copies that queue push appends, which nobody else holds. The queue owns
// those, marked by Value::argumentCopy, until they leave it:
// - TakeArgument is the one way a value leaves the front of a queue (pop, a
//   native routine's arguments, the host's pops). It turns an owned copy into
//   a temporary of the current context, so the copy lives as long as the
//   statement that took it, like any other argument;
// - a queue dropped with copies still in it (the context that made it is
//   popped, a routine empties it) frees them: ClearArguments, FreeArguments.
// A context shares its outer queue or owns one of its own (PopContext frees
// it); the root context's queue lasts for the process, and with it the copies
// pushed at top level that were never popped.
void AppendArgumentCopy(List* arguments, Value* copy);
// The front value, taken off the queue; null when the queue is empty.
Value* TakeArgument(List* arguments);
// Empties a queue, freeing the copies it owns; FreeArguments frees the list too.
void ClearArgumentsSlow(List* arguments);
// Most queues are empty by the time their context is left: their arguments
// were all taken. In line, for the native calls.
inline void ClearArguments(List* arguments) {
  if (arguments->first) ClearArgumentsSlow(arguments);
}
void FreeArguments(List* arguments);

}  // namespace zelmar
