// exports_create.cpp - persistent and temporary values made by the host.
#include "api/exports.h"
#include "api/host_checks.h"

using namespace zelmar;

// A created value is recorded as the host's, for the queue that takes it.
static ZelmarValue* Owned(Value* v) {
  // ZelmarFreeValue and the queue writers ask about this ownership before they free or take a
  // value, so the record has to be made before the handle goes out.
  HostOwns(v);
  return H(v);
}

extern "C" {

ZelmarValue* ZelmarCreateIValue(int32_t i) {
  StartIfStopped();
  return Owned(CreateIValue(i));
}
ZelmarValue* ZelmarCreateFValue(float f) {
  StartIfStopped();
  return Owned(CreateFValue(f));
}
ZelmarValue* ZelmarCreateQValue(int64_t q) {
  StartIfStopped();
  return Owned(CreateQValue(q));
}
ZelmarValue* ZelmarCreateDValue(double d) {
  StartIfStopped();
  return Owned(CreateDValue(d));
}
ZelmarValue* ZelmarCreateBValue(int32_t b) {
  StartIfStopped();
  return Owned(CreateBValue(b));
}
ZelmarValue* ZelmarCreateSValue(const char* text) {
  StartIfStopped();
  return Owned(CreateSValue(In(text)));
}
// The null and the 0 bring in no elements; the host adds them afterwards with ZelmarAppendItem or
// ZelmarPrependItem.
ZelmarValue* ZelmarCreateQueueValue(void) {
  StartIfStopped();
  return Owned(CreateQueueValue(nullptr, 0));
}
ZelmarValue* ZelmarCreatePValue(ZelmarObject* object) {
  StartIfStopped();
  return Owned(CreatePValue(O(object)));
}
// A reference to no value is no value.
ZelmarValue* ZelmarCreateReferenceValue(ZelmarValue* value) {
  StartIfStopped();
  // The null test stands before Owned, so nothing is made or recorded as the host's for a null
  // handle.
  return value ? Owned(CreateReferenceValue(V(value))) : nullptr;
}

// The Push exports return a temporary through H alone, without HostOwns, so it is not recorded as
// the host's to free or to give to a queue. A later run at the top level frees it, as does
// ZelmarReleaseTemporaries; a host that needs the value longer makes it with the matching Create
// export.
ZelmarValue* ZelmarPushIValue(int32_t i) {
  StartIfStopped();
  return H(PushIValue(i));
}
ZelmarValue* ZelmarPushFValue(float f) {
  StartIfStopped();
  return H(PushFValue(f));
}
ZelmarValue* ZelmarPushQValue(int64_t q) {
  StartIfStopped();
  return H(PushQValue(q));
}
ZelmarValue* ZelmarPushDValue(double d) {
  StartIfStopped();
  return H(PushDValue(d));
}
ZelmarValue* ZelmarPushBValue(int32_t b) {
  StartIfStopped();
  return H(PushBValue(b));
}
ZelmarValue* ZelmarPushSValue(const char* text) {
  StartIfStopped();
  return H(PushSValue(In(text)));
}
ZelmarValue* ZelmarPushQueueValue(void) {
  StartIfStopped();
  return H(PushQueueValue(nullptr, 0));
}
ZelmarValue* ZelmarPushPValue(ZelmarObject* object) {
  StartIfStopped();
  return H(PushPValue(O(object)));
}
ZelmarValue* ZelmarPushReferenceValue(ZelmarValue* value) {
  StartIfStopped();
  return value ? H(PushReferenceValue(V(value))) : nullptr;
}
}
