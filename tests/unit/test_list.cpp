// Lists: item walking, copying, clearing, stacks, dimensioned queues.
#include <gtest/gtest.h>

#include <vector>

#include "core/dimensions.h"
#include "core/error.h"
#include "core/list.h"
#include "core/object.h"
#include "core/value.h"

using namespace zelmar;

namespace {

// The items point into the caller's array, which must outlive the list. Writing to the array
// afterwards changes what the list shows, and the tests below use that.
List* Numbers(int n, int* storage) {
  List* list = NewList(sizeof(int));
  for (int i = 0; i < n; ++i) {
    storage[i] = i;
    AppendItem(list, &storage[i]);
  }
  return list;
}

// -100 is stored by no test here, so a missing item cannot pass for a value.
int At(List* list, int i) {
  Item* item = ItemAt(list, i);
  return item ? *static_cast<int*>(item->data) : -100;
}

}  // namespace

// The position equal to the count is already outside, and a negative one does not count from the
// end.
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

// Reading by position goes through an index beside the links once a list is
// long enough; every change that moves items to other positions must drop
// it, or a later read gets the wrong item. Run short (walked) and long
// (indexed).
class ListIndexing : public testing::TestWithParam<int> {};

// The vector gets the same change as the list at each step and is the reference for it. The list
// needs at least 7 items at the start, because fixed positions up to 6 are read along the way.
TEST_P(ListIndexing, StaysRightAcrossChanges) {
  const int n = GetParam();
  std::vector<int> storage(static_cast<std::size_t>(n));
  int extra[3] = {100, 101, 102};
  List* list = Numbers(n, storage.data());
  std::vector<int> model;
  for (int i = 0; i < n; ++i) model.push_back(i);
  // Reading forwards and then backwards reaches each position from both sides. The index may never
  // claim more items than the list has.
  auto check = [&](const char* step) {
    ASSERT_EQ(list->count, static_cast<int32_t>(model.size())) << step;
    for (int i = 0; i < static_cast<int>(model.size()); ++i) EXPECT_EQ(At(list, i), model[i]) << step << " " << i;
    for (int i = static_cast<int>(model.size()) - 1; i >= 0; --i) EXPECT_EQ(At(list, i), model[i]) << step << " " << i;
    EXPECT_LE(list->indexed, list->count) << step;
  };
  check("start");
  // Reading before the change gives an index the chance to exist. Without this read there might be
  // nothing stale for the next step to find.
  At(list, 4);
  PrependItem(list, &extra[0]);
  model.insert(model.begin(), 100);
  EXPECT_EQ(At(list, 4), 3);
  check("prepend");
  At(list, 3);
  RemoveFirst(list, nullptr);
  model.erase(model.begin());
  EXPECT_EQ(At(list, 3), 3);
  At(list, 5);
  RemoveItem(list, ItemAt(list, 2), nullptr);
  model.erase(model.begin() + 2);
  // With 2 taken out the list runs 0, 1, 3, 4, 5, 6, so position 5 now holds 6; a stale index
  // would still give 5.
  EXPECT_EQ(At(list, 5), 6);
  check("remove");
  At(list, 6);
  AppendItem(list, &extra[1]);
  model.push_back(101);
  EXPECT_EQ(At(list, static_cast<int>(model.size()) - 1), 101);
  check("append");
  // Taking the last item keeps the positions of the others.
  At(list, static_cast<int>(model.size()) - 1);
  EXPECT_EQ(*static_cast<int*>(PopItem(list)), 101);
  model.pop_back();
  check("pop");
  At(list, 2);
  int front[2] = {-1, -2};
  List* source = Numbers(2, front);
  // Numbers has just overwritten the array with 0 and 1, so the marker values are put in again
  // through the shared storage.
  front[0] = -1;
  front[1] = -2;
  CopyList(source, list, nullptr, nullptr);
  model.insert(model.begin(), {-1, -2});
  EXPECT_EQ(At(list, 2), model[2]);
  check("copy to the front");
  // The copies go behind the item at position 3, so they start at position 4 in the model.
  CopyList(source, list, ItemAt(list, 3), nullptr);
  model.insert(model.begin() + 4, {-1, -2});
  check("copy into the middle");
  FreeList(source, nullptr);
  ClearList(list, nullptr);
  model.clear();
  EXPECT_EQ(ItemAt(list, 0), nullptr);
  AppendItem(list, &extra[2]);
  model.push_back(102);
  check("after clear");
  FreeList(list, nullptr);
}

// 8 is large enough for the fixed positions the test reads; the larger sizes are meant for the
// indexed way.
INSTANTIATE_TEST_SUITE_P(Sizes, ListIndexing, testing::Values(8, 40, 300));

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
  // Inserting at the front must leave the end of the list where it was.
  EXPECT_EQ(*static_cast<int*>(destination->last->data), 11);
  FreeList(source, nullptr);
  FreeList(destination, nullptr);
}

// ---- Releasing values, and dimensioned queues ----

namespace {

// Shared by all counted classes; CountedClass sets both back to 0, so each test counts from its
// own class on.
int news = 0;
int deletes = 0;
Value* CountNew() {
  ++news;
  return nullptr;
}
Value* CountDel() {
  ++deletes;
  return nullptr;
}

// A detached class whose _new and _del only count.
Object* CountedClass(bool withNew = true) {
  Object* cls = CreateGroup("counted", nullptr);
  if (withNew) CreateFunction("_new", CountNew, cls);
  CreateFunction("_del", CountDel, cls);
  news = deletes = 0;
  return cls;
}

int stopAt = 0;
// The value is released before the answer is given, and 0 means stop. With stopAt at 2 the first
// call returns 1 and the second 0, so two values are gone when the clearing ends.
int StopAtSecond(void* data) {
  FreeValue(static_cast<Value*>(data));
  return --stopAt > 0;
}

}  // namespace

TEST(List, ClearWithFreeValueDeletesEachAndStaysUsable) {
  Object* cls = CountedClass();
  List* queue = NewList(sizeof(Value));
  for (int i = 0; i < 3; ++i) AppendItem(queue, NewValueRecord(cls));
  // 1 reports that the clearing ran to its end; a release function that stops it gives 0.
  EXPECT_EQ(ClearList(queue, ReleaseValue), 1);
  EXPECT_EQ(deletes, 3);
  EXPECT_EQ(queue->count, 0);
  EXPECT_EQ(queue->first, nullptr);
  EXPECT_EQ(queue->last, nullptr);

  Value* again = NewValueRecord(cls);
  AppendItem(queue, again);
  EXPECT_EQ(queue->count, 1);
  EXPECT_EQ(queue->first, queue->last);
  EXPECT_EQ(queue->first->data, again);
  FreeList(queue, ReleaseValue);
  EXPECT_EQ(deletes, 4);
  FreeObject(cls);
}

TEST(List, StoppedClearKeepsTheRestLinked) {
  Object* cls = CountedClass();
  List* queue = NewList(sizeof(Value));
  Value* values[3];
  for (Value*& v : values) AppendItem(queue, v = NewValueRecord(cls));
  stopAt = 2;
  EXPECT_EQ(ClearList(queue, StopAtSecond), 0);
  EXPECT_EQ(deletes, 2);
  EXPECT_EQ(queue->count, 1);  // the item not released is linked and counted again
  ASSERT_NE(queue->first, nullptr);
  EXPECT_EQ(queue->first->data, values[2]);
  EXPECT_EQ(queue->first->prev, nullptr);
  // Freed by hand, since a FreeList without a release function leaves the values alone.
  FreeValue(values[2]);
  FreeList(queue, nullptr);  // the item still linked goes with the list
  FreeObject(cls);
}

// Sizes 2 and 3 give two queues of three cells, so _new runs 2 * 3 = 6 times. Releasing the outer
// values must reach the cells as well, which the six deletions show.
TEST(List, DimensionsNestQueuesOutermostFirst) {
  Object* cls = CountedClass();
  List* dims = ListOf2(CreateIValue(2), CreateIValue(3));
  List* list = NewList(sizeof(Value));
  CreateDimensions(list, cls, nullptr, dims->first);
  EXPECT_EQ(ErrorPending, 0);
  ASSERT_EQ(list->count, 2);
  for (Item* row = list->first; row; row = row->next) {
    auto* queue = static_cast<Value*>(row->data);
    ASSERT_EQ(queue->cls, Classes.queue);
    auto* cells = static_cast<List*>(queue->data);
    ASSERT_EQ(cells->count, 3);
    for (Item* cell = cells->first; cell; cell = cell->next) EXPECT_EQ(static_cast<Value*>(cell->data)->cls, cls);
  }
  EXPECT_EQ(news, 6);
  FreeList(list, ReleaseValue);
  EXPECT_EQ(deletes, 6);
  FreeList(dims, ReleaseValue);
  FreeObject(cls);
}

// The arguments stay the caller's: the list still holds its one item afterwards, and the value 7
// is freed separately.
TEST(List, DimensionsGiveEachElementTheArguments) {
  Value* seven = CreateIValue(7);
  List* arguments = ListOf1(seven);
  List* dims = ListOf1(CreateIValue(4));
  List* list = NewList(sizeof(Value));
  CreateDimensions(list, Classes.integer, arguments, dims->first);
  EXPECT_EQ(ErrorPending, 0);
  ASSERT_EQ(list->count, 4);
  for (Item* item = list->first; item; item = item->next) EXPECT_EQ(IntOf(static_cast<Value*>(item->data)), 7);
  EXPECT_EQ(arguments->count, 1);  // each _def had a copy of its own
  FreeList(list, ReleaseValue);
  FreeList(arguments, nullptr);
  FreeValue(seven);
  FreeList(dims, ReleaseValue);
}

// Arguments call for _def, which this class lacks. The first cell of the first row fails, so one
// row with one cell exists instead of 2 * 3, and both must be linked in for the release to find
// them.
TEST(List, DimensionsStopAtTheFirstError) {
  Object* cls = CountedClass();  // no _def
  Value* one = CreateIValue(1);
  List* arguments = ListOf1(one);
  List* dims = ListOf2(CreateIValue(2), CreateIValue(3));
  List* list = NewList(sizeof(Value));
  CreateDimensions(list, cls, arguments, dims->first);
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_EQ(TakeErrorText(), "The class don't contains a method: \"counted\\_def\"");
  ASSERT_EQ(list->count, 1);
  EXPECT_EQ(static_cast<List*>(static_cast<Value*>(list->first->data)->data)->count, 1);
  FreeList(list, ReleaseValue);
  EXPECT_EQ(deletes, 1);  // the one element made is owned and freed
  FreeList(arguments, nullptr);
  FreeValue(one);
  FreeList(dims, ReleaseValue);
  FreeObject(cls);
}

// Neither size is an error; the list just stays empty.
TEST(List, DimensionsOfZeroOrLessMakeNothing) {
  for (int32_t size : {0, -3}) {
    List* dims = ListOf1(CreateIValue(size));
    List* list = NewList(sizeof(Value));
    CreateDimensions(list, Classes.integer, nullptr, dims->first);
    EXPECT_EQ(list->count, 0);
    FreeList(list, ReleaseValue);
    FreeList(dims, ReleaseValue);
  }
}
