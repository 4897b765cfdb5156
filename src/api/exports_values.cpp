// exports_values.cpp - reading a value's record, its scope, assigning and duplicating.
#include "api/exports.h"

using namespace zelmar;

extern "C" {

ZelmarObject* ZelmarValueClass(ZelmarValue* value) { return H(V(value)->cls); }
void* ZelmarValueMemory(ZelmarValue* value) { return V(value)->data; }

int32_t ZelmarValueScope(ZelmarValue* value) { return static_cast<int32_t>(V(value)->scope); }

int32_t ZelmarSetValueScope(ZelmarValue* value, int32_t flags) {
  V(value)->scope = static_cast<uint16_t>(flags);
  return 0;
}

int32_t ZelmarAddValueScope(ZelmarValue* value, int32_t flags) {
  V(value)->scope |= static_cast<uint16_t>(flags);
  return 0;
}

int32_t ZelmarSetValue(ZelmarValue* target, ZelmarValue* source) {
  SetValue(V(target), V(source));
  return 0;
}

ZelmarValue* ZelmarDuplicateValue(ZelmarValue* value) { return H(DuplicateValue(V(value))); }
ZelmarValue* ZelmarPushDuplicatedValue(ZelmarValue* value) { return H(PushDuplicatedValue(V(value))); }

}
