// Heap checker: a sound scene passes; each deliberate break of an ownership
// invariant is named, and once undone the scene passes again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "api/execute.h"
#include "core/context.h"
#include "core/error.h"
#include "core/heap_check.h"
#include "core/object.h"
#include "core/special.h"
#include "core/value.h"

using namespace zelmar;

namespace {

// What the script below made, found by name.
struct Scene {
  Object* x;  // an integer variable, shared by the reference r
  Object* q;  // a queue of three integers
  Object* c;  // a scripted class with one value, v
  Object* f;  // a scripted function
  Value* X() const { return x->variable()->value; }
  List* Q() const { return static_cast<List*>(q->variable()->value->data); }
};

// The fault texts in kBreakages count on this script: r gives x's value its one pin, q holds three
// items, v is the one instance of c, and f has run and returned. A change here can change those
// numbers.
const char kScript[] = "x = 5\r\nr.ref = x\r\nq = [1, 2, 3]\r\nc { n = 1 }\r\nv.c\r\nf() { 1 }\r\nf()";

// A break of one invariant: it changes the scene and gives what undoes it.
struct Breakage {
  const char* name;
  const char* fault;  // a part of the text the checker must give
  // The undo may capture the scene by reference, so the Scene passed in must outlive the returned
  // function.
  std::function<std::function<void()>(Scene&)> apply;
};

const std::vector<Breakage> kBreakages = {
    {"owner", "value's owner is not its variable",
     [](Scene& s) {
       s.X()->owner = s.q;
       return std::function<void()>([&s] { s.X()->owner = s.x; });
     }},
    {"pin left over", "pins 2 but references owe 1",
     [](Scene& s) {
       // The reference r already accounts for one pin, so this second one has nothing behind it: 2
       // pins against 1 owed.
       PinValue(s.X());
       return std::function<void()>([&s] { UnpinValue(s.X()); });
     }},
    {"pin missing", "pins 0 but references owe 1",
     [](Scene& s) {
       UnpinValue(s.X());
       return std::function<void()>([&s] { PinValue(s.X()); });
     }},
    {"queue count", "count 4 but 3 items",
     [](Scene& s) {
       s.Q()->count++;
       return std::function<void()>([&s] { s.Q()->count--; });
     }},
    {"prev link", "item 2 has a wrong prev",
     [](Scene& s) {
       // The fault text numbers items from 0, so the last of three is item 2. Its old prev is
       // saved first because the next line overwrites it.
       Item* prev = s.Q()->last->prev;
       s.Q()->last->prev = nullptr;
       return std::function<void()>([&s, prev] { s.Q()->last->prev = prev; });
     }},
    {"owned twice", "value already owned",
     [](Scene& s) {
       // The variable x still owns this value, so the undo has to take the item off the queue
       // without freeing the value.
       AppendItem(s.Q(), s.X());
       return std::function<void()>([&s] { RemoveLast(s.Q(), nullptr); });
     }},
    {"instance count", "instances 2 but 1 values reached",
     [](Scene& s) {
       s.c->group()->instances++;
       return std::function<void()>([&s] { s.c->group()->instances--; });
     }},
    {"running call", "running 1 at rest",
     [](Scene& s) {
       s.f->function()->running++;
       return std::function<void()>([&s] { s.f->function()->running--; });
     }},
    {"child link", "parent or childNode does not lead back",
     [](Scene& s) {
       Item* node = s.x->childNode;
       s.x->childNode = s.q->childNode;
       return std::function<void()>([&s, node] { s.x->childNode = node; });
     }},
    {"free waiting", "value is waiting to be freed",
     [](Scene& s) {
       s.X()->freeLater = true;
       return std::function<void()>([&s] { s.X()->freeLater = false; });
     }},
    {"stray slot", "slot 6 holds no child of the group",
     [](Scene& s) {
       // f is a child of main, not of c. The class defines no method for this slot, so nullptr
       // restores it; the 6 in the expected text is the number of SlotAdd.
       s.c->group()->slots[SlotAdd] = s.f;
       return std::function<void()>([&s] { s.c->group()->slots[SlotAdd] = nullptr; });
     }},
    {"temporary left", "the root context holds temporaries",
     [](Scene&) {
       PushIValue(1);
       return std::function<void()>([] { ReleaseTemporaries(); });
     }},
};

std::string Joined(const std::vector<std::string>& faults) {
  std::string text;
  for (const std::string& fault : faults) text += fault + "\n";
  return text;
}

class HeapCheck : public testing::TestWithParam<Breakage> {
 protected:
  void SetUp() override {
#ifndef ZELMAR_HEAP_CHECK
    GTEST_SKIP() << "optimised builds carry no heap checker";
#endif
    for (Item* i = Root.main->group()->children->first; i; i = i->next)
      standing_.push_back(static_cast<Object*>(i->data));
    ExecuteCommands(kScript, nullptr, false);
    ASSERT_FALSE(ErrorPending) << TakeErrorText();
    // Temporaries left over from the script would be reported as a fault before a break is made.
    ReleaseTemporaries();
    scene_ = {FindObject(Root.main, "x"), FindObject(Root.main, "q"), FindObject(Root.main, "c"),
              FindObject(Root.main, "f")};
    for (Object* o : {scene_.x, scene_.q, scene_.c, scene_.f}) ASSERT_NE(o, nullptr);
  }
  void TearDown() override {
    List* children = Root.main->group()->children;
    // Frees from the end of the list until the last child is one noted in standing_, which relies
    // on new children being appended. The instance v thus goes before its class c, and the
    // reference r before x.
    while (children->last &&
           std::find(standing_.begin(), standing_.end(), static_cast<Object*>(children->last->data)) == standing_.end())
      FreeObject(static_cast<Object*>(children->last->data));
    TakeErrorText();
  }
  Scene scene_{};
  std::vector<Object*> standing_;
};

TEST_P(HeapCheck, NamesTheBreakAndPassesOnceUndone) {
  const Breakage& b = GetParam();
  ASSERT_EQ(Joined(CheckHeap()), "") << "the scene is sound before the break";
  std::function<void()> undo = b.apply(scene_);
  std::string faults = Joined(CheckHeap());
  // The undo runs before the expectations, so the scene is whole again for the second check and
  // for TearDown, which frees these objects.
  undo();
  EXPECT_NE(faults.find(b.fault), std::string::npos) << faults;
  EXPECT_EQ(Joined(CheckHeap()), "");
}

// GoogleTest accepts only letters, digits and underscores in these names, so "pin left over"
// becomes pin_left_over. The results must also differ from one another.
std::string BreakageName(const testing::TestParamInfo<Breakage>& info) {
  std::string name = info.param.name;
  for (char& ch : name)
    if (ch == ' ') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Breaks, HeapCheck, testing::ValuesIn(kBreakages), BreakageName);

}  // namespace
