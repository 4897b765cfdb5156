// exports_roots.cpp - the standing roots and the builtin class groups.
#include "api/exports.h"

using namespace zelmar;

extern "C" {

ZelmarObject* ZelmarMainObject(void) {
  StartIfStopped();
  // Root is read only after StartIfStopped, since a shutdown frees what the library made. For the
  // same reason a handle fetched before a shutdown must be fetched again.
  return H(Root.main);
}
ZelmarObject* ZelmarPreprozessorObject(void) {
  StartIfStopped();
  return H(Root.pre);
}
ZelmarObject* ZelmarStandardLibrary(void) {
  StartIfStopped();
  return H(Root.std);
}

// ZelmarValueClass hands out a value's cls through the same H, so a host can tell the kind of a
// value by comparing that handle with the ones from these class exports.
ZelmarObject* ZelmarIntegerClass(void) {
  StartIfStopped();
  return H(Classes.integer);
}
ZelmarObject* ZelmarFloatClass(void) {
  StartIfStopped();
  return H(Classes.floating);
}
ZelmarObject* ZelmarQuadClass(void) {
  StartIfStopped();
  return H(Classes.quad);
}
ZelmarObject* ZelmarDoubleClass(void) {
  StartIfStopped();
  return H(Classes.doubleClass);
}
ZelmarObject* ZelmarBoolClass(void) {
  StartIfStopped();
  return H(Classes.boolean);
}
ZelmarObject* ZelmarStringClass(void) {
  StartIfStopped();
  return H(Classes.string);
}
ZelmarObject* ZelmarPointerClass(void) {
  StartIfStopped();
  return H(Classes.pointer);
}
ZelmarObject* ZelmarObjectClass(void) {
  StartIfStopped();
  return H(Classes.object);
}
}
