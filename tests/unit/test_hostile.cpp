// Hostile programs: each tests/hostile/*.zs attacks the run-time (frees a value
// that is still in use, copies a queue that holds itself, asks for more memory
// than there is ...). Every program must end with a value or an error; the
// sanitizer build turns a use-after-free, leak or overflow into a failure.
//
// The first line of a program is a comment that says what it attacks. Lines
// right after it may state the outcome:
//   ' expect error: <the first line of the error text>
//   ' expect output: <one console line>   (all of them, in order)
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "api/execute.h"
#include "core/error.h"
#include "script_sandbox.h"

using namespace zelmar;

namespace {

struct HostileProgram {
  std::string file;
  std::string source;  // lines joined with CR LF
  bool expectsError = false;
  std::string error;
  std::vector<std::string> output;
};

void PrintTo(const HostileProgram& p, std::ostream* os) { *os << p.file; }

std::string Directory() { return ZELMAR_SOURCE_DIR "/tests/hostile"; }

bool TakePrefix(std::string& line, std::string_view prefix) {
  if (line.rfind(prefix, 0) != 0) return false;
  line.erase(0, prefix.size());
  return true;
}

HostileProgram ReadProgram(const std::string& file) {
  HostileProgram p{file, {}, false, {}, {}};
  std::ifstream in(Directory() + "/" + file);
  std::string line;
  // Expectations are read from the lines right after the first one.
  for (int number = 0; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number > 0) p.source += "\r\n";
    p.source += line;
    bool header = number > 0 && number == static_cast<int>(p.output.size()) + (p.expectsError ? 1 : 0) + 1;
    if (!header) continue;
    if (TakePrefix(line, "' expect error: ")) {
      p.expectsError = true;
      p.error = line;
    } else if (TakePrefix(line, "' expect output: ")) {
      p.output.push_back(line);
    }
  }
  return p;
}

std::vector<HostileProgram> AllPrograms() {
  std::vector<HostileProgram> programs;
  for (const std::string& f : testing_support::FilesEndingIn(Directory(), ".zs")) programs.push_back(ReadProgram(f));
  return programs;
}

using HostileTest = testing_support::ScriptSandboxTest<HostileProgram>;

TEST_P(HostileTest, Ends) {
  const HostileProgram& p = GetParam();
  BreakCount = 0;
  ExecuteCommands(p.source.c_str(), nullptr, false);
  std::string error = ErrorPending ? TakeErrorText() : std::string();
  if (p.expectsError) {
    std::vector<std::string> lines = testing_support::SplitLines(error, "\r\n");
    ASSERT_FALSE(lines.empty()) << p.file << " ended without the error";
    EXPECT_EQ(lines.front(), p.error) << p.file;
  }
  if (!p.output.empty()) {
    EXPECT_EQ(testing_support::SplitLines(console_, "\n"), p.output) << p.file;
  }
}

std::string ProgramName(const testing::TestParamInfo<HostileProgram>& info) {
  std::string name = info.param.file.substr(0, info.param.file.size() - 3);
  for (char& ch : name)
    if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(Hostile, HostileTest, testing::ValuesIn(AllPrograms()), ProgramName);

}  // namespace
