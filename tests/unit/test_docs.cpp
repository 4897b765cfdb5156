// Guide tests: every example of docs/language.md is run through the library and
// what it prints is compared with the output the guide shows, so the guide
// stays true.
//
// The convention in the guide:
//   - an example is a fenced block opened by the line "```zelmar" and closed by
//     "```"; its lines are the script, joined with CR LF;
//   - directly after it (blank lines may stand between) comes a block opened by
//     "```output" holding exactly the console lines the script prints (">>> : 5"),
//     and/or a block opened by "```error" holding the lines of the error text the
//     script ends with (an output block comes first when there are both);
//   - an example without an error block must end without an error, and its
//     output is always compared in full (an empty output block: prints nothing);
//   - examples are numbered from 1 within their "## " section, and each runs as
//     a test case named after that section and its number, such as
//     "Operators_3".
// Other fenced blocks (no tag, or another tag) are prose and are not run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "api/execute.h"
#include "core/error.h"
#include "script_sandbox.h"

using namespace zelmar;

namespace {

const char kGuide[] = ZELMAR_SOURCE_DIR "/docs/language.md";

struct DocExample {
  std::string section;
  int number = 0;
  int line = 0;  // of the "```zelmar" fence
  std::string script;
  std::vector<std::string> output;
  std::vector<std::string> error;
};

// Names an example in test output instead of dumping its bytes.
void PrintTo(const DocExample& e, std::ostream* os) {
  *os << "docs/language.md:" << e.line << " (" << e.section << " " << e.number << ")";
}

struct Guide {
  std::vector<DocExample> examples;
  std::vector<std::string> problems;  // breaches of the convention, with their line
};

// A fenced block: its tag, the lines inside, and the line of its opening fence.
struct Fence {
  std::string tag;
  std::vector<std::string> lines;
  int line = 0;
};

// A section title made fit for a test name: letters and digits, runs of
// anything else as one "_".
std::string NameOf(const std::string& title) {
  std::string name;
  for (char ch : title) {
    if (std::isalnum(static_cast<unsigned char>(ch)))
      name += ch;
    else if (!name.empty() && name.back() != '_')
      name += '_';
  }
  while (!name.empty() && name.back() == '_') name.pop_back();
  return name.empty() ? "Top" : name;
}

Guide ReadGuide() {
  Guide guide;
  std::ifstream in(kGuide);
  if (!in) {
    guide.problems.push_back(std::string("cannot read ") + kGuide);
    return guide;
  }
  // First the blocks in order, each with the section it stands in and whether
  // only blank lines separate it from the block before.
  struct Placed {
    Fence fence;
    std::string section;
    bool adjoins = false;
  };
  std::vector<Placed> blocks;
  std::string section = "Top";
  bool onlyBlankSince = false;  // since the last closing fence
  std::string line;
  int number = 0;
  Fence* open = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (open) {
      if (line == "```")
        open = nullptr, onlyBlankSince = true;
      else
        open->lines.push_back(line);
      continue;
    }
    if (line.rfind("```", 0) == 0) {
      blocks.push_back({Fence{line.substr(3), {}, number}, section, onlyBlankSince});
      open = &blocks.back().fence;
      continue;
    }
    if (line.rfind("## ", 0) == 0) section = NameOf(line.substr(3));
    if (!line.empty()) onlyBlankSince = false;
  }
  if (open) guide.problems.push_back("line " + std::to_string(open->line) + ": block not closed");

  std::map<std::string, int> counts;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Placed& b = blocks[i];
    const std::string where = "line " + std::to_string(b.fence.line) + ": ";
    if (b.fence.tag == "output" || b.fence.tag == "error") {
      guide.problems.push_back(where + "```" + b.fence.tag + " block without an example before it");
      continue;
    }
    if (b.fence.tag != "zelmar") continue;
    DocExample e;
    e.section = b.section;
    e.number = ++counts[b.section];
    e.line = b.fence.line;
    for (const std::string& l : b.fence.lines) {
      if (!e.script.empty()) e.script += "\r\n";
      e.script += l;
    }
    bool shown = false;
    if (i + 1 < blocks.size() && blocks[i + 1].adjoins && blocks[i + 1].fence.tag == "output") {
      e.output = blocks[++i].fence.lines;
      shown = true;
    }
    if (i + 1 < blocks.size() && blocks[i + 1].adjoins && blocks[i + 1].fence.tag == "error") {
      e.error = blocks[++i].fence.lines;
      shown = true;
    }
    if (!shown) guide.problems.push_back(where + "example without an ```output or ```error block");
    guide.examples.push_back(std::move(e));
  }
  return guide;
}

const Guide& TheGuide() {
  static const Guide guide = ReadGuide();
  return guide;
}

TEST(DocsLayout, EveryExampleShowsWhatItPrints) {
  EXPECT_EQ(TheGuide().problems, std::vector<std::string>());
  EXPECT_GE(TheGuide().examples.size(), 20u) << "the guide's examples were not found";
}

// Examples run from the checkout root, as a reader running them would.
class DocsExample : public testing_support::ScriptSandboxTest<DocExample> {
 protected:
  void SetUp() override {
    ScriptSandboxTest::SetUp();
    ASSERT_EQ(chdir(ZELMAR_SOURCE_DIR), 0);
  }
};

TEST_P(DocsExample, PrintsWhatTheGuideShows) {
  const DocExample& e = GetParam();
  BreakCount = 0;
  ExecuteCommands(e.script.c_str(), nullptr, false);
  std::string error = ErrorPending ? TakeErrorText() : std::string();
  EXPECT_EQ(testing_support::SplitLines(error, "\r\n"), e.error) << "script:\n" << e.script;
  EXPECT_EQ(testing_support::SplitLines(console_, "\n"), e.output) << "script:\n" << e.script;
}

std::string ExampleName(const testing::TestParamInfo<DocExample>& info) {
  return info.param.section + "_" + std::to_string(info.param.number);
}

INSTANTIATE_TEST_SUITE_P(Docs, DocsExample, testing::ValuesIn(TheGuide().examples), ExampleName);

}  // namespace
