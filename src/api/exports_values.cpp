// exports_values.cpp - reading a value's record, its scope, assigning and duplicating.
#include "api/exports.h"
#include "api/host_checks.h"
#include "core/error.h"

using namespace zelmar;

// There is nothing to copy in a null value: 0 with an error, as for any failed copy.
static Value* Copyable(ZelmarValue* value) {
  if (!value) RaiseError(std::string(kNoValue));
  else if (HostNestingTooDeep()) return nullptr;
  return V(value);
}

extern "C" {

// A null value reads as nothing and is never written to.
ZelmarObject* ZelmarValueClass(ZelmarValue* value) { return value ? H(V(value)->cls) : nullptr; }
void* ZelmarValueMemory(ZelmarValue* value) { return value ? V(value)->data : nullptr; }

int32_t ZelmarValueScope(ZelmarValue* value) { return value ? static_cast<int32_t>(V(value)->scope) : 0; }

int32_t ZelmarSetValueScope(ZelmarValue* value, int32_t flags) {
  if (value) V(value)->scope = static_cast<uint16_t>(flags);
  return 0;
}

int32_t ZelmarAddValueScope(ZelmarValue* value, int32_t flags) {
  if (value) V(value)->scope |= static_cast<uint16_t>(flags);
  return 0;
}

// The class's _set may be the host's, calling back in: it nests under the guard.
int32_t ZelmarSetValue(ZelmarValue* target, ZelmarValue* source) {
  if (target && source && !HostNestingTooDeep()) SetValue(V(target), V(source));
  return 0;
}


ZelmarValue* ZelmarDuplicateValue(ZelmarValue* value) {
  Value* v = Copyable(value);
  return v ? H(DuplicateValue(v)) : nullptr;
}
ZelmarValue* ZelmarPushDuplicatedValue(ZelmarValue* value) {
  Value* v = Copyable(value);
  return v ? H(PushDuplicatedValue(v)) : nullptr;
}

}
