// calls.h - values of objects, calls with argument queues, pop, instances.
#pragma once
#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// What an object found by a path gives: a variable its value, a group an
// object value, a function the result of calling it (reading the argument
// lists, result blocks and repeated calls that follow its name).
Value* ValueOfObject(Object* object, Value* thisValue, bool justDefined);
// Evaluates a bracket's elements into a new argument queue (values not owned);
// `also` (a call's this, or null) is held like them while code runs.
List* ReadArguments(List* tokens, Value* also = nullptr);
// Assigns the front argument into target and drops it from the queue: 1, or 0
// when the queue is empty.
int PopArgumentInto(Value* target);
// Hands out the front argument record itself: 1, or 0 when the queue is empty.
int PopValueAddress(Value** out);
// The keyword pop after the value so far.
Value* KeywordPop(Value* v);
// A Paren after an object value: a new instance of its group, given _def.
Value* CreateInstance(Value* objectValue, List* bracketList);
// Makes Call run scripted functions through the evaluator.
void InstallScriptCaller();

}  // namespace zelmar
