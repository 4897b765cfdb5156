// list.cpp - items and lists.
#include "core/list.h"

#include <cstring>

#include "core/value.h"
#include "platform/heap.h"
#include "platform/random.h"

namespace zelmar {

int ReleasePlain(void*) { return 1; }
int CopyBytes(const void*, void*) { return 1; }

List* NewList(int32_t elementSize) {
  List* list = NewRecord<List>();
  list->elementSize = elementSize;
  return list;
}

static void* NewElement(const List* list) { return HeapAlloc(static_cast<std::size_t>(list->elementSize)); }

// Releases one item's data by the mode; returns what a release routine said.
static int ReleaseData(const List* list, void* data, ReleaseRoutine mode) {
  if (!mode || !data) return 1;
  if (mode == ReleasePlain) {
    HeapFree(data, static_cast<std::size_t>(list->elementSize));
    return 1;
  }
  return mode(data);
}

Item* AppendItem(List* list, void* data) {
  Item* item = NewRecord<Item>();
  item->data = data ? data : NewElement(list);
  item->prev = list->last;
  if (list->last) list->last->next = item; else list->first = item;
  list->last = item;
  list->count++;
  return item;
}

Item* PrependItem(List* list, void* data) {
  Item* item = NewRecord<Item>();
  item->data = data ? data : NewElement(list);
  item->next = list->first;
  if (list->first) list->first->prev = item; else list->last = item;
  list->first = item;
  list->count++;
  ForgetCursor(list);
  return item;
}

List* ListOf1(Value* a) {
  List* list = NewList(sizeof(Value));
  AppendItem(list, a);
  return list;
}

List* ListOf2(Value* a, Value* b) {
  List* list = ListOf1(a);
  AppendItem(list, b);
  return list;
}

// Walks to the index-th item from the nearest of the two ends and the cursor,
// and leaves the cursor there.
static Item* WalkTo(const List* list, int32_t index) {
  if (index < 0 || index >= list->count) return nullptr;
  Item* item = list->first;
  int32_t at = 0;
  int32_t distance = index;
  if (list->count - 1 - index < distance) {
    item = list->last;
    at = list->count - 1;
    distance = at - index;
  }
  if (list->cursor) {
    int32_t fromCursor = index > list->cursorIndex ? index - list->cursorIndex : list->cursorIndex - index;
    if (fromCursor < distance) {
      item = list->cursor;
      at = list->cursorIndex;
    }
  }
  for (; at < index && item; ++at) item = item->next;
  for (; at > index && item; --at) item = item->prev;
  // The cursor is a reading aid, not part of the list's value.
  auto* mutableList = const_cast<List*>(list);
  mutableList->cursor = item;
  mutableList->cursorIndex = index;
  return item;
}

Item* ItemAt(const List* list, int32_t index) { return WalkTo(list, index); }

Item* RandomItem(const List* list) {
  if (list->count <= 0) return nullptr;
  return WalkTo(list, static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(list->count))));
}

static void Unlink(List* list, Item* item) {
  ForgetCursor(list);
  if (item->prev) item->prev->next = item->next; else list->first = item->next;
  if (item->next) item->next->prev = item->prev; else list->last = item->prev;
  list->count--;
}

void RemoveItem(List* list, Item* item, ReleaseRoutine mode) {
  Unlink(list, item);
  ReleaseData(list, item->data, mode);
  FreeRecord(item);
}

Item* RemoveFirst(List* list, ReleaseRoutine mode) {
  if (!list->first) return nullptr;
  RemoveItem(list, list->first, mode);
  return list->first;
}

Item* RemoveLast(List* list, ReleaseRoutine mode) {
  if (!list->last) return nullptr;
  RemoveItem(list, list->last, mode);
  return list->last;
}

// Puts the chain that starts at `chain` (a run of items taken off the list)
// back in front of the list's items.
static void Relink(List* list, Item* chain) {
  if (!chain) return;
  chain->prev = nullptr;
  Item* end = chain;
  int32_t n = 1;
  for (; end->next; end = end->next) ++n;
  end->next = list->first;
  if (list->first) list->first->prev = end; else list->last = end;
  list->first = chain;
  list->count += n;
  ForgetCursor(list);
}

// The items are taken off the list before any is released: a release that
// runs code (an item's _del) sees an empty list, and what it adds stays.
// A stopped release leaves the items not yet released linked again.
int ClearList(List* list, ReleaseRoutine mode) {
  Item* item = list->first;
  list->first = list->last = nullptr;
  list->count = 0;
  ForgetCursor(list);
  while (item) {
    Item* next = item->next;
    if (!ReleaseData(list, item->data, mode)) {
      FreeRecord(item);
      Relink(list, next);
      return 0;
    }
    FreeRecord(item);
    item = next;
  }
  return 1;
}

void FreeList(List* list, ReleaseRoutine mode) {
  if (!list) return;
  ClearList(list, mode);
  // A stopped clear leaves items linked: they go without their data.
  while (Item* item = list->first) {
    list->first = item->next;
    FreeRecord(item);
  }
  FreeRecord(list);
}

List* CopyList(const List* source, List* destination, Item* after, CopyRoutine mode) {
  ForgetCursor(destination);
  for (Item* from = source->first; from; from = from->next) {
    Item* item = NewRecord<Item>();
    if (!after) {
      item->next = destination->first;
      if (destination->first) destination->first->prev = item; else destination->last = item;
      destination->first = item;
    } else {
      item->prev = after;
      item->next = after->next;
      if (after->next) after->next->prev = item; else destination->last = item;
      after->next = item;
    }
    after = item;
    destination->count++;
    if (!mode) {
      item->data = from->data;
    } else if (mode == CopyBytes) {
      item->data = NewElement(destination);
      std::size_t n = static_cast<std::size_t>(source->elementSize < destination->elementSize
                                                   ? source->elementSize : destination->elementSize);
      std::memcpy(item->data, from->data, n);
    } else {
      item->data = NewElement(destination);
      if (!mode(from->data, item->data)) return nullptr;
    }
  }
  return destination;
}

// Stack use keeps the list doubly linked too; only the end is touched.
void PushItem(List* list, void* data) { AppendItem(list, data); }

void* PopItem(List* list) {
  Item* item = list->last;
  if (!item) return nullptr;
  void* data = item->data;
  Unlink(list, item);
  FreeRecord(item);
  return data;
}

int ReleaseValue(void* data) {
  FreeValue(static_cast<Value*>(data));
  return 1;
}

}  // namespace zelmar
