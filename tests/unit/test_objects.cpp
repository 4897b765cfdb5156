// Objects: special-method slots, aliases, freeing subtrees, the name index.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

using namespace zelmar;

namespace {

Value* Nothing() { return nullptr; }

// Shared by CountDel and CountedClass, which sets it back to zero, so one counted class can be
// measured at a time.
int deletes = 0;
Value* CountDel() {
  ++deletes;
  return nullptr;
}

// A detached class whose values count their _del calls.
Object* CountedClass() {
  Object* cls = CreateGroup("counted", nullptr);
  CreateFunction("_del", CountDel, cls);
  deletes = 0;
  return cls;
}

Object* ChildAt(Object* group, int index) {
  Item* item = ItemAt(group->group()->children, index);
  return item ? static_cast<Object*>(item->data) : nullptr;
}

// The first child named `name` by a plain walk, to check the index against.
Object* ScanFor(Object* group, std::string_view name) {
  // The walk follows children order, so among children of one name it stops at the one nearest the
  // front, which is what FindObject must give too.
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    if (child->nameText() == name) return child;
  }
  return nullptr;
}

}  // namespace

// The slot follows creation order and FindObject follows children order: after two functions named
// _add the slot holds the second, while a lookup gives the first.
TEST(ObjectTree, SpecialNameFillsAndClearsItsSlot) {
  for (bool freeFirst : {true, false}) {
    SCOPED_TRACE(freeFirst ? "freeing the first" : "freeing the second");
    Object* cls = CreateGroup("cls", nullptr);
    Object* first = CreateFunction("_add", Nothing, cls);
    EXPECT_EQ(cls->group()->slots[SlotAdd], first);
    Object* second = CreateFunction("_add", Nothing, cls);
    EXPECT_EQ(cls->group()->slots[SlotAdd], second);
    EXPECT_EQ(FindObject(cls, "_add"), first);

    FreeObject(freeFirst ? first : second);
    // The slot ends up empty in both passes. Freeing the first clears it although it held the
    // second, and the survivor is not put in, even though FindObject still finds it by name.
    EXPECT_EQ(cls->group()->slots[SlotAdd], nullptr);
    EXPECT_EQ(FindObject(cls, "_add"), freeFirst ? second : first);
    EXPECT_EQ(cls->group()->children->count, 1);
    FreeObject(cls);
  }
}

TEST(ObjectTree, EveryKindWithASpecialNameTakesTheSlot) {
  Object* cls = CreateGroup("cls", nullptr);
  Object* function = CreateFunction("plain", Nothing, cls);
  Object* group = CreateGroup("_new", cls);
  Object* variable = CreateVariable("_del", CreateIValue(1), cls);
  Object* alias = CreateAlias("_fileWrite", function, cls);
  CreateFunction("_unknown", Nothing, cls);
  EXPECT_EQ(cls->group()->slots[SlotNew], group);
  EXPECT_EQ(cls->group()->slots[SlotDel], variable);
  EXPECT_EQ(cls->group()->slots[SlotFileWrite], alias);
  // Counting over the whole array shows that plain and _unknown took no slot: five children were
  // created and three slots are filled.
  int filled = 0;
  for (Object* slot : cls->group()->slots) filled += slot != nullptr;
  EXPECT_EQ(filled, 3);

  // Renaming leaves the slots alone, both ways.
  RenameObject(function, "_set");
  EXPECT_EQ(cls->group()->slots[SlotSet], nullptr);
  RenameObject(group, "other");
  EXPECT_EQ(cls->group()->slots[SlotNew], group);
  FreeObject(cls);
}

TEST(ObjectTree, AliasOfAnAliasPointsAtThePrimary) {
  Object* parent = CreateGroup("parent", nullptr);
  Object* primary = CreateGroup("primary", parent);
  Object* child = CreateVariable("child", CreateIValue(3), primary);
  Object* first = CreateAlias("first", primary, parent);
  Object* second = CreateAlias("second", first, parent);
  EXPECT_EQ(first->link, primary);
  // The link is resolved when the alias is created: second was made from first but points at
  // primary. That is why freeing first below leaves second working.
  EXPECT_EQ(second->link, primary);
  EXPECT_EQ(second->payload, primary->payload);
  EXPECT_EQ(second->kind, ObjectKind::Group);

  FreeObject(first);
  EXPECT_EQ(FindObject(parent, "first"), nullptr);
  EXPECT_EQ(FindObject(second, "child"), child);
  EXPECT_EQ(FindObject(primary, "child"), child);
  EXPECT_EQ(parent->group()->children->count, 2);
  FreeObject(parent);
}

TEST(ObjectTree, FreeingAGroupFreesItsSubtree) {
  Object* cls = CountedClass();
  Object* parent = CreateGroup("parent", nullptr);
  Object* keep = CreateVariable("keep", NewValueRecord(cls), parent);
  Object* doomed = CreateGroup("doomed", parent);
  CreateVariable("a", NewValueRecord(cls), doomed);
  Object* inner = CreateGroup("inner", doomed);
  CreateVariable("b", NewValueRecord(cls), inner);
  CreateGroup("empty", inner);
  CreateAlias("loop", doomed, inner);  // an alias of an ancestor is freed as a name only
  CreateVariable("c", NewValueRecord(cls), doomed);

  FreeObject(doomed);
  // These are a, b and c, with b one level deeper in inner; keep lies outside doomed and is still
  // alive.
  EXPECT_EQ(deletes, 3);
  EXPECT_EQ(parent->group()->children->count, 1);
  EXPECT_EQ(FindObject(parent, "doomed"), nullptr);
  EXPECT_EQ(FindObject(parent, "keep"), keep);
  FreeObject(parent);
  EXPECT_EQ(deletes, 4);
  // The class goes last, because freeing the values above still calls its _del.
  FreeObject(cls);
}

TEST(ObjectTree, VariableOwnsItsValue) {
  Object* parent = CreateGroup("parent", nullptr);
  Value* plain = CreateIValue(1);
  Object* variable = CreateVariable("x", plain, parent);
  EXPECT_EQ(plain->owner, variable);
  Object* empty = CreateVariable("y", nullptr, parent);
  EXPECT_EQ(empty->variable()->value, nullptr);
  // CreateVariable keeps a null value as it is, as for y, while CreateVariantVariable turns null
  // into a value of the variant class that the variable owns.
  Object* variant = CreateVariantVariable("v", nullptr, parent);
  EXPECT_EQ(variant->variable()->value->owner, variant);
  EXPECT_EQ(variant->variable()->value->cls, Classes.variant);
  // Its value is marked as a reference and has no owner. Without a parent, the variable must be
  // freed on its own.
  Object* detached = CreateVVariable("w", nullptr);
  EXPECT_EQ(detached->variable()->value->scope, ScopeReference);
  EXPECT_EQ(detached->variable()->value->owner, nullptr);
  EXPECT_EQ(detached->parent, nullptr);
  FreeObject(detached);
  FreeObject(parent);  // frees y's null value too
}

TEST(ObjectTree, FirstMatchHoldsInLargeGroups) {
  // Enough children for the name index; names repeat so that removing or
  // renaming the first of a name must find the next one in children order.
  std::mt19937 random(12345);
  const std::vector<std::string> names = {"a", "b", "c", "d", "e", "_add", "f", "g"};
  Object* group = CreateGroup("big", nullptr);
  for (int i = 0; i < 60; ++i) CreateGroup(names[random() % names.size()], group);
  for (int step = 0; step < 400; ++step) {
    int count = group->group()->children->count;
    // The modulo needs a count above zero. A step changes the count by at most one, and a group
    // that drops to 19 gets a child below, so a step starts with at least 20.
    Object* child = ChildAt(group, static_cast<int>(random() % static_cast<unsigned>(count)));
    switch (random() % 3) {
      case 0: FreeObject(child); break;
      case 1: RenameObject(child, names[random() % names.size()]); break;
      default: CreateGroup(names[random() % names.size()], group); break;
    }
    if (group->group()->children->count < 20) CreateGroup(names[step % names.size()], group);
    // Checking after each step makes a failure point at the step that broke the order; a name
    // without children must give null on both sides.
    for (const std::string& name : names) ASSERT_EQ(FindObject(group, name), ScanFor(group, name)) << name;
  }
  EXPECT_EQ(FindObject(group, "missing"), nullptr);
  FreeObject(group);
}

TEST(ObjectTree, PathTextNamesTheChainBelowTheRoots) {
  // g hangs below Root.main, yet the text starts at g; a root asked about itself gives its own
  // name.
  Object* g = CreateGroup("g", Root.main);
  Object* y = CreateGroup("y", g);
  EXPECT_EQ(ObjectPathText(y), "g\\y");
  EXPECT_EQ(ObjectPathText(Root.main), "main");
  EXPECT_EQ(ObjectPathText(FindObject(FindObject(Root.std, "argument"), "count")), "argument\\count");
  EXPECT_EQ(ObjectPathText(Classes.integer), "integer");
  FreeObject(g);
}

// A freed record is reused under a new generation; one whose generation would
// wrap round is never reused, so that a value naming it long ago can not take
// a newcomer for its object.
TEST(ObjectTree, RecordAtTheLastGenerationIsRetired) {
  Object* first = CreateGroup("reused", nullptr);
  uint32_t generation = first->generation;
  FreeObject(first);
  Object* second = CreateGroup("reused", nullptr);
  // A new object need not land on the freed record, so the generations are compared only when it
  // did.
  if (second == first) {
    EXPECT_NE(second->generation, generation);
  }
  // Set by hand, as 4294967294 is one short of the largest value and out of reach of repeated
  // freeing in a test.
  second->generation = UINT32_MAX - 1;
  FreeObject(second);
  Object* third = CreateGroup("reused", nullptr);
  EXPECT_NE(third, second);
  FreeObject(third);
}
