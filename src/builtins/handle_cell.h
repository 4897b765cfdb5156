// handle_cell.h - the data of a value that owns an outside resource: a cell holding its handle.
#pragma once
#include <cstdint>

#include "core/value.h"

namespace zelmar {

// A fileStream's open file or a program's started process is held in a
// 4-byte cell, the value's data; 0 means none. `Release` lets go of a handle
// (closes the file, ends the program); it is given 0 never.
using HandleRelease = void (*)(int32_t handle);

// The handle the value holds, 0 for none (or no cell).
inline int32_t CellHandle(const Value* self) { return self->data ? *static_cast<int32_t*>(self->data) : 0; }
// Stores a new handle in the cell (made when the value has none), releasing
// the one it held: a replaced handle would otherwise be kept for as long as
// the process runs.
void StoreHandle(Value* self, int32_t handle, HandleRelease release);
// Releases the handle and leaves 0 in the cell.
void ReleaseHandle(Value* self, HandleRelease release);
// Releases the handle and gives the cell back; a reference's cell belongs to
// the value it shares and is only forgotten.
void FreeHandleCell(Value* self, HandleRelease release);
// What _new does: a fresh zero-filled cell, the value marked ScopeBuiltin.
void NewHandleCell(Value* self, HandleRelease release);

}  // namespace zelmar
