// Execution contexts: temporaries chains, positions, argument queues, frames.
#include <gtest/gtest.h>

#include <stdexcept>

#include "api/execute.h"
#include "core/context.h"
#include "core/error.h"
#include "core/heap_check.h"
#include "core/object.h"
#include "core/value.h"
#include "zelmar.h"

using namespace zelmar;

namespace {

int deletes = 0;
Value* CountDel() {
  ++deletes;
  return nullptr;
}

// Every test runs inside an outer context with a chain of its own, so the
// root context is left as it was; temporaries are of a class that counts
// its _del calls.
class Contexts : public ::testing::Test {
 protected:
  void SetUp() override {
    cls = CreateGroup("counted", nullptr);
    CreateFunction("_del", CountDel, cls);
    deletes = 0;
    block = NewList(sizeof(int));
    for (int i = 0; i < 4; ++i) AppendItem(block, nullptr);
    outer = PushContext(block, NewArgumentsRequest(), nullptr, nullptr, false, true);
  }
  void TearDown() override {
    while (Current != outer) PopContext();
    PopContext();
    FreeList(block, ReleasePlain);
    FreeObject(cls);
  }
  Value* Temporary() { return PushBareValue(cls); }

  Object* cls = nullptr;
  List* block = nullptr;
  Context* outer = nullptr;
};

}  // namespace

TEST_F(Contexts, SharedChainHandsTemporariesOutOnPop) {
  ASSERT_EQ(outer->temporaries, nullptr);
  Context* inner = PushContext(nullptr, kShareArguments, nullptr, nullptr, true, false);
  EXPECT_NE(inner->temporariesMark, nullptr);  // the sentinel for an empty outer chain
  Value* made = Temporary();
  PopContext();
  EXPECT_EQ(deletes, 0);
  ASSERT_NE(outer->temporaries, nullptr);
  EXPECT_EQ(outer->temporaries, made);
  ReleaseTemporaries();
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(outer->temporaries, nullptr);
}

TEST_F(Contexts, OwnChainIsReleasedOnPop) {
  Value* before = Temporary();
  PushContext(nullptr, kShareArguments, nullptr, nullptr, false, false);
  Temporary();
  Temporary();
  PopContext();
  EXPECT_EQ(deletes, 2);
  ASSERT_NE(outer->temporaries, nullptr);
  EXPECT_EQ(outer->temporaries, before);
  EXPECT_EQ(outer->temporaries->nextTemporary, nullptr);
}

TEST_F(Contexts, InnerReleaseStopsAtTheOuterPart) {
  Value* older = Temporary();
  Value* old = Temporary();
  Context* inner = PushContext(nullptr, kShareArguments, nullptr, nullptr, true, false);
  Temporary();
  Temporary();
  Temporary();
  ReleaseTemporaries();
  EXPECT_EQ(deletes, 3);
  ASSERT_NE(inner->temporaries, nullptr);
  EXPECT_EQ(inner->temporaries, old);
  Value* late = Temporary();
  PopContext();
  EXPECT_EQ(outer->temporaries, late);
  EXPECT_EQ(outer->temporaries->nextTemporary, old);
  EXPECT_EQ(outer->temporaries->nextTemporary->nextTemporary, older);
  EXPECT_EQ(deletes, 3);
  ReleaseTemporaries();
  EXPECT_EQ(deletes, 6);
}

TEST_F(Contexts, NestedSharingReachesTheOwner) {
  PushContext(nullptr, kShareArguments, nullptr, nullptr, true, false);
  Temporary();
  PushContext(nullptr, kShareArguments, nullptr, nullptr, true, false);
  Value* deep = Temporary();
  PopContext();
  PopContext();
  EXPECT_EQ(deletes, 0);
  EXPECT_EQ(outer->temporaries, deep);
  EXPECT_EQ(outer->temporaries->nextTemporary->nextTemporary, nullptr);
}

TEST_F(Contexts, PositionFollowsAnInnerRunOfTheSameBlock) {
  Item* start = outer->position;
  ASSERT_EQ(start, block->first);

  // The same block: the outer run continues where the inner one stopped.
  Context* same = PushContext(nullptr, kShareArguments, nullptr, nullptr, true, false);
  EXPECT_EQ(same->block, block);
  EXPECT_EQ(same->position, start);
  same->position = start->next->next;
  PopContext();
  EXPECT_EQ(outer->position, start->next->next);

  // A block of its own: the outer position stays.
  List* other = NewList(sizeof(int));
  AppendItem(other, nullptr);
  Context* own = PushContext(other, kShareArguments, nullptr, nullptr, true, false);
  EXPECT_EQ(own->position, other->first);
  own->position = nullptr;
  PopContext();
  EXPECT_EQ(outer->position, start->next->next);
  FreeList(other, ReleasePlain);
}

TEST_F(Contexts, ArgumentQueuesAndInheritedFields) {
  Value* self = Temporary();
  Object* group = CreateGroup("g", nullptr);
  Context* method = PushContext(nullptr, ListOf1(self), group, self, false, true);
  EXPECT_EQ(method->arguments->count, 1);
  EXPECT_EQ(method->group, group);
  EXPECT_EQ(method->thisValue, self);
  EXPECT_EQ(method->frame, method);

  Context* shared = PushContext(nullptr, kShareArguments, nullptr, nullptr, true, false);
  EXPECT_EQ(shared->arguments, method->arguments);
  EXPECT_EQ(shared->group, group);
  EXPECT_EQ(shared->thisValue, self);
  EXPECT_EQ(shared->frame, method);
  PopContext();
  EXPECT_EQ(method->arguments->count, 1);  // a shared queue is not freed

  Context* fresh = PushContext(nullptr, NewArgumentsRequest(), nullptr, nullptr, true, false);
  EXPECT_NE(fresh->arguments, method->arguments);
  EXPECT_EQ(fresh->arguments->count, 0);
  PopContext();

  PopContext();  // frees the given queue, not the value in it
  EXPECT_EQ(deletes, 0);
  EXPECT_EQ(outer->temporaries, self);
  FreeObject(group);
}

// A queue owns the copies push appended: taking one makes it a temporary of
// the taker's statement, dropping the queue frees the rest; other values in
// the queue are left to their owners.
TEST_F(Contexts, AnArgumentQueueOwnsOnlyItsCopies) {
  Value* plain = NewValueRecord(cls);
  Value* taken = NewValueRecord(cls);
  Value* left = NewValueRecord(cls);
  List* queue = ListOf1(plain);
  AppendArgumentCopy(queue, taken);
  AppendArgumentCopy(queue, left);
  PushContext(nullptr, queue, nullptr, nullptr, false, true);
  EXPECT_EQ(TakeArgument(queue), plain);
  EXPECT_FALSE(IsTemporary(plain));
  EXPECT_EQ(TakeArgument(queue), taken);
  EXPECT_TRUE(IsTemporary(taken));
  AppendItem(queue, plain);
  ReleaseTemporaries();
  EXPECT_EQ(deletes, 1);  // the taken copy, with the statement
  PopContext();
  EXPECT_EQ(deletes, 2);  // the copy left in the queue, once
  FreeValue(plain);
  EXPECT_EQ(deletes, 3);
}

TEST(ContextStack, UnwindReturnsToTheRoot) {
  ASSERT_EQ(Current, &RootContext);
  for (int i = 0; i < 3; ++i) PushContext(nullptr, NewArgumentsRequest(), nullptr, nullptr, i == 1, i == 0);
  EXPECT_EQ(Current->depth, 3);
  UnwindContexts();
  EXPECT_EQ(Current, &RootContext);
  EXPECT_EQ(RootContext.group, Root.main);
}

// ---- The running call's queue as the exports see it ----

namespace {

int32_t countsSeen[4];
int32_t popsSeen[4];
ZelmarValue* cellsSeen[4];

ZelmarValue* PopEverything() {
  for (int i = 0; i < 4; ++i) {
    countsSeen[i] = ZelmarArgumentCount();
    cellsSeen[i] = nullptr;
    popsSeen[i] = ZelmarPopValueAddress(&cellsSeen[i]);
  }
  return nullptr;
}

}  // namespace

TEST(ContextStack, ExportsPopTheCallsArgumentsFrontToBack) {
  Value* values[3] = {CreateIValue(1), CreateIValue(2), CreateIValue(3)};
  List* arguments = ListOf2(values[0], values[1]);
  AppendItem(arguments, values[2]);
  ZelmarObject* function = ZelmarCreateFunction("popAll", PopEverything, nullptr);
  ZelmarValue* result = ZelmarCall(function, reinterpret_cast<ZelmarList*>(arguments), nullptr);
  EXPECT_NE(result, nullptr);  // the void value
  const int32_t counts[] = {3, 2, 1, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(countsSeen[i], counts[i]) << i;
    EXPECT_EQ(popsSeen[i], i < 3 ? 1 : 0) << i;
    EXPECT_EQ(cellsSeen[i], i < 3 ? reinterpret_cast<ZelmarValue*>(values[i]) : nullptr) << i;
  }
  EXPECT_EQ(Current, &RootContext);
  EXPECT_EQ(ZelmarArgumentCount(), 0);                         // outside a call: the root's empty queue
  for (Value* v : values) EXPECT_EQ(v->cls, Classes.integer);  // not freed by the call
  for (Value* v : values) FreeValue(v);
  ZelmarFreeObject(function);
}

// A host may call in from a destructor while its own exception unwinds the
// stack. The run's clean-up guards were made during that unwinding, so they
// are not the ones it unwinds: they must still let go of what they hold.
TEST(ContextStack, GuardsMadeWhileAHostUnwindsStillCleanUp) {
  struct CallsIn {
    ~CallsIn() {
      ExecuteCommands(
          "unwindQ = [[1], [2]]\r\n"
          "for (unwindQ[0], unwindQ[1]) { current:append(3) }\r\n"
          "unwindN = #{ 6 * 7 }\r\n"
          "unwindR = [4, 5]\r\n"
          "unwindS = unwindR:sum\r\n",
          nullptr, false);
    }
  };
  try {
    CallsIn caller;
    throw std::runtime_error("the host's own failure");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ErrorPending, 0) << TakeErrorText();
  Object* q = FindObject(Root.main, "unwindQ");
  ASSERT_NE(q, nullptr);
  // The loop's pins on the elements are gone: deleting them frees them now.
  for (Item* i = static_cast<List*>(q->variable()->value->data)->first; i; i = i->next)
    EXPECT_EQ(static_cast<Value*>(i->data)->pins, 0u);
  ReleaseTemporaries();  // the run's result
  for (const std::string& fault : CheckHeap()) ADD_FAILURE() << fault;
  for (const char* name : {"unwindQ", "unwindN", "unwindR", "unwindS"})
    if (Object* o = FindObject(Root.main, name)) FreeObject(o);
}
