// exports_conversions.cpp - any value as a native number, flag, text or object,
// and operators applied by the host.
#include "api/exports.h"
#include "api/host_checks.h"
#include "api/host_runs.h"
#include "core/conversions.h"
#include "core/error.h"
#include "eval/operators.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarValueI(ZelmarValue* value) {
  StartIfStopped();
  return ValueI(V(value));
}
float ZelmarValueF(ZelmarValue* value) {
  StartIfStopped();
  return ValueF(V(value));
}
int64_t ZelmarValueQ(ZelmarValue* value) {
  StartIfStopped();
  return ValueQ(V(value));
}
double ZelmarValueD(ZelmarValue* value) {
  StartIfStopped();
  return ValueD(V(value));
}
int32_t ZelmarValueB(ZelmarValue* value) {
  StartIfStopped();
  return ValueB(V(value));
}
const char* ZelmarValueS_(ZelmarValue* value) {
  StartIfStopped();
  return SetResultText(ValueS(V(value)));
}
ZelmarObject* ZelmarValueP(ZelmarValue* value) {
  StartIfStopped();
  return H(ValueP(V(value)));
}

// The operator may be the host's own method calling back in: it nests under the guard.
ZelmarValue* ZelmarOperateValue(int32_t op, ZelmarValue* left, ZelmarValue* right) {
  StartIfStopped();
  if (HostNestingTooDeep()) return nullptr;
  return H(AsHostRun([&] { return OperateValue(op, V(left), V(right)); }));
}
}
