// The preprocessor across texts: symbols persist in pre from one text to the
// next; include evaluates its arguments in the running group, output in pre;
// a text that fails while it is read runs nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "api/execute.h"
#include "console/console.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"

using namespace zelmar;

namespace {

class Preprocessor : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(chdir(ZELMAR_SOURCE_DIR "/tests/scripts"), 0);
    SetConsoleSinkForTesting(&console_, false);
  }
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    TakeErrorText();
    for (const char* name : {"file", "included", "shown"})
      for (Object* group : {Root.main, Root.pre})
        if (Object* o = FindObject(group, name)) FreeObject(o);
    ReleaseTemporaries();
  }
  // Runs a text and gives its error text ("" without one).
  std::string Run(const char* text) {
    ExecuteCommands(text, nullptr, false);
    return ErrorPending ? TakeErrorText() : std::string();
  }
  std::string console_;
};

}  // namespace

TEST_F(Preprocessor, SymbolsDefinedByOneTextServeTheNext) {
  EXPECT_EQ(Run("#shown = 6 * 7"), "");
  EXPECT_EQ(Run("output #shown"), "");
  EXPECT_EQ(console_, ">>> : 42\n");
  EXPECT_NE(FindObject(Root.pre, "shown"), nullptr);
  EXPECT_EQ(FindObject(Root.main, "shown"), nullptr);
}

// include evaluates its argument in the running group, output in pre.
TEST_F(Preprocessor, IncludeNamesComeFromTheRunningGroupOutputFromPre) {
  EXPECT_EQ(Run("file = \"files/two.zs\""), "");
  EXPECT_EQ(Run("#include(file)\r\noutput included"), "");
  EXPECT_EQ(console_, ">>> : included\n>>> : 2\n");
  console_.clear();
  EXPECT_EQ(Run("#file = \"in pre\"\r\n#output(file)"), "");
  EXPECT_EQ(console_, ">>> : in pre\n");
}

// A text whose lexing fails runs nothing, also what the preprocessor read
// before the error.
TEST_F(Preprocessor, AnErrorAfterADirectiveRunsNothing) {
  std::string error = Run("shown = 1\r\n#include(\"files/two.zs\")\r\n#(1 / 0)");
  EXPECT_EQ(error.rfind("Division by zero\r\n", 0), 0u) << error;
  EXPECT_EQ(console_, "");
  EXPECT_EQ(FindObject(Root.main, "shown"), nullptr);
  EXPECT_EQ(FindObject(Root.main, "included"), nullptr);
}
