// exports_calls.cpp - native functions made by the host, calls and argument lists.
#include <initializer_list>

#include "api/exports.h"
#include "api/host_checks.h"
#include "api/host_runs.h"
#include "core/call.h"
#include "core/error.h"

using namespace zelmar;

// An argument list of the values given. A null value is left out: the list
// would make an empty record in its place, which nobody frees.
static List* ArgumentsOf(std::initializer_list<Value*> values) {
  List* list = NewList(sizeof(Value));
  for (Value* v : values)
    if (v) AppendItem(list, v);
  return list;
}

extern "C" {

ZelmarObject* ZelmarCreateFunction(const char* name, ZelmarNativeRoutine routine, ZelmarObject* parent) {
  StartIfStopped();
  // The host's routine has the library's native signature: no parameters, a
  // value back. A function without a routine could only fault when called.
  if (!routine || !ParentIsGroup(O(parent))) return nullptr;
  return H(CreateFunction(In(name), reinterpret_cast<NativeRoutine>(routine), O(parent)));
}

// Only a function can be called; the list is released as a call would. A
// native routine calling back in nests as a script's call does, under the
// same guard.
ZelmarValue* ZelmarCall(ZelmarObject* function, ZelmarList* arguments, ZelmarValue* self) {
  StartIfStopped();
  bool callable = function && O(function)->isFunction();
  if (!callable || HostNestingTooDeep()) {
    if (arguments) FreeList(L(arguments), nullptr);
    if (!callable) RaiseError(std::string(kNoFunction));
    return nullptr;
  }
  return H(AsHostRun([&] { return Call(O(function), L(arguments), V(self), true); }));
}

ZelmarList* ZelmarArguments1(ZelmarValue* value) {
  StartIfStopped();
  return H(ArgumentsOf({V(value)}));
}

ZelmarList* ZelmarArguments2(ZelmarValue* first, ZelmarValue* second) {
  StartIfStopped();
  return H(ArgumentsOf({V(first), V(second)}));
}
}
