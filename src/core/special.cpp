// special.cpp - the special-method name table.
#include "core/special.h"

#include "core/object.h"

namespace zelmar {

namespace {

// Maps special-method names to slot numbers and back by position in one table, so its order must
// stay that of the Slot enum: "_add!" at index 17 is SlotAddIn.
constexpr std::string_view kNames[kSlotCount] = {
    "_new",   "_def",  "_del",   "_true?", "_set",   "_fSet", "_add",   "_fAdd",     "_sub",
    "_neg",   "_fSub", "_mul",   "_fMul",  "_div",   "_fDiv", "_pow",   "_fPow",     "_add!",
    "_fAdd!", "_sub!", "_fSub!", "_mul!",  "_fMul!", "_div!", "_fDiv!", "_eq",       "_le",
    "_fLe",   "_gr",   "_fGr",   "_inc",   "_dec",   "_form", "_args",  "_fileRead", "_fileWrite"};

}  // namespace

// Not range-checked: `slot` must be 0 to kSlotCount - 1.
std::string_view SpecialName(int slot) { return kNames[slot]; }

int SpecialIndex(std::string_view name) {
  if (name.size() < 3 || name[0] != '_') return -1;  // "_eq" is the shortest
  for (int i = 0; i < kSlotCount; ++i)
    if (kNames[i] == name) return i;
  return -1;
}

// Reads the number kept in the name's record, so `name` must not be null.
int SpecialIndexOf(const Name* name) { return name->special; }

}  // namespace zelmar
