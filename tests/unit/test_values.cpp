// Values: constructors, class values, references, duplication and release.
#include <gtest/gtest.h>

#include <string>

#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "core/value.h"
#include "platform/heap.h"

using namespace zelmar;

namespace {

// Shared by CountNew, CountDel and the tests. The two functions take no arguments, so globals
// carry the counts out; SetUp zeroes them, and each count covers one test only.
int news = 0;
int deletes = 0;
// ErrorPending as the latest _del saw it on entry. -1 means that no _del has run since SetUp,
// which keeps "not called" apart from "called with no error pending" (0).
int pendingInsideDel = -1;
bool delRaises = false;

Value* CountNew() {
  ++news;
  return nullptr;
}

// Samples ErrorPending before it raises anything; the other way round it would record its own
// error instead of the state FreeValue set up.
Value* CountDel() {
  ++deletes;
  pendingInsideDel = ErrorPending;
  if (delRaises) RaiseError("raised in _del");
  return nullptr;
}

// A detached class with a counting _new and _del (no _set, no _def), reset
// for each test.
class ValueRecords : public ::testing::Test {
 protected:
  void SetUp() override {
    cls = CreateGroup("counted", nullptr);
    CreateFunction("_new", CountNew, cls);
    CreateFunction("_del", CountDel, cls);
    news = deletes = 0;
    pendingInsideDel = -1;
    delRaises = false;
  }
  // A test must free its counted values before this point, since freeing them runs the _del held
  // by cls. Taking the text drops an error a test left behind, as FreeValueKeepsAPendingError
  // does, so that it can't reach the next test.
  void TearDown() override {
    FreeObject(cls);
    TakeErrorText();
  }
  Object* cls = nullptr;
};

}  // namespace

TEST_F(ValueRecords, ClassWithoutNewGivesABareRecord) {
  Object* bare = CreateGroup("bare", nullptr);
  Object* alias = CreateAlias("alias", bare, nullptr);
  Value* v = CreateClassValue(alias, nullptr);
  EXPECT_EQ(v->cls, bare);  // never an alias
  EXPECT_EQ(v->data, nullptr);
  EXPECT_EQ(v->scope, 0u);
  EXPECT_EQ(v->owner, nullptr);
  EXPECT_EQ(ErrorPending, 0);
  FreeValue(v);
  FreeObject(alias);
  FreeObject(bare);
}

// The missing _def raises an error, but the value is still returned after _new has run. The caller
// therefore has to free it even on failure, and its _del then runs as usual.
TEST_F(ValueRecords, InitialValueNeedsDef) {
  Value* one = CreateIValue(1);
  Value* v = CreateClassValue(cls, one);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(news, 1);
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_EQ(TakeErrorText(), "The class don't contains a method: \"counted\\_def\"");
  FreeValue(v);
  FreeValue(one);
  EXPECT_EQ(deletes, 1);
}

TEST_F(ValueRecords, ReferenceIsFreedWithoutDel) {
  Value* v = CreateClassValue(cls, nullptr);
  // With a null here, the comparison of the two data pointers below would prove little.
  v->data = v;  // any data: a reference must leave it alone
  Value* reference = CreateReferenceValue(v);
  EXPECT_EQ(reference->data, v->data);
  EXPECT_EQ(reference->cls, cls);
  EXPECT_TRUE(reference->scope & ScopeReference);
  FreeValue(reference);
  EXPECT_EQ(deletes, 0);
  FreeValue(v);
  EXPECT_EQ(deletes, 1);
}

TEST_F(ValueRecords, VariableLeavesAReferenceUnowned) {
  Value* v = CreateClassValue(cls, nullptr);
  Value* reference = CreateReferenceValue(v);
  Object* variable = CreateVariable("r", reference, nullptr);
  EXPECT_EQ(reference->owner, nullptr);
  EXPECT_EQ(variable->variable()->value, reference);
  // The variable held only a reference, so its end must not run _del on v, which the test still
  // frees itself.
  FreeObject(variable);
  EXPECT_EQ(deletes, 0);
  FreeValue(v);
}

TEST_F(ValueRecords, DuplicatingWithoutSetFails) {
  Value* v = CreateClassValue(cls, nullptr);
  EXPECT_EQ(DuplicateValue(v), nullptr);
  EXPECT_EQ(ErrorPending, 1);
  // One _new for v and one for the copy, which is made before the lack of _set is noticed.
  EXPECT_EQ(news, 2);
  EXPECT_EQ(deletes, 1);  // the failed copy was freed
  EXPECT_EQ(TakeErrorText(), "The class don't contains a method: \"counted\\_set\"");

  // The pushing variant hangs its copy on the current context's temporaries, so it gets a context
  // of its own here.
  PushContext(nullptr, kShareArguments, nullptr, nullptr, false, false);
  EXPECT_EQ(PushDuplicatedValue(v), nullptr);
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_NE(Current->temporaries, nullptr);  // the discarded copy stays on the chain
  TakeErrorText();
  PopContext();
  // The first was the copy DuplicateValue freed itself, the second the temporary that PopContext
  // released. v is still alive.
  EXPECT_EQ(deletes, 2);
  FreeValue(v);
}

TEST_F(ValueRecords, DuplicatingCopiesThroughSet) {
  Value* s = CreateSValue("text");
  Value* copy = DuplicateValue(s);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->cls, Classes.string);
  // Separate text blocks, so that freeing the copy leaves the text of s intact.
  EXPECT_NE(copy->data, s->data);
  EXPECT_STREQ(TextOf(copy), "text");
  EXPECT_EQ(copy->owner, nullptr);
  FreeValue(copy);
  FreeValue(s);
}

TEST_F(ValueRecords, FreeValueKeepsAPendingError) {
  Value* v = CreateClassValue(cls, nullptr);
  RaiseError("before");
  FreeValue(v);
  EXPECT_EQ(pendingInsideDel, 0);  // _del runs with the flag cleared
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_EQ(ErrorText, "before");
}

TEST_F(ValueRecords, ErrorInDelDoesNotEscape) {
  delRaises = true;
  Value* v = CreateClassValue(cls, nullptr);
  FreeValue(v);
  EXPECT_EQ(deletes, 1);
  // FreeValue clears the flag but not the text, so a non-empty ErrorText alone doesn't mean that
  // an error is pending.
  EXPECT_EQ(ErrorPending, 0);
  // The message stays in the text, with the line of the function it came from.
  EXPECT_EQ(ErrorText, "raised in _del\r\nIn function: \"counted\\_del\"");
}

TEST_F(ValueRecords, InstanceGroupIsFreedUnlessBuiltin) {
  // Without ScopeBuiltin the value owns the group in its data; with it, not.
  Value* owning = CreateClassValue(cls, nullptr);
  owning->data = CreateGroup("value", nullptr);
  // Gives the group a counted value of its own: if the group is freed along with owning, deletes
  // reaches 2 instead of 1.
  CreateVariable("member", CreateClassValue(cls, nullptr), static_cast<Object*>(owning->data));
  owning->scope = ScopeObject;
  FreeValue(owning);
  EXPECT_EQ(deletes, 2);  // the value's _del and its member's

  Object* shared = CreateGroup("shared", nullptr);
  Value* borrowing = CreateClassValue(cls, nullptr);
  borrowing->data = shared;
  borrowing->scope = ScopeObject | ScopeBuiltin;
  FreeValue(borrowing);
  // The group has no members, so deletes couldn't show a wrong release; reading its child list is
  // the check instead.
  EXPECT_EQ(shared->group()->children->count, 0);  // still a live group
  FreeObject(shared);
}

TEST_F(ValueRecords, ConstructorsSetClassAndScope) {
  // Must come before the table, whose Push initializers put their values on this context.
  PushContext(nullptr, kShareArguments, nullptr, nullptr, false, false);
  struct Case {
    Value* value;
    Object* cls;
    uint32_t scope;
    bool temporary;
  };
  const Case cases[] = {
      {CreateIValue(-1), Classes.integer, ScopeBuiltin, false},
      {CreateQValue(1LL << 40), Classes.quad, ScopeBuiltin, false},
      {CreateFValue(0.5f), Classes.floating, ScopeBuiltin, false},
      {CreateDValue(0.25), Classes.doubleClass, ScopeBuiltin, false},
      {CreateBValue(9), Classes.boolean, ScopeBuiltin, false},
      {CreateSValue("s"), Classes.string, ScopeBuiltin, false},
      {CreatePValue(Root.main), Classes.pointer, ScopeBuiltin | ScopeObject, false},
      {CreateQueueValue(nullptr, ScopeLiteral), Classes.queue, ScopeBuiltin | ScopeLiteral, false},
      {PushIValue(-1), Classes.integer, ScopeBuiltin, true},
      {PushPValue(Root.main), Classes.pointer, ScopeBuiltin | ScopeObject | ScopeReference, true},
      {PushObjectValue(Root.main, ScopeReference), Classes.object, ScopeBuiltin | ScopeObject | ScopeReference, true},
      {PushBlockValue(nullptr, 0), Classes.block, ScopeBuiltin, true},
      {PushVariantValue(), Classes.variant, ScopeBuiltin, true},
  };
  EXPECT_EQ(IntOf(cases[0].value), -1);
  // 1LL << 40 cut to 32 bits would be 0, so this catches a quad stored too narrowly.
  EXPECT_EQ(QuadOf(cases[1].value), 1LL << 40);
  EXPECT_EQ(FloatOf(cases[2].value), 0.5f);
  EXPECT_EQ(DoubleOf(cases[3].value), 0.25);
  EXPECT_EQ(BoolOf(cases[4].value), 9);  // the word is kept as given
  EXPECT_STREQ(TextOf(cases[5].value), "s");
  EXPECT_EQ(cases[6].value->data, Root.main);
  // A null list was passed in, yet the value holds a real, empty list.
  EXPECT_EQ(static_cast<List*>(cases[7].value->data)->count, 0);
  for (const Case& c : cases) {
    EXPECT_EQ(c.value->cls, c.cls) << ClassShortName(c.cls);
    EXPECT_EQ(c.value->scope, c.scope) << ClassShortName(c.cls);
    EXPECT_EQ(c.value->owner, nullptr);
    // Temporaries belong to the context and are released by PopContext; freeing them here as well
    // would release them twice.
    if (!c.temporary) FreeValue(c.value);
  }
  PopContext();
}

// A string built by appending grows its block in place; a text put in its
// place starts measured again, and a string may append itself.
TEST(StringCells, AppendGrowsInPlaceAndReplaceStartsAfresh) {
  // Length and capacity start at 0 although the text is "ab": the first append has to measure the
  // text, or it would write over those two characters.
  StringData cell{CopyText("ab"), 0, 0};
  std::string expected = "ab";
  for (int i = 0; i < 1000; ++i) {
    AppendText(&cell, "xyz");
    expected += "xyz";
  }
  EXPECT_EQ(std::string(cell.text), expected);
  EXPECT_EQ(cell.length, expected.size());
  // One more than the length, for the closing null: 2 + 1000 * 3 = 3002 characters need at least
  // 3003 bytes.
  EXPECT_GE(cell.capacity, expected.size() + 1);
  ReplaceText(&cell, CopyText("new"));
  EXPECT_EQ(cell.capacity, 0u);
  // The source lies in the block being extended, so it must survive a move of that block. "new"
  // becomes "newnew", and the next append adds the first three characters again, giving nine.
  AppendText(&cell, std::string_view(cell.text));  // itself, from inside its own block
  AppendText(&cell, std::string_view(cell.text, 3));
  EXPECT_EQ(std::string(cell.text), "newnewnew");
  EXPECT_EQ(cell.length, 9u);
  FreeText(cell.text);
}
