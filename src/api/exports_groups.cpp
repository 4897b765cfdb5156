// exports_groups.cpp - groups, their children and host class tables.
#include "api/exports.h"

#include <cstddef>

#include "core/special.h"

namespace zelmar {

// Slot 5 onwards, then the extra bytes, is the part of the table a host uses.
void* VirtualTableAddress(Object* group) {
  if (!group->isGroup()) return nullptr;
  return &group->group()->slots[SlotFSet];
}

}  // namespace zelmar

using namespace zelmar;

static_assert(offsetof(GroupPayload, extra) - offsetof(GroupPayload, slots[SlotFSet]) ==
                  ZELMAR_TABLE_EXTRA_OFFSET,
              "the host finds the extra bytes right after the last slot");

extern "C" {

ZelmarObject* ZelmarCreateGroup(const char* name, ZelmarObject* parent) {
  return H(CreateGroup(In(name), O(parent)));
}

int32_t ZelmarChildCount(ZelmarObject* group) { return O(group)->group()->children->count; }

ZelmarObject* ZelmarFirstChild(ZelmarObject* group) {
  Item* first = O(group)->group()->children->first;
  return first ? H(static_cast<Object*>(first->data)) : nullptr;
}

ZelmarObject* ZelmarLastChild(ZelmarObject* group) {
  Item* last = O(group)->group()->children->last;
  return last ? H(static_cast<Object*>(last->data)) : nullptr;
}

ZelmarObject* ZelmarCreateVirtualTable(int32_t n) { return H(CreateVirtualTable(n)); }

void* ZelmarGetVirtualTable(ZelmarObject* group) { return VirtualTableAddress(O(group)); }

}
