// std functions that script tables cannot show alone: executeFile on real files.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "api/execute.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/evaluator.h"

using namespace zelmar;

namespace {

// A folder of its own for the files a test writes; what a test defines in
// main goes again afterwards.
class StdFiles : public testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so the pattern has to be a writable array
    // and is copied to folder_ only afterwards.
    char pattern[] = "/tmp/zelmar-std-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    for (Item* i = Root.main->group()->children->first; i; i = i->next)
      standing_.push_back(static_cast<Object*>(i->data));
    BreakCount = 0;
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so the files have to go first.
    for (const std::string& file : files_) unlink(file.c_str());
    rmdir(folder_.c_str());
    UnwindContexts();
    ReleaseTemporaries();
    TakeErrorText();
    List* children = Root.main->group()->children;
    // Works from the end and stops at the first remembered child, so it relies on new definitions
    // standing behind the old ones.
    while (children->last &&
           std::find(standing_.begin(), standing_.end(), static_cast<Object*>(children->last->data)) == standing_.end())
      FreeObject(static_cast<Object*>(children->last->data));
  }
  std::string Write(const std::string& name, const std::string& text) {
    std::string path = folder_ + "/" + name;
    std::ofstream(path) << text;
    files_.push_back(path);
    return path;
  }
  static Value* RunFile(const std::string& path) {
    return ExecuteCommands(("execFile(\"" + path + "\")").c_str(), nullptr, false);
  }

  std::string folder_;
  std::vector<std::string> files_;
  std::vector<Object*> standing_;
};

}  // namespace

TEST_F(StdFiles, ExecuteFileRunsEveryStatementAndGivesNothing) {
  std::string path = Write("run.txt", "fileA = 1\nfileB = fileA + 1\nfileB * 100\n");
  Value* result = RunFile(path);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  ASSERT_NE(result, nullptr);
  // The last statement of the file comes to 2 * 100 = 200, yet the call gives an empty variant and
  // not that number.
  EXPECT_EQ(result->cls, Classes.variant);
  EXPECT_EQ(result->data, nullptr);
  EXPECT_EQ(ExecuteI("fileB", nullptr, false), 2);
}

TEST_F(StdFiles, ExecuteFileRunsInTheCallersGroup) {
  std::string path = Write("local.txt", "inner = 5\n");
  // inner becomes a child of the running f, so self\inner + 1 gives 5 + 1 = 6, and main must not
  // hold the name afterwards.
  ExecuteCommands(("f() { execFile(\"" + path + "\"); self\\inner + 1 }").c_str(), nullptr, false);
  EXPECT_EQ(ExecuteI("f()", nullptr, false), 6);
  EXPECT_FALSE(ErrorPending) << ErrorText;
  EXPECT_EQ(FindObject(Root.main, "inner"), nullptr);
}

TEST_F(StdFiles, ErrorsOfTheFileStayPending) {
  RunFile(Write("unlexed.txt", "x = (1\n"));
  ASSERT_TRUE(ErrorPending);
  // Taking the text also clears the error, so the second file starts with none pending.
  EXPECT_EQ(TakeErrorText(), "1 bracket is not closed\r\nIn function: \"execFile\"");

  RunFile(Write("failing.txt", "output 1 + {}\n"));
  ASSERT_TRUE(ErrorPending);
  std::string text = TakeErrorText();
  // rfind from position 0 can match only at the start, so this checks how the text begins.
  EXPECT_EQ(text.rfind("The class don't contains a method: \"block\\_fAdd\"", 0), 0u) << text;
  EXPECT_NE(text.find("In function: \"execFile\""), std::string::npos) << text;
}
