// call.h - calling functions and special methods from the object model.
#pragma once
#include <string>
#include <string_view>

#include "core/context.h"
#include "core/name.h"
#include "core/value.h"

namespace zelmar {

struct List;
struct Object;
struct Value;

// The native function running now, for routines that need their own name.
extern Object* RunningFunction;

// The evaluator's runner of scripted functions, set when it starts; without
// one, calling a scripted function is an error.
using ScriptCaller = Value* (*)(Object* function, List* arguments, Value* thisValue, bool wantResult);
void SetScriptCaller(ScriptCaller caller);
// Adds the "In function:" line of a call an error is leaving, and its place.
void RaiseLeftFunction(Object* function);

// The values running calls hold (`this` aside): a stack of pinned records,
// each let go of when the call that took it returns. A call may run script
// code that frees them while its queue or its routine still names them.
struct HeldValues {
  Value** values = nullptr;
  std::size_t count = 0;  // the mark a call takes and goes back to
  std::size_t capacity = 0;
};
extern HeldValues Held;
// How many native calls are under way: a pop outside every native call
// holds nothing, as nothing would let go of it.
extern int NativeCalls;
void GrowHeld();

inline void Hold(Value* v) {
  PinValue(v);
  if (Held.count == Held.capacity) GrowHeld();
  Held.values[Held.count++] = v;
}
// Pins an argument that a native routine took off its queue until the routine
// returns (see CallNative).
inline void HoldArgument(Value* v) {
  if (NativeCalls) Hold(v);
}
// Where the stack of held values stands, for LetGoOfHolds.
inline std::size_t HeldMark() { return Held.count; }
// Pins every value of the argument queue a call is given (none for a shared
// or a new one) until LetGoOfHolds with the mark it returns.
inline std::size_t HoldArguments(const List* arguments) {
  std::size_t mark = Held.count;
  if (arguments && arguments != &NewArgumentsMarker)
    for (const Item* item = arguments->first; item; item = item->next) Hold(static_cast<Value*>(item->data));
  return mark;
}
inline void LetGoOfHolds(std::size_t mark) {
  while (Held.count != mark) LetGoOfPin(Held.values[--Held.count]);
}

// Runs a native or scripted function with an argument queue (a list, null to
// share the caller's, or NewArgumentsRequest()) and `this`. With a result
// wanted it never gives null except with an error pending.
Value* Call(Object* function, List* arguments, Value* thisValue, bool wantResult);
// Calls slot `slot` of a class group; a missing method is an error only when
// mustExist is set, otherwise the void value comes back.
Value* CallSpecial(Object* cls, int slot, List* arguments, Value* thisValue, bool wantResult, bool mustExist);
// CallSpecial with the one argument `argument`.
Value* CallSpecial1(Object* cls, int slot, Value* argument, Value* thisValue, bool wantResult, bool mustExist);
// Calls the child `name` of group; a missing one raises "Function not found"
// when raise is set, otherwise gives the void value.
Value* CallByName(Object* group, std::string_view name, List* arguments, Value* thisValue, bool wantResult, bool raise);
// The same with the name's interned record when the caller has it (null: no
// object bears the name).
Value* CallByName(Object* group, const Name* interned, std::string_view name, List* arguments, Value* thisValue,
                  bool wantResult, bool raise);

// The void value: a temporary variant without data.
Value* VoidValue();
// "int", "str", ... for the builtin classes, the object path for any other.
std::string ClassShortName(const Object* cls);

}  // namespace zelmar
