// Lists: item walking, copying, clearing, stacks.
#include <gtest/gtest.h>

#include "core/list.h"

using namespace zelmar;

namespace {

List* Numbers(int n, int* storage) {
  List* list = NewList(sizeof(int));
  for (int i = 0; i < n; ++i) {
    storage[i] = i;
    AppendItem(list, &storage[i]);
  }
  return list;
}

int At(List* list, int i) {
  Item* item = ItemAt(list, i);
  return item ? *static_cast<int*>(item->data) : -100;
}

}  // namespace

TEST(List, ItemAtOutsideGivesNull) {
  int storage[5];
  List* empty = NewList(sizeof(int));
  EXPECT_EQ(ItemAt(empty, 0), nullptr);
  List* five = Numbers(5, storage);
  EXPECT_EQ(ItemAt(five, 5), nullptr);
  EXPECT_EQ(ItemAt(five, -1), nullptr);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(At(five, i), i);
  FreeList(empty, nullptr);
  FreeList(five, nullptr);
}

TEST(List, CopyWithNullAfterGoesBeforeFirst) {
  int a[3], b[2];
  List* source = Numbers(3, a);
  List* destination = Numbers(2, b);
  b[0] = 10;
  b[1] = 11;
  CopyList(source, destination, nullptr, nullptr);
  ASSERT_EQ(destination->count, 5);
  int expected[] = {0, 1, 2, 10, 11};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(At(destination, i), expected[i]);
  EXPECT_EQ(*static_cast<int*>(destination->last->data), 11);
  FreeList(source, nullptr);
  FreeList(destination, nullptr);
}
