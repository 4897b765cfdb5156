// list.cpp - items and lists.
#include "core/list.h"

#include <algorithm>
#include <cstring>

#include "core/fast_paths.h"
#include "core/value.h"
#include "platform/heap.h"
#include "platform/random.h"

namespace zelmar {

int ReleasePlain(void*) { return 1; }
int CopyBytes(const void*, void*) { return 1; }

// Only the element size is set here; the other fields rely on NewRecord handing out zeroed memory.
List* NewList(int32_t elementSize) {
  List* list = NewRecord<List>();
  list->elementSize = elementSize;
  return list;
}

static void* NewElement(const List* list) { return HeapAlloc(static_cast<std::size_t>(list->elementSize)); }

// Releases one item's data by the mode; returns what a release routine said.
static int ReleaseData(const List* list, void* data, ReleaseRoutine mode) {
  // Having nothing to release counts as success, so a clear goes on past such items.
  if (!mode || !data) return 1;
  if (mode == ReleasePlain) {
    // The block is freed by the list's element size, so data given to the list from outside must
    // have been allocated with that same size.
    HeapFree(data, static_cast<std::size_t>(list->elementSize));
    return 1;
  }
  return mode(data);
}

Item* AppendItem(List* list, void* data) {
  Item* item = NewRecord<Item>();
  item->data = data ? data : NewElement(list);
  item->prev = list->last;
  if (list->last)
    list->last->next = item;
  else
    list->first = item;
  list->last = item;
  list->count++;
  return item;
}

Item* PrependItem(List* list, void* data) {
  Item* item = NewRecord<Item>();
  item->data = data ? data : NewElement(list);
  item->next = list->first;
  if (list->first)
    list->first->prev = item;
  else
    list->last = item;
  list->first = item;
  list->count++;
  ForgetCursor(list);
  return item;
}

// The list holds the caller's pointer, not a copy of the value.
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

void FreeOrphanedList(List* list) {
  list->busy = 0;
  FreeList(list, ReleaseValue);
}

// The index block: its capacity in the first slot, then the items.
constexpr std::size_t kIndexSlot = sizeof(Item*);  // NOLINT(bugprone-sizeof-expression): slots hold pointers

void DropIndex(List* list) {
  if (!list->index) return;
  Item** block = list->index - 1;
  HeapFree(block, (reinterpret_cast<std::size_t>(block[0]) + 1) * kIndexSlot);
  list->index = nullptr;
  list->indexed = 0;
}

static std::size_t IndexCapacity(const List* list) {
  return list->index ? reinterpret_cast<std::size_t>(list->index[-1]) : 0;
}

// Makes room in the index for `needed` items, keeping what it holds.
static void GrowIndex(List* list, std::size_t needed) {
  std::size_t capacity = IndexCapacity(list);
  if (needed <= capacity) return;
  // The first block fits the whole list: reads reach the rest soon, and a
  // long list would otherwise be copied at every doubling and end in a block
  // up to twice its size. Appending doubles from there.
  std::size_t grown = capacity ? 2 * capacity : std::max<std::size_t>(64, static_cast<std::size_t>(list->count));
  while (grown < needed) grown *= 2;
  auto** block = static_cast<Item**>(HeapAlloc((grown + 1) * kIndexSlot));
  block[0] = reinterpret_cast<Item*>(grown);  // NOLINT(performance-no-int-to-ptr): the capacity slot
  if (list->indexed) std::memcpy(block + 1, list->index, static_cast<std::size_t>(list->indexed) * kIndexSlot);
  int32_t indexed = list->indexed;
  DropIndex(list);
  list->index = block + 1;
  list->indexed = indexed;
}

// Walks to the index-th item from the nearer end: for short lists.
static Item* Walk(const List* list, int32_t index) {
  if (list->count - 1 - index < index) {
    Item* item = list->last;
    for (int32_t at = list->count - 1; at > index; --at) item = item->prev;
    return item;
  }
  Item* item = list->first;
  for (int32_t at = 0; at < index; ++at) item = item->next;
  return item;
}

// Extends the index up to and including position `index`, from the last
// item it holds. The index is a reading aid, not part of the list's value.
static Item* IndexTo(const List* list, int32_t index) {
  auto* mutableList = const_cast<List*>(list);
  GrowIndex(mutableList, static_cast<std::size_t>(index) + 1);
  int32_t at = list->indexed;
  Item* item = at ? list->index[at - 1]->next : list->first;
  for (; at <= index; ++at, item = item->next) list->index[at] = item;
  mutableList->indexed = at;
  return list->index[index];
}

Item* ItemAt(const List* list, int32_t index) {
  if (index < 0 || index >= list->count) return nullptr;
  if (index < list->indexed) return list->index[index];
  if (!kFastPaths || list->count < kIndexFrom) return Walk(list, index);
  return IndexTo(list, index);
}

Item* RandomItem(const List* list) {
  if (list->count <= 0) return nullptr;
  return ItemAt(list, static_cast<int32_t>(RandomBelow(static_cast<uint32_t>(list->count))));
}

// Taking the last item moves no other: the index keeps the rest. Any other
// item taken drops it.
[[gnu::noinline]] static void IndexAfterUnlink(List* list, const Item* item) {
  if (item == list->last && list->count > 1) {
    if (list->indexed >= list->count) list->indexed = list->count - 1;
  } else {
    DropIndex(list);
  }
}

static void Unlink(List* list, Item* item) {
  if (list->index) [[unlikely]]
    IndexAfterUnlink(list, item);
  if (item->prev)
    item->prev->next = item->next;
  else
    list->first = item->next;
  if (item->next)
    item->next->prev = item->prev;
  else
    list->last = item->prev;
  list->count--;
}

// The item is unlinked before its data is released, so a release routine that reads the list finds
// it consistent. The routine's result is ignored here.
void RemoveItem(List* list, Item* item, ReleaseRoutine mode) {
  Unlink(list, item);
  ReleaseData(list, item->data, mode);
  FreeRecord(item);
}

// Returns the new first item, so null means the list is empty now, whether or not something was
// removed.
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
  if (list->first)
    list->first->prev = end;
  else
    list->last = end;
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
      if (destination->first)
        destination->first->prev = item;
      else
        destination->last = item;
      destination->first = item;
    } else {
      item->prev = after;
      item->next = after->next;
      if (after->next)
        after->next->prev = item;
      else
        destination->last = item;
      after->next = item;
    }
    after = item;
    destination->count++;
    if (!mode) {
      item->data = from->data;
    } else if (mode == CopyBytes) {
      item->data = NewElement(destination);
      std::size_t n = static_cast<std::size_t>(
          source->elementSize < destination->elementSize ? source->elementSize : destination->elementSize);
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

// The data passes to the caller unreleased; only the item record is freed.
void* PopItem(List* list) {
  Item* item = list->last;
  if (!item) return nullptr;
  void* data = item->data;
  Unlink(list, item);
  FreeRecord(item);
  return data;
}

// Returns 1 so that ClearList carries on to the next item.
int ReleaseValue(void* data) {
  FreeValue(static_cast<Value*>(data));
  return 1;
}

}  // namespace zelmar
