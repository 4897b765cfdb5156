// list.h - the one doubly linked list: group children, queues, token lists,
// argument queues and work stacks.
#pragma once
#include <cstdint>

namespace zelmar {

struct Object;
struct Value;

struct Item {
  Item* next;
  Item* prev;
  void* data;  // the element record (an object, a value, a token, ...)
};

// The most items a queue is given: more would exhaust memory long before
// `count` runs out.
constexpr int32_t kMaxItems = int32_t{1} << 25;

struct List {
  int32_t elementSize;  // size of the records the list allocates itself
  int32_t count;
  Item* first;
  Item* last;
  // The items by position, beside the links: index[i] is the i-th item for
  // every i below `indexed`, so reading an item by its position costs one
  // load however long the list is. Made on the first read by position of a
  // list of kIndexFrom items or more and grown as reads reach further;
  // appending and taking the last item keep it, any other change that could
  // move an item to another position drops it (ForgetCursor), and the next
  // read makes it again. index[-1] holds the block's capacity.
  Item** index;
  int32_t indexed;
  // How many native walks hold items of the list while they run code that
  // may reach it (an item class's _eq, _set or _del): while it is not 0 the
  // queue methods refuse to take items out, and a freed queue keeps its items
  // until the walk is over. It fills the record's padding: the size stays.
  int32_t busy;
};

// Set in List::busy beside the count of walks when the queue that owned the
// list let go of it while walks went on: the last walk frees it then.
constexpr int32_t kListOrphaned = int32_t{1} << 30;
// Frees a list (and its items) that its queue left to the walks.
void FreeOrphanedList(List* list);
// Ends one walk over a list (see List::busy).
inline void EndListWalk(List* list) {
  if (--list->busy == kListOrphaned) FreeOrphanedList(list);
}

// Marks a list busy for as long as it lives (see List::busy).
class ListWalk {
 public:
  explicit ListWalk(List* list) : list_(list) {
    if (list_) ++list_->busy;
  }
  ~ListWalk() {
    if (list_) EndListWalk(list_);
  }
  ListWalk(const ListWalk&) = delete;
  ListWalk& operator=(const ListWalk&) = delete;

 private:
  List* list_;
};

// Lists shorter than this are walked: an index would cost more than it saves.
constexpr int32_t kIndexFrom = 16;

// Frees a list's index (ForgetCursor's slow part).
void DropIndex(List* list);
// Forgets what a list knows of its items' positions: for code that relinks
// items itself.
inline void ForgetCursor(List* list) {
  if (list->index) DropIndex(list);
}

// What happens to item data when items are dropped: nullptr leaves it alone,
// ReleasePlain frees it as a plain block of the list's element size, any other
// routine is called with the data and returns non-zero to go on.
using ReleaseRoutine = int (*)(void* data);
int ReleasePlain(void* data);  // marker; never called directly

// How item data is copied: nullptr shares the pointer, CopyBytes allocates a
// record of the destination's element size and copies the source's bytes, any
// other routine is called with (source data, new zero-filled record).
using CopyRoutine = int (*)(const void* source, void* record);
int CopyBytes(const void* source, void* record);  // marker; never called directly

List* NewList(int32_t elementSize);
Item* AppendItem(List* list, void* data);
Item* PrependItem(List* list, void* data);
List* ListOf1(Value* a);
List* ListOf2(Value* a, Value* b);
Item* ItemAt(const List* list, int32_t index);
Item* RandomItem(const List* list);
Item* RemoveFirst(List* list, ReleaseRoutine mode);
Item* RemoveLast(List* list, ReleaseRoutine mode);
void RemoveItem(List* list, Item* item, ReleaseRoutine mode);
int ClearList(List* list, ReleaseRoutine mode);
void FreeList(List* list, ReleaseRoutine mode);
List* CopyList(const List* source, List* destination, Item* after, CopyRoutine mode);
void PushItem(List* list, void* data);
void* PopItem(List* list);

// Release routine for lists of values: FreeValue on each element.
int ReleaseValue(void* data);
// Copy routine for queues copied deeply: a new value of the source's class
// made with its _new and filled by its _set.
int CopyValueInto(const void* source, void* record);

}  // namespace zelmar
