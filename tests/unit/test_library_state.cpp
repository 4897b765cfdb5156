// A shutdown and the start after it: the library comes back as at load,
// whatever a run changed, and a shutdown under a running script is refused.
#include <gtest/gtest.h>

#include <string>

#include "api/execute.h"
#include "api/library_life.h"
#include "core/call.h"
#include "core/context.h"
#include "core/error.h"
#include "core/error_places.h"
#include "core/object.h"
#include "core/value.h"
#include "platform/heap.h"

using namespace zelmar;

namespace {

// The shape of a group: its children's names and kinds, groups to any depth
// (aliases are named, not followed).
void Outline(const Object* group, std::string& into, int depth) {
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    into += std::string(static_cast<std::size_t>(depth), ' ') + std::string(child->nameText()) + ":" +
            std::to_string(static_cast<int>(child->kind)) + (child->link ? "@" : "") + "\n";
    if (child->isGroup() && !child->link) Outline(child, into, depth + 1);
  }
}

std::string TreeOutline() {
  std::string text;
  for (const Object* root : {Root.main, Root.std, Root.stdClass, Root.pre}) Outline(root, text, 0);
  return text;
}

void Restart() {
  ASSERT_TRUE(ShutdownLibrary()) << ErrorText;
  RestartLibrary();
}

TEST(LibraryState, ARestartGivesTheTreeAsAtLoad) {
  std::string atLoad = TreeOutline();
  // Change every kind of thing a run can: main, std, a class's method,
  // an error pending with its places.
  ExecuteCommands(
      "c {\r\n  _new() { this\\n = 1 }\r\n  _del() { }\r\n}\r\nv.c\r\nq = [1, \"two\", [3]]\r\n"
      "std\\extra = 1\r\ndelete std\\integer\\_add\r\nstd\\integer\\_add(b) { return 100 }",
      nullptr, false);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  Value* replaced = ExecuteCommands("2 + 3", nullptr, false);
  ASSERT_NE(replaced, nullptr);
  ASSERT_EQ(*static_cast<int32_t*>(replaced->data), 100);
  ExecuteCommands("f() { return missing + 1 }\r\nf()", nullptr, false);
  ASSERT_TRUE(ErrorPending);
  ASSERT_NE(TreeOutline(), atLoad);

  Restart();
  EXPECT_EQ(TreeOutline(), atLoad);
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(ErrorText, "");
  EXPECT_TRUE(ErrorPlaces.empty());
  EXPECT_EQ(Current, &RootContext);
  // The classes hold their own methods again: 2 + 3 adds.
  Value* sum = ExecuteCommands("2 + 3", nullptr, false);
  ASSERT_NE(sum, nullptr);
  EXPECT_EQ(*static_cast<int32_t*>(sum->data), 5);
}

// Records made after a restart come from pools given back and taken again:
// a second and a third round run alike.
TEST(LibraryState, RoundsAfterRestartsRunAlike) {
  for (int round = 0; round < 3; ++round) {
    Value* v =
        ExecuteCommands("s = \"\"\r\ni = 0\r\nwhile (i < 200) { s += \"x\"; i += 1 }\r\ns:length", nullptr, false);
    ASSERT_FALSE(ErrorPending) << ErrorText;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(*static_cast<int32_t*>(v->data), 200);
    Restart();
  }
}

TEST(LibraryState, ShutdownUnderARunningCallIsRefused) {
  Context inner;
  EnterContext(&inner, nullptr, nullptr, nullptr, nullptr, true, false);
  EXPECT_FALSE(ShutdownLibrary());
  LeaveContext();
  EXPECT_EQ(TakeErrorText(), "The library can not be shut down while a script runs.");
  EXPECT_NE(Root.main, nullptr);
  EXPECT_FALSE(LibraryStopped);
}

}  // namespace
