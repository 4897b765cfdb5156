// call.cpp - Call, CallSpecial, CallByName and the void value.
#include "core/call.h"

#include <new>
#include <string>
#include <vector>

#include "core/context.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/fast_paths.h"
#include "core/library_state.h"
#include "core/object.h"
#include "core/run_limits.h"
#include "core/special.h"
#include "core/value.h"

namespace zelmar {

Object* RunningFunction = nullptr;

namespace {

ScriptCaller scriptCaller = nullptr;

std::vector<Value*>& heldStorage = Core.heldStorage;

// Native calls are the most frequent of all (every operator is one): their
// context lives on this stack frame. `single`, when given, is the one argument,
// queued in the context's own list.
Value* CallNative(Object* function, List* arguments, Value* thisValue, bool wantResult, Value* single = nullptr) {
  Context context;
  EnterContext(&context, nullptr, arguments, nullptr, thisValue, true, true);
  if (single) AppendItem(context.arguments, single);
  Object* caller = RunningFunction;
  RunningFunction = function;
  // `this` and the arguments stay whole while the routine runs, whatever the
  // script code it calls frees: those of its own queue from the start (the
  // first two, the most a call has as a rule, here; any further ones on the
  // stack of held values), those it pops from a shared queue as it pops them.
  PinValue(thisValue);
  Value* first = single;
  Value* second = nullptr;
  std::size_t base = HeldMark();
  if (arguments && arguments != &NewArgumentsMarker) {
    if (arguments->count <= 2) {
      if (Item* i = arguments->first) {
        first = static_cast<Value*>(i->data);
        if (i->next) second = static_cast<Value*>(i->next->data);
      }
    } else {
      HoldArguments(arguments);
    }
  }
  PinValue(first);
  PinValue(second);
  context.argumentsHeld = arguments != kShareArguments;
  ++NativeCalls;
  // Memory running out inside a builtin routine is an error, not the host's end.
  Value* result = SurviveShortage([function] { return function->function()->entry(); }, static_cast<Value*>(nullptr));
  --NativeCalls;
  RunningFunction = caller;
  LeaveContext();
  if (HeldMark() != base) LetGoOfHolds(base);
  LetGoOfPin(second);
  LetGoOfPin(first);
  LetGoOfPin(thisValue);
  if (wantResult && !result) result = VoidValue();
  return result;
}

// A scripted call made from outside any run (by the host) starts a run of its
// own: the reserve in hand, and memory running out ends it with an error.
[[gnu::noinline]] Value* CallFromOutside(Object* function, List* arguments, Value* thisValue, bool wantResult) {
  RunScope budgets;
  ReadyForShortage();
  auto run = [&] { return scriptCaller(function, arguments, thisValue, wantResult); };
  return SurviveShortage(run, static_cast<Value*>(nullptr));
}

}  // namespace

void SetScriptCaller(ScriptCaller caller) { scriptCaller = caller; }

void RaiseLeftFunction(Object* function) {
  std::string path = ObjectPathText(function);
  RaiseError("In function: \"" + path + "\"");
  NoteErrorCall(path);
}

HeldValues Held;
int NativeCalls = 0;

void GrowHeld() {
  heldStorage.resize(heldStorage.empty() ? 64 : 2 * heldStorage.size());
  Held.values = heldStorage.data();
  Held.capacity = heldStorage.size();
}

Value* Call(Object* function, List* arguments, Value* thisValue, bool wantResult) {
  Value* result;
  // While it runs, the function may not be deleted (its body is being read).
  FunctionPayload* payload = function->function();
  payload->running++;
  struct Done {
    FunctionPayload* payload;
    ~Done() { payload->running--; }
  } done{payload};
  if (payload->functionKind == FunctionKind::Native) {
    result = CallNative(function, arguments, thisValue, wantResult);
  } else if (scriptCaller) {
    struct OwnFrees {
      int outer = SwapFreeNesting(0);
      ~OwnFrees() { SwapFreeNesting(outer); }
    } frees;
    if (Current != &RootContext)
      result = scriptCaller(function, arguments, thisValue, wantResult);
    else
      result = CallFromOutside(function, arguments, thisValue, wantResult);
  } else {
    if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
    RaiseError("Scripted functions are not yet available");
    result = nullptr;
  }
  if (ErrorPending) {
    RaiseLeftFunction(function);
    return nullptr;
  }
  return result;
}

Value* CallSpecial1(Object* cls, int slot, Value* argument, Value* thisValue, bool wantResult, bool mustExist) {
  Object* method = cls->group()->slots[slot];
  if (!kFastPaths || !method || !method->isFunction() || method->function()->functionKind != FunctionKind::Native)
    return CallSpecial(cls, slot, ListOf1(argument), thisValue, wantResult, mustExist);
  // Counted as Call counts it, so that the method is not deleted while it runs.
  FunctionPayload* payload = method->function();
  payload->running++;
  Value* result = CallNative(method, NewArgumentsRequest(), thisValue, wantResult, argument);
  payload->running--;
  if (ErrorPending) {
    RaiseLeftFunction(method);
    return nullptr;
  }
  return result;
}

Value* CallSpecial(Object* cls, int slot, List* arguments, Value* thisValue, bool wantResult, bool mustExist) {
  Object* method = cls->group()->slots[slot];
  if (method && method->isFunction()) return Call(method, arguments, thisValue, wantResult);
  if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
  if (mustExist) {
    RaiseError("The class don't contains a method: \"" + ClassShortName(cls) + "\\" + std::string(SpecialName(slot)) +
               "\"");
    return nullptr;
  }
  // A caller that wants no result gets none: no void temporary is made.
  return wantResult ? VoidValue() : nullptr;
}

Value* CallByName(Object* group, std::string_view name, List* arguments, Value* thisValue, bool wantResult,
                  bool raise) {
  return CallByName(group, LookupName(name), name, arguments, thisValue, wantResult, raise);
}

Value* CallByName(Object* group, const Name* interned, std::string_view name, List* arguments, Value* thisValue,
                  bool wantResult, bool raise) {
  Object* found = interned ? FindObjectByName(group, interned) : nullptr;
  if (found && found->isFunction()) return Call(found, arguments, thisValue, wantResult);
  if (arguments && arguments != NewArgumentsRequest()) FreeList(arguments, nullptr);
  if (raise) {
    RaiseError("Function not found: \"" + ObjectPathText(group) + "\\" + std::string(name) + "\"");
    return nullptr;
  }
  return wantResult ? VoidValue() : nullptr;
}

Value* VoidValue() { return PushBareValue(Classes.variant); }

std::string ClassShortName(const Object* cls) {
  struct Short {
    Object* BuiltinClasses::*cls;
    const char* text;
  };
  static constexpr Short kShort[] = {{&BuiltinClasses::integer, "int"},  {&BuiltinClasses::floating, "float"},
                                     {&BuiltinClasses::quad, "quad"},    {&BuiltinClasses::doubleClass, "double"},
                                     {&BuiltinClasses::boolean, "bool"}, {&BuiltinClasses::string, "str"},
                                     {&BuiltinClasses::queue, "queue"},  {&BuiltinClasses::block, "block"},
                                     {&BuiltinClasses::pointer, "ptr"},  {&BuiltinClasses::object, "obj"},
                                     {&BuiltinClasses::variant, "var"},  {&BuiltinClasses::reference, "ref"}};
  for (const Short& s : kShort)
    if (Classes.*s.cls == cls) return s.text;
  return ObjectPathText(cls);
}

}  // namespace zelmar
