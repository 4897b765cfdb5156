// special.h - the 36 special-method names and their slot numbers.
#pragma once
#include <string_view>

#include "core/name.h"

namespace zelmar {

enum Slot : int {
  SlotNew = 0,
  SlotDef,
  SlotDel,
  SlotTrue,
  SlotSet,
  SlotFSet,
  SlotAdd,
  SlotFAdd,
  SlotSub,
  SlotNeg,
  SlotFSub,
  SlotMul,
  SlotFMul,
  SlotDiv,
  SlotFDiv,
  SlotPow,
  SlotFPow,
  SlotAddIn,
  SlotFAddIn,
  SlotSubIn,
  SlotFSubIn,
  SlotMulIn,
  SlotFMulIn,
  SlotDivIn,
  SlotFDivIn,
  SlotEq,
  SlotLe,
  SlotFLe,
  SlotGr,
  SlotFGr,
  SlotInc,
  SlotDec,
  SlotForm,
  SlotArgs,
  SlotFileRead,
  SlotFileWrite
};

// The name of slot n ("_new" ... "_fileWrite").
std::string_view SpecialName(int slot);
// The slot whose name equals `name` exactly, or -1.
int SpecialIndex(std::string_view name);
// The same for an interned name, without comparing text.
int SpecialIndexOf(const Name* name);

}  // namespace zelmar
