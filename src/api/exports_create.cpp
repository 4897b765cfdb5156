// exports_create.cpp - persistent and temporary values made by the host.
#include "api/exports.h"
#include "api/host_checks.h"

using namespace zelmar;

// A created value is recorded as the host's, for the queue that takes it.
static ZelmarValue* Owned(Value* v) {
  HostOwns(v);
  return H(v);
}

extern "C" {

ZelmarValue* ZelmarCreateIValue(int32_t i) { return Owned(CreateIValue(i)); }
ZelmarValue* ZelmarCreateFValue(float f) { return Owned(CreateFValue(f)); }
ZelmarValue* ZelmarCreateQValue(int64_t q) { return Owned(CreateQValue(q)); }
ZelmarValue* ZelmarCreateDValue(double d) { return Owned(CreateDValue(d)); }
ZelmarValue* ZelmarCreateBValue(int32_t b) { return Owned(CreateBValue(b)); }
ZelmarValue* ZelmarCreateSValue(const char* text) { return Owned(CreateSValue(In(text))); }
ZelmarValue* ZelmarCreateQueueValue(void) { return Owned(CreateQueueValue(nullptr, 0)); }
ZelmarValue* ZelmarCreatePValue(ZelmarObject* object) { return Owned(CreatePValue(O(object))); }
// A reference to no value is no value.
ZelmarValue* ZelmarCreateReferenceValue(ZelmarValue* value) {
  return value ? Owned(CreateReferenceValue(V(value))) : nullptr;
}

ZelmarValue* ZelmarPushIValue(int32_t i) { return H(PushIValue(i)); }
ZelmarValue* ZelmarPushFValue(float f) { return H(PushFValue(f)); }
ZelmarValue* ZelmarPushQValue(int64_t q) { return H(PushQValue(q)); }
ZelmarValue* ZelmarPushDValue(double d) { return H(PushDValue(d)); }
ZelmarValue* ZelmarPushBValue(int32_t b) { return H(PushBValue(b)); }
ZelmarValue* ZelmarPushSValue(const char* text) { return H(PushSValue(In(text))); }
ZelmarValue* ZelmarPushQueueValue(void) { return H(PushQueueValue(nullptr, 0)); }
ZelmarValue* ZelmarPushPValue(ZelmarObject* object) { return H(PushPValue(O(object))); }
ZelmarValue* ZelmarPushReferenceValue(ZelmarValue* value) {
  return value ? H(PushReferenceValue(V(value))) : nullptr;
}

}
