// Script tests: each case of tests/scripts/*.txt is run through the library and
// its result, console output and error text are compared with what it expects.
//
// A file holds cases. "### name" starts a case; its following lines are the
// script, except lines that begin with
//   "@@value " - the text of the script's value (ExecuteCommands, then ValueS),
//   "@@out "   - one console line, exactly as written (">>> : 5"),
//   "@@error " - one line of the error text,
//   "@@error-more" - the error text may go on after the lines given,
//   "@@at "    - one line of where the error happened, as the console prints
//                it without its indent ("at <text>:3 calling \"f\""); a case
//                with such lines compares them all,
//   "@@in "    - one line of console input ("@@in" alone: an empty line);
//                after the last one the input has ended.
// A case without "@@error" lines must end without an error; console output is
// always compared in full. Lines of a script are joined with CR LF.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/execute.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/error_places.h"
#include "script_sandbox.h"

using namespace zelmar;

namespace {

struct ScriptCase {
  std::string file;
  std::string name;
  std::string script;
  bool checkValue = false;
  std::string value;
  std::vector<std::string> output;
  std::vector<std::string> error;
  bool errorMore = false;
  std::vector<std::string> places;
  std::string input;
};

// Names a case in test output instead of dumping its bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file << ": " << c.name; }

std::string Directory() { return ZELMAR_SOURCE_DIR "/tests/scripts"; }

bool StartsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

std::vector<ScriptCase> ReadCases(const std::string& file) {
  std::ifstream in(Directory() + "/" + file);
  std::vector<ScriptCase> cases;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (StartsWith(line, "### ")) {
      ScriptCase c;
      c.file = file;
      c.name = line.substr(4);
      cases.push_back(std::move(c));
      continue;
    }
    if (cases.empty()) continue;
    ScriptCase& c = cases.back();
    if (StartsWith(line, "@@value ")) {
      c.checkValue = true;
      c.value = line.substr(8);
    } else if (line == "@@value") {
      c.checkValue = true;
    } else if (StartsWith(line, "@@out ")) {
      c.output.push_back(line.substr(6));
    } else if (StartsWith(line, "@@in ") || line == "@@in") {
      c.input += line.substr(std::min<std::size_t>(line.size(), 5)) + "\n";
    } else if (line == "@@error-more") {
      c.errorMore = true;
    } else if (StartsWith(line, "@@at ")) {
      c.places.push_back(line.substr(5));
    } else if (StartsWith(line, "@@error ")) {
      c.error.push_back(line.substr(8));
    } else {
      if (!c.script.empty()) c.script += "\r\n";
      c.script += line;
    }
  }
  // Blank lines between cases belong to no script.
  for (ScriptCase& c : cases)
    while (c.script.size() >= 2 && c.script.compare(c.script.size() - 2, 2, "\r\n") == 0)
      c.script.resize(c.script.size() - 2);
  return cases;
}

std::vector<ScriptCase> AllCases() {
  std::vector<ScriptCase> cases;
  for (const std::string& f : testing_support::FilesEndingIn(Directory(), ".txt"))
    for (ScriptCase& c : ReadCases(f)) cases.push_back(std::move(c));
  return cases;
}

// Every case starts alike; cases run in tests/scripts, where the files they
// include lie.
class ScriptTest : public testing_support::ScriptSandboxTest<ScriptCase> {
 protected:
  void SetUp() override {
    ScriptSandboxTest::SetUp();
    ASSERT_EQ(chdir(Directory().c_str()), 0);
  }
  void TearDown() override {
    SetConsoleInputForTesting(nullptr);
    ScriptSandboxTest::TearDown();
  }
  std::string input_;
};

TEST_P(ScriptTest, Runs) {
  const ScriptCase& c = GetParam();
  BreakCount = 0;
  // Never the process's stdin: a case without input lines meets its end at once.
  input_ = c.input;
  SetConsoleInputForTesting(&input_);
  Value* result = ExecuteCommands(c.script.c_str(), nullptr, false);
  std::string error = ErrorPending ? TakeErrorText() : std::string();
  if (!c.places.empty()) {
    std::vector<std::string> places;
    for (const std::string& line : ErrorPlaceLines()) places.push_back(line.substr(2));
    EXPECT_EQ(places, c.places) << "script:\n" << c.script;
  }
  std::vector<std::string> errorLines = testing_support::SplitLines(error, "\r\n");
  if (c.errorMore && errorLines.size() > c.error.size()) errorLines.resize(c.error.size());
  EXPECT_EQ(errorLines, c.error) << "script:\n" << c.script;
  if (c.checkValue && c.error.empty()) {
    ASSERT_NE(result, nullptr);
    std::string text = ValueS(result);
    EXPECT_EQ(text, c.value) << "script:\n" << c.script;
    TakeErrorText();
  }
  EXPECT_EQ(testing_support::SplitLines(console_, "\n"), c.output) << "script:\n" << c.script;
}

std::string CaseName(const testing::TestParamInfo<ScriptCase>& info) {
  std::string name = info.param.file.substr(0, info.param.file.size() - 4) + "_" + info.param.name;
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name + "_" + std::to_string(info.index);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptTest, testing::ValuesIn(AllCases()), CaseName);

}  // namespace
