// exports_create.cpp - persistent and temporary values made by the host.
#include "api/exports.h"

using namespace zelmar;

extern "C" {

// The Create calls make persistent values, fit to become the value of a variable, while the Push
// calls below make temporary ones.
ZelmarValue* ZelmarCreateIValue(int32_t i) { return H(CreateIValue(i)); }
ZelmarValue* ZelmarCreateFValue(float f) { return H(CreateFValue(f)); }
ZelmarValue* ZelmarCreateQValue(int64_t q) { return H(CreateQValue(q)); }
ZelmarValue* ZelmarCreateDValue(double d) { return H(CreateDValue(d)); }
ZelmarValue* ZelmarCreateBValue(int32_t b) { return H(CreateBValue(b)); }
// In turns a null text into the empty one, so the host gets a string value either way.
ZelmarValue* ZelmarCreateSValue(const char* text) { return H(CreateSValue(In(text))); }
// The null source and count of 0 start the queue without items; ZelmarAppendItem and
// ZelmarPrependItem fill it.
ZelmarValue* ZelmarCreateQueueValue(void) { return H(CreateQueueValue(nullptr, 0)); }
ZelmarValue* ZelmarCreatePValue(ZelmarObject* object) { return H(CreatePValue(O(object))); }
// A reference to no value is no value.
ZelmarValue* ZelmarCreateReferenceValue(ZelmarValue* value) {
  return value ? H(CreateReferenceValue(V(value))) : nullptr;
}

ZelmarValue* ZelmarPushIValue(int32_t i) { return H(PushIValue(i)); }
ZelmarValue* ZelmarPushFValue(float f) { return H(PushFValue(f)); }
ZelmarValue* ZelmarPushQValue(int64_t q) { return H(PushQValue(q)); }
ZelmarValue* ZelmarPushDValue(double d) { return H(PushDValue(d)); }
ZelmarValue* ZelmarPushBValue(int32_t b) { return H(PushBValue(b)); }
ZelmarValue* ZelmarPushSValue(const char* text) { return H(PushSValue(In(text))); }
ZelmarValue* ZelmarPushQueueValue(void) { return H(PushQueueValue(nullptr, 0)); }
ZelmarValue* ZelmarPushPValue(ZelmarObject* object) { return H(PushPValue(O(object))); }
// Null is answered before anything is pushed, so a failed call leaves no temporary behind.
ZelmarValue* ZelmarPushReferenceValue(ZelmarValue* value) {
  return value ? H(PushReferenceValue(V(value))) : nullptr;
}

}
