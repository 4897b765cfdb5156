// exports_calls.cpp - native functions made by the host, calls and argument lists.
#include "api/exports.h"

#include "core/call.h"
#include "core/error.h"

using namespace zelmar;

extern "C" {

ZelmarObject* ZelmarCreateFunction(const char* name, ZelmarNativeRoutine routine,
                                   ZelmarObject* parent) {
  // The host's routine has the library's native signature: no parameters, a
  // value back. A function without a routine could only fault when called.
  if (!routine) return nullptr;
  return H(CreateFunction(In(name), reinterpret_cast<NativeRoutine>(routine), O(parent)));
}

// Only a function can be called; the list is released as a call would.
ZelmarValue* ZelmarCall(ZelmarObject* function, ZelmarList* arguments, ZelmarValue* self) {
  if (!function || !O(function)->isFunction()) {
    if (arguments) FreeList(L(arguments), nullptr);
    RaiseError(std::string(kNoFunction));
    return nullptr;
  }
  return H(Call(O(function), L(arguments), V(self), true));
}

ZelmarList* ZelmarArguments1(ZelmarValue* value) { return H(ListOf1(V(value))); }

ZelmarList* ZelmarArguments2(ZelmarValue* first, ZelmarValue* second) {
  return H(ListOf2(V(first), V(second)));
}

}
