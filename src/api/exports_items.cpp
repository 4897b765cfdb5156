// exports_items.cpp - walking and changing the items of a queue value.
#include <string>

#include "api/exports.h"
#include "api/host_checks.h"
#include "core/call.h"
#include "core/error.h"

using namespace zelmar;

// The item list of a queue value; null for a value of any other class, so
// that a block's token list or a number's data block is never taken for one.
static List* ItemsOf(ZelmarValue* queue) {
  Value* v = V(queue);
  if (!v) return nullptr;
  return v->cls == Classes.queue ? static_cast<List*>(v->data) : nullptr;
}

extern "C" {

int32_t ZelmarItemCount(ZelmarValue* queue) {
  StartIfStopped();
  List* items = ItemsOf(queue);
  return items ? items->count : 0;
}

ZelmarItem* ZelmarFirstItem(ZelmarValue* queue) {
  StartIfStopped();
  List* items = ItemsOf(queue);
  return items ? H(items->first) : nullptr;
}

ZelmarItem* ZelmarLastItem(ZelmarValue* queue) {
  StartIfStopped();
  List* items = ItemsOf(queue);
  return items ? H(items->last) : nullptr;
}

ZelmarItem* ZelmarNextItem(ZelmarItem* item) {
  StartIfStopped();
  return item ? H(I(item)->next) : nullptr;
}
ZelmarItem* ZelmarPreviousItem(ZelmarItem* item) {
  StartIfStopped();
  return item ? H(I(item)->prev) : nullptr;
}
ZelmarValue* ZelmarItemValue(ZelmarItem* item) {
  StartIfStopped();
  return item ? H(static_cast<Value*>(I(item)->data)) : nullptr;
}

// A queue that only shares its list (a queue literal's, an argument queue
// seen as a queue) does not own the values: freeing them is refused, as the
// queue methods refuse it.
static bool BorrowedItems(ZelmarValue* queue) {
  if (!BorrowsData(V(queue))) return false;
  RaiseError(IsArgumentQueue(static_cast<const List*>(V(queue)->data)) ? "Values of an argument queue can't be freed!"
                                                                       : "Values of a queue literal can't be freed!");
  return true;
}

// A queue that a walk is going through keeps its items until the walk ends.
static bool RefusesChange(const List* items) {
  if (!items->busy) return false;
  RaiseError("The queue is in use and can not be changed.");
  return true;
}

int32_t ZelmarClearQueue(ZelmarValue* queue) {
  StartIfStopped();
  if (List* items = ItemsOf(queue); items && !RefusesChange(items) && !BorrowedItems(queue))
    ClearList(items, ReleaseValue);
  return 0;
}
}

// The item list of a queue that can take one more element, or null: a null
// queue or element is passed over as every writer does, a value that is no
// queue is refused with an error, a null element would make the list
// allocate an empty record in its place, and a
// queue that holds as many items as a queue may raises the too-large error
// (the element then stays the host's). The element must be the host's to
// give, and must not hold the queue: the queue would own itself.
static List* RoomFor(ZelmarValue* queue, ZelmarValue* element) {
  if (!queue || !element) return nullptr;
  List* items = ItemsOf(queue);
  if (!items) {
    RaiseError(std::string(kNotAQueue));
    return nullptr;
  }
  // Ownership first: a handle that is not the host's own may be stale, and
  // is not read.
  if (!HostStillOwns(V(element)) || WouldHoldItself(V(queue), V(element))) return nullptr;
  if (items->count >= kMaxItems) {
    RaiseTooLarge();
    return nullptr;
  }
  return TakeFromHost(V(element)) ? items : nullptr;
}

// Whether the item is one of the list's: walked towards both ends at once,
// so an item near either end of a long queue is found at once.
static bool BelongsTo(const List* list, const Item* item) {
  for (const Item *back = item, *ahead = item;; back = back->prev, ahead = ahead->next) {
    if (!back->prev) return back == list->first;
    if (!ahead->next) return ahead == list->last;
  }
}

extern "C" {

int32_t ZelmarAppendItem(ZelmarValue* queue, ZelmarValue* element) {
  StartIfStopped();
  if (List* items = RoomFor(queue, element)) AppendItem(items, V(element));
  return 0;
}

int32_t ZelmarPrependItem(ZelmarValue* queue, ZelmarValue* element) {
  StartIfStopped();
  if (List* items = RoomFor(queue, element)) PrependItem(items, V(element));
  return 0;
}

// Removing an item of another list would unlink it from that one and leave
// this one's ends pointing at it; refused with an error.
int32_t ZelmarDeleteItem(ZelmarValue* queue, ZelmarItem* item) {
  StartIfStopped();
  List* items = ItemsOf(queue);
  if (!items || !item || RefusesChange(items) || BorrowedItems(queue)) return 0;
  if (!BelongsTo(items, I(item))) {
    RaiseError("The host gave an item that is not the queue's.");
    return 0;
  }
  RemoveItem(items, I(item), ReleaseValue);
  return 0;
}
}
