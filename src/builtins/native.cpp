// native.cpp - argument access for native routines and the placeholder routine.
#include "builtins/native.h"

#include "core/call.h"
#include "core/error.h"
#include "core/object.h"

namespace zelmar {

Value* PopArgument() {
  Value* v = TakeArgument(Current->arguments);
  if (v && !Current->argumentsHeld) HoldArgument(v);
  return v;
}

Value* PeekArgument() {
  List* arguments = Current->arguments;
  return arguments->first ? static_cast<Value*>(arguments->first->data) : nullptr;
}

Value* NotYetAvailable() {
  RaiseError("Not yet available: \"" + ObjectPathText(RunningFunction) + "\"");
  return nullptr;
}

}  // namespace zelmar
