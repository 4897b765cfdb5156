// exports_values.cpp - reading a value's record, its scope, assigning and duplicating.
#include "api/exports.h"
#include "api/host_checks.h"
#include "core/error.h"

using namespace zelmar;

// There is nothing to copy in a null value: 0 with an error, as for any failed copy.
static Value* Copyable(ZelmarValue* value) {
  if (!value)
    RaiseError(std::string(kNoValue));
  else if (HostNestingTooDeep())
    return nullptr;
  return V(value);
}

constexpr int32_t kDefinedScope = ScopeReference | ScopeBuiltin | ScopeObject | ScopeLiteral;

// Whether the value may take the scope word `flags`. The reference and object
// flags say what the value's data is and whether freeing the value frees it,
// and so does the builtin flag beside the object flag: a word that changed
// them would free shared data, leak owned data or read a number as an object.
// The literal flag, and the builtin flag of other values, may change.
static bool ScopeFits(const Value* v, int32_t flags) {
  if (flags & ~kDefinedScope) {
    RaiseError("The host gave scope flags that are not defined.");
    return false;
  }
  uint32_t changed = v->scope ^ static_cast<uint32_t>(flags);
  bool object = (v->scope | flags) & ScopeObject;
  if ((changed & (ScopeReference | ScopeObject)) || (object && (changed & ScopeBuiltin))) {
    RaiseError("The host can not change whether a value owns its data.");
    return false;
  }
  return true;
}

extern "C" {

// A null value reads as nothing and is never written to.
ZelmarObject* ZelmarValueClass(ZelmarValue* value) {
  StartIfStopped();
  return value ? H(V(value)->cls) : nullptr;
}
void* ZelmarValueMemory(ZelmarValue* value) {
  StartIfStopped();
  return value ? V(value)->data : nullptr;
}

int32_t ZelmarValueScope(ZelmarValue* value) {
  StartIfStopped();
  return value ? static_cast<int32_t>(V(value)->scope) : 0;
}

int32_t ZelmarSetValueScope(ZelmarValue* value, int32_t flags) {
  StartIfStopped();
  if (value && ScopeFits(V(value), flags)) V(value)->scope = static_cast<uint16_t>(flags);
  return 0;
}

int32_t ZelmarAddValueScope(ZelmarValue* value, int32_t flags) {
  StartIfStopped();
  if (!value) return 0;
  int32_t word = flags | V(value)->scope;
  if (ScopeFits(V(value), word)) V(value)->scope = static_cast<uint16_t>(word);
  return 0;
}

// The class's _set may be the host's, calling back in: it nests under the guard.
int32_t ZelmarSetValue(ZelmarValue* target, ZelmarValue* source) {
  StartIfStopped();
  if (target && source && !HostNestingTooDeep()) SetValue(V(target), V(source));
  return 0;
}

ZelmarValue* ZelmarDuplicateValue(ZelmarValue* value) {
  StartIfStopped();
  Value* v = Copyable(value);
  if (!v) return nullptr;
  Value* copy = DuplicateValue(v);
  HostOwns(copy);
  return H(copy);
}
ZelmarValue* ZelmarPushDuplicatedValue(ZelmarValue* value) {
  StartIfStopped();
  Value* v = Copyable(value);
  return v ? H(PushDuplicatedValue(v)) : nullptr;
}
}
