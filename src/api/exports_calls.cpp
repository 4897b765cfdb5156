// exports_calls.cpp - native functions made by the host, calls and argument lists.
#include "api/exports.h"

#include "core/call.h"

using namespace zelmar;

extern "C" {

ZelmarObject* ZelmarCreateFunction(const char* name, ZelmarNativeRoutine routine,
                                   ZelmarObject* parent) {
  // The host's routine has the library's native signature: no parameters, a value back.
  return H(CreateFunction(In(name), reinterpret_cast<NativeRoutine>(routine), O(parent)));
}

ZelmarValue* ZelmarCall(ZelmarObject* function, ZelmarList* arguments, ZelmarValue* self) {
  return H(Call(O(function), L(arguments), V(self), true));
}

ZelmarList* ZelmarArguments1(ZelmarValue* value) { return H(ListOf1(V(value))); }

ZelmarList* ZelmarArguments2(ZelmarValue* first, ZelmarValue* second) {
  return H(ListOf2(V(first), V(second)));
}

}
