// exports_running.cpp - this, its data and its table, for the running native routine.
#include "api/exports.h"
#include "core/context.h"

using namespace zelmar;

extern "C" {

ZelmarValue* ZelmarThis(void) {
  StartIfStopped();
  return H(Current->thisValue);
}

void* ZelmarMemory(void) {
  StartIfStopped();
  Value* self = Current->thisValue;
  return self ? self->data : nullptr;
}

void* ZelmarTable(void) {
  StartIfStopped();
  Value* self = Current->thisValue;
  Object* memory = self ? NamedObject(self) : nullptr;
  return memory ? VirtualTableAddress(memory) : nullptr;
}
}
