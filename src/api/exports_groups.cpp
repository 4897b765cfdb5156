// exports_groups.cpp - groups, their children and host class tables.
#include <cstddef>

#include "api/exports.h"
#include "api/host_checks.h"
#include "core/special.h"

namespace zelmar {

// Slot 5 onwards, then the extra bytes, is the part of the table a host uses.
void* VirtualTableAddress(Object* group) {
  if (!group || !group->isGroup()) return nullptr;
  return &group->group()->slots[SlotFSet];
}

}  // namespace zelmar

using namespace zelmar;

static_assert(offsetof(GroupPayload, extra) - offsetof(GroupPayload, slots[SlotFSet]) == ZELMAR_TABLE_EXTRA_OFFSET,
              "the host finds the extra bytes right after the last slot");

// The children of a group; null for a null handle or any other kind of object.
static List* ChildrenOf(ZelmarObject* group) {
  Object* o = O(group);
  return o && o->isGroup() ? o->group()->children : nullptr;
}

extern "C" {

ZelmarObject* ZelmarCreateGroup(const char* name, ZelmarObject* parent) {
  StartIfStopped();
  if (!ParentIsGroup(O(parent))) return nullptr;
  return H(CreateGroup(In(name), O(parent)));
}

int32_t ZelmarChildCount(ZelmarObject* group) {
  StartIfStopped();
  List* children = ChildrenOf(group);
  return children ? children->count : 0;
}

ZelmarObject* ZelmarFirstChild(ZelmarObject* group) {
  StartIfStopped();
  List* children = ChildrenOf(group);
  Item* first = children ? children->first : nullptr;
  return first ? H(static_cast<Object*>(first->data)) : nullptr;
}

ZelmarObject* ZelmarLastChild(ZelmarObject* group) {
  StartIfStopped();
  List* children = ChildrenOf(group);
  Item* last = children ? children->last : nullptr;
  return last ? H(static_cast<Object*>(last->data)) : nullptr;
}

ZelmarObject* ZelmarCreateVirtualTable(int32_t n) {
  StartIfStopped();
  return H(CreateVirtualTable(n));
}

void* ZelmarGetVirtualTable(ZelmarObject* group) {
  StartIfStopped();
  return VirtualTableAddress(O(group));
}
}
