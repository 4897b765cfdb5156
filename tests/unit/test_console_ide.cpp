// The Console-IDE: its command table, start actions, token-file names and the
// arguments given to the console host program, and lines typed while a script runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/console_ide.h"
#include "console/ide_commands.h"
#include "core/context.h"
#include "core/error.h"
#include "core/object.h"
#include "core/value.h"
#include "eval/evaluator.h"

using namespace zelmar;

namespace {

// Output into `out`, typed lines from `in`, a closed console.
class ConsoleIde : public ::testing::Test {
 protected:
  void SetUp() override {
    CloseConsole();
    TakeErrorText();
    SetConsoleSinkForTesting(&out, false);
    SetConsoleInputForTesting(&in);
  }
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    SetConsoleInputForTesting(nullptr);
    CloseConsole();
    BreakCount = 0;
    TakeErrorText();
  }
  // The IDE's output for the typed lines, without its banner and separator.
  std::string Run(const std::string& typed) {
    in = typed;
    out.clear();
    ConsoleIDE();
    size_t separator = out.find("---\n");
    return separator == std::string::npos ? out : out.substr(separator + 4);
  }

  std::string out;
  std::string in;
};

int commandRuns = 0;
void CountCommand() { ++commandRuns; }
std::vector<std::string> arguments;
void TakeArgument(std::string_view argument) { arguments.emplace_back(argument); }
void FailingCommand() { RaiseError("command failed"); }

bool startActionOn = false;
void StartAction() {
  if (startActionOn) ConsoleLine(LineKind::Plain, "starting", 0);
}

int deletes = 0;
Value* CountDel() {
  ++deletes;
  return nullptr;
}

}  // namespace

TEST(IdeFiles, TokenFileNames) {
  struct Case {
    const char* source;
    const char* token;
    const char* part;
  } cases[] = {
      {"x.zs", "x.zrt", "x.zs"},
      {"a.b.zs", "a.zrt", "a.b.zs"},
      {"./x.zs", "./x.zrt", "x.zs"},  // the dot of a folder does not count
      {"dir.v2/x.zs", "dir.v2/x.zrt", "x.zs"},
      {"/abs/p.q/noext", "/abs/p.q/noext.zrt", "noext"},
      {"x.zrt", "x.zrt", "x.zrt"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TokenFileFor(c.source), c.token) << c.source;
    EXPECT_EQ(FilePart(c.source), c.part) << c.source;
  }
}

TEST(IdeFiles, ArgumentsKeepNamesWhole) {
  // Blanks and double quotes in a name reach the program as they are, and a
  // name that looks like an option is not taken for one.
  EXPECT_EQ(RunArguments("my \"odd\" file.zs"), std::vector<std::string>{"my \"odd\" file.zs"});
  EXPECT_EQ(CompileArguments("a b/c.zs"), (std::vector<std::string>{"COMPILE", "a b/c.zs", "a b/c.zrt"}));
  EXPECT_EQ(RunArguments("--help"), std::vector<std::string>{"./--help"});
  EXPECT_EQ(CompileArguments("-x.zs"), (std::vector<std::string>{"COMPILE", "./-x.zs", "./-x.zrt"}));
}

TEST_F(ConsoleIde, CommandsMatchByteForByte) {
  AddIdeCommand("count", CountCommand);
  commandRuns = 0;
  Run(".count\n.Count\n.count \n. count\n.coun\n.count\n");
  EXPECT_EQ(commandRuns, 2);
  // A word added again takes the new action.
  AddIdeCommand("count", FailingCommand);
  EXPECT_EQ(Run(".count\nend\n"), "<<< : .count\n<!> : command failed\n<<< : end\n");
  EXPECT_FALSE(ErrorPending);
}

// A row with an argument form takes the rest of the line after its word and
// blanks; the word alone still asks, and a word with blanks only is ignored.
TEST_F(ConsoleIde, CommandsTakeAnArgumentOnTheirLine) {
  AddIdeCommand("take", CountCommand, TakeArgument);
  AddIdeCommand("plain", CountCommand);
  struct Case {
    const char* typed;
    int asks;
    std::vector<std::string> taken;
  } cases[] = {
      {".take x.zs\n", 0, {"x.zs"}},
      {".take   a b.zs  \n", 0, {"a b.zs"}},
      {".take\tstd\\console\\print\n", 0, {"std\\console\\print"}},
      {".take\n", 1, {}},
      {".take \n", 0, {}},
      {".take  \t \n", 0, {}},
      {".takex\n", 0, {}},
      {".Take x\n", 0, {}},
      {". take x\n", 0, {}},
      {".plain x\n", 0, {}},  // no argument form: ignored as before
      {".plain\n", 1, {}},
  };
  for (const Case& c : cases) {
    commandRuns = 0;
    arguments.clear();
    Run(std::string(c.typed) + "end\n");
    EXPECT_EQ(commandRuns, c.asks) << c.typed;
    EXPECT_EQ(arguments, c.taken) << c.typed;
  }
  // Added again without one, the word loses its argument form.
  AddIdeCommand("take", CountCommand);
  arguments.clear();
  Run(".take x\nend\n");
  EXPECT_TRUE(arguments.empty());
}

TEST(IdeFiles, FileArgumentsLoseTheirQuotes) {
  struct Case {
    const char* argument;
    const char* file;
  } cases[] = {
      {"x.zs", "x.zs"}, {"\"my file.zs\"", "my file.zs"}, {"\"", "\""}, {"\"\"", ""}, {"a\"b\"", "a\"b\""},
  };
  for (const Case& c : cases) EXPECT_EQ(FileArgument(c.argument), c.file) << c.argument;
}

TEST_F(ConsoleIde, BannerDependsOnOpenConsole) {
  Run("end\n");
  EXPECT_EQ(out, "    : For a summary of special commands enter \".help\".\n" + std::string(73, '-') + "\n<<< : end\n");
  Run("end\n");  // the console stays open: the IDE does not close it itself
  EXPECT_EQ(out, "    : Console-IDE have started.\n" + std::string(73, '-') + "\n<<< : end\n");
}

TEST_F(ConsoleIde, StartActionsRunAfterTheSeparator) {
  AddIdeStartAction(StartAction);
  startActionOn = true;
  Run("end\n");
  startActionOn = false;
  EXPECT_EQ(out.substr(out.find("---\n") + 4), "    : starting\n<<< : end\n");
}

TEST_F(ConsoleIde, TypedLinesLeaveARunningScriptAlone) {
  // Opened while a script runs (from a plug-in or a callback), the IDE unwinds
  // only what its own lines made: the script's context and live temporaries stay.
  Object* cls = CreateGroup("countedIde", nullptr);
  CreateFunction("_del", CountDel, cls);
  deletes = 0;
  Context* script = PushContext(nullptr, NewArgumentsRequest(), Root.main, nullptr, false, true);
  Value* live = PushBareValue(cls);
  EXPECT_EQ(Run("ideValue = 2 + 3\nbreak\nend\n"), "<<< : ideValue = 2 + 3\n<<< : break\n<<< : end\n");
  EXPECT_EQ(Current, script);
  EXPECT_EQ(script->temporaries, live);
  EXPECT_EQ(deletes, 0);
  PopContext();
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(Current, &RootContext);
  FreeObject(FindObject(Root.main, "ideValue"));
  FreeObject(cls);
}
