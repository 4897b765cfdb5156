// exports_items.cpp - walking and changing the items of a queue value.
#include "api/exports.h"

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
  List* items = ItemsOf(queue);
  return items ? items->count : 0;
}

ZelmarItem* ZelmarFirstItem(ZelmarValue* queue) {
  List* items = ItemsOf(queue);
  return items ? H(items->first) : nullptr;
}

ZelmarItem* ZelmarLastItem(ZelmarValue* queue) {
  List* items = ItemsOf(queue);
  return items ? H(items->last) : nullptr;
}

ZelmarItem* ZelmarNextItem(ZelmarItem* item) { return item ? H(I(item)->next) : nullptr; }
ZelmarItem* ZelmarPreviousItem(ZelmarItem* item) { return item ? H(I(item)->prev) : nullptr; }
ZelmarValue* ZelmarItemValue(ZelmarItem* item) {
  return item ? H(static_cast<Value*>(I(item)->data)) : nullptr;
}

int32_t ZelmarClearQueue(ZelmarValue* queue) {
  if (List* items = ItemsOf(queue)) ClearList(items, ReleaseValue);
  return 0;
}

}

// The item list of a queue that can take one more element, or null: a null
// element would make the list allocate an empty record in its place, and a
// queue that holds as many items as a queue may raises the too-large error
// (the element then stays the host's).
static List* RoomFor(ZelmarValue* queue, ZelmarValue* element) {
  List* items = ItemsOf(queue);
  if (!items || !element) return nullptr;
  if (items->count < kMaxItems) return items;
  RaiseTooLarge();
  return nullptr;
}

extern "C" {

int32_t ZelmarAppendItem(ZelmarValue* queue, ZelmarValue* element) {
  if (List* items = RoomFor(queue, element)) AppendItem(items, V(element));
  return 0;
}

int32_t ZelmarPrependItem(ZelmarValue* queue, ZelmarValue* element) {
  if (List* items = RoomFor(queue, element)) PrependItem(items, V(element));
  return 0;
}

int32_t ZelmarDeleteItem(ZelmarValue* queue, ZelmarItem* item) {
  List* items = ItemsOf(queue);
  if (items && item) RemoveItem(items, I(item), ReleaseValue);
  return 0;
}

}
