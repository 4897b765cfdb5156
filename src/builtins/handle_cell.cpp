// handle_cell.cpp - making, filling and freeing the handle cells of file streams and programs.
#include "builtins/handle_cell.h"

#include "platform/heap.h"

namespace zelmar {

void ReleaseHandle(Value* self, HandleRelease release) {
  if (!self->data) return;
  // Handle 0 means that nothing is open. The cell stays and is zeroed, so a second call releases
  // nothing.
  if (int32_t handle = CellHandle(self)) release(handle);
  *static_cast<int32_t*>(self->data) = 0;
}

void StoreHandle(Value* self, int32_t handle, HandleRelease release) {
  if (!self->data) {
    self->data = HeapAlloc(sizeof(int32_t));
    self->scope &= ~ScopeReference;
  }
  // The old handle is released before it is overwritten and lost.
  ReleaseHandle(self, release);
  *static_cast<int32_t*>(self->data) = handle;
}

void FreeHandleCell(Value* self, HandleRelease release) {
  // A shared cell, and the handle in it, are left to their owner.
  if (self->data && !(self->scope & ScopeReference)) {
    ReleaseHandle(self, release);
    HeapFree(self->data, sizeof(int32_t));
  }
  self->data = nullptr;
}

void NewHandleCell(Value* self, HandleRelease release) {
  // Any owned cell goes first, its handle released with it.
  FreeHandleCell(self, release);
  self->data = HeapAlloc(sizeof(int32_t));
  self->scope = ScopeBuiltin;
}

}  // namespace zelmar
