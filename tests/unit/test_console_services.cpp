// Console services: the defaults without a console, and the statements and
// std functions of the layers below reaching the table in use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "api/execute.h"
#include "console/console.h"
#include "core/console_services.h"
#include "core/context.h"
#include "core/error.h"
#include "eval/evaluator.h"

using namespace zelmar;

namespace {

// What the recording services were asked, in order, and what they answer.
struct Asked {
  // One entry per call: the service's word, then its arguments joined by "|". A single comparison
  // of the vector thus checks the arguments, the order and that nothing else was asked.
  std::vector<std::string> calls;
  std::string answer = "typed";
  // Source text, not a result: inputCode evaluates it, so the script sees 42.
  std::string code = "6 * 7";
  int yes = 1;
  int32_t button = 6;
};
// Global because the table below is built from lambdas without captures, which have no other way
// to reach their record. SetUp replaces it with a fresh one before each case.
Asked asked;

// The kind is written as its number, so a status line "status" with indent 2 reads "7|status|2".
std::string Describe(LineKind kind, std::string_view text, int32_t indent) {
  return std::to_string(static_cast<int32_t>(kind)) + "|" + std::string(text) + "|" + std::to_string(indent);
}

// The entries are matched to the fields by position: line, input, readCode, yesNo, messageBox,
// inputBox, libraryImported. A field added or moved in ConsoleServices needs the same change here.
constexpr ConsoleServices kRecording{
    [](LineKind kind, std::string_view text, int32_t indent) {
      asked.calls.push_back("line " + Describe(kind, text, indent));
    },
    [](LineKind kind, std::string_view prompt, int32_t indent) {
      asked.calls.push_back("input " + Describe(kind, prompt, indent));
      return asked.answer;
    },
    [](int32_t indent) {
      asked.calls.push_back("code " + std::to_string(indent));
      return asked.code;
    },
    [](std::string_view prompt, int32_t indent) {
      asked.calls.push_back("yesNo " + std::string(prompt) + "|" + std::to_string(indent));
      return asked.yes;
    },
    [](std::string_view title, std::string_view text, int32_t flags) {
      asked.calls.push_back("message " + std::string(title) + "|" + std::string(text) + "|" + std::to_string(flags));
      return asked.button;
    },
    [](std::string_view title, std::string_view prompt, std::string_view preset) {
      asked.calls.push_back("box " + std::string(title) + "|" + std::string(prompt) + "|" + std::string(preset));
      return asked.answer;
    },
    [](std::string_view name) { asked.calls.push_back("imported " + std::string(name)); },
};

// The table in use is put back after every case, whatever the case installed.
class ServicesInUse : public ::testing::Test {
 protected:
  void SetUp() override {
    // A copy of the whole table, so a later SetConsoleServices does not alter what TearDown puts
    // back.
    saved_ = Services();
    asked = Asked{};
    BreakCount = 0;
  }
  void TearDown() override {
    SetConsoleServices(saved_);
    // Unwinding comes first: ReleaseTemporaries works on the current context's chain, which has to
    // be the root's by then.
    UnwindContexts();
    ReleaseTemporaries();
    TakeErrorText();
  }
  ConsoleServices saved_{};
};

}  // namespace

// ---- Without a console ----------------------------------------------------

// Lines go to stdout as they are; nothing is read from stdin, so that a run
// without a console never waits.
TEST_F(ServicesInUse, DefaultsWriteLinesAndAnswerNothing) {
  const ConsoleServices& none = DefaultConsoleServices();
  // The kind and the indent of 3 leave no trace in the captured text. The empty second text still
  // ends its line, which gives the second "\n".
  testing::internal::CaptureStdout();
  none.line(LineKind::Error, "first", 3);
  none.line(LineKind::Output, "", 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "first\n\n");
  EXPECT_EQ(none.input(LineKind::Input, "Name", 0), "");
  EXPECT_EQ(none.readCode(1), "");
  EXPECT_EQ(none.yesNo("Sure", 0), 0);
  EXPECT_EQ(none.messageBox("T", "text", 4), 0);
  // The preset is not taken for an answer; without a console the box gives the empty text.
  EXPECT_EQ(none.inputBox("T", "prompt", "preset"), "");
  // Nothing is returned to compare; the call just has to be possible on the default table.
  none.libraryImported("test/bare");
}

TEST_F(ServicesInUse, NullEntriesTakeTheDefaults) {
  // Value-initialised, so the entries other than line are null when the table is installed.
  ConsoleServices partial{};
  partial.line = kRecording.line;
  SetConsoleServices(partial);
  const ConsoleServices& none = DefaultConsoleServices();
  EXPECT_EQ(Services().line, kRecording.line);
  EXPECT_EQ(Services().input, none.input);
  EXPECT_EQ(Services().readCode, none.readCode);
  EXPECT_EQ(Services().yesNo, none.yesNo);
  EXPECT_EQ(Services().messageBox, none.messageBox);
  EXPECT_EQ(Services().inputBox, none.inputBox);
  EXPECT_EQ(Services().libraryImported, none.libraryImported);
}

// ---- The console's services, installed at start-up -----------------------

TEST_F(ServicesInUse, StartUpInstallsTheConsole) {
  // Two typed lines for two questions: "Ann" answers input, "y" answers yesNo. No table is
  // installed here, so the case sees what start-up left in use.
  std::string out, in = "Ann\ny\n";
  SetConsoleSinkForTesting(&out, false);
  SetConsoleInputForTesting(&in);
  Services().line(LineKind::Status, "busy", 1);
  std::string name = Services().input(LineKind::Input, "Name", 0);
  int yes = Services().yesNo("Sure", 0);
  // Sink and input point at locals of this test and are detached before those go away.
  SetConsoleSinkForTesting(nullptr, false);
  SetConsoleInputForTesting(nullptr);
  // Indent 1 adds two blanks before "busy". The answer to input is echoed behind its prompt, while
  // the one to yesNo gets a line of its own.
  EXPECT_EQ(out, "--> :   busy\n<<< : Name: Ann\n--> : Sure (y/n): \n<<< : y\n");
  EXPECT_EQ(name, "Ann");
  EXPECT_EQ(yes, 1);
}

// ---- What reaches the table in use ----------------------------------------

TEST_F(ServicesInUse, OutputLinesGoThroughTheTable) {
  SetConsoleServices(kRecording);
  // A statement with two values makes two calls, with 1 + 1 already turned into "2". The print
  // with a text alone arrives as kind 4 with indent 0, just like the output lines; the other one
  // passes on its own kind and indent.
  ExecuteCommands(
      "output \"a\", 1 + 1\r\n#output(\"pre\", 6 * 7)\r\ncns\\print(7, \"status\", 2)\r\ncns\\print(\"plain\")",
      nullptr, false);
  EXPECT_EQ(ErrorPending, 0) << ErrorText;
  // #output runs while the text is lexed, before any statement.
  EXPECT_EQ(asked.calls, (std::vector<std::string>{"line 4|pre|0", "line 4|42|0", "line 4|a|0", "line 4|2|0",
                                                   "line 7|status|2", "line 4|plain|0"}));
}

TEST_F(ServicesInUse, TypedInputComesFromTheTable) {
  SetConsoleServices(kRecording);
  EXPECT_EQ(ExecuteS("cns\\input(7, \"Sure\", 1) + \"!\"", nullptr, false), "typed!");
  // The text read is run as code: 6 * 7 gives 42, and the script adds 1.
  EXPECT_EQ(ExecuteI("cns\\inputCode(2) + 1", nullptr, false), 43);
  EXPECT_EQ(ExecuteS("cns\\inputYesNo(\"Save\", 1)", nullptr, false), "True");
  asked.yes = 0;
  // The second spelling reaches the same yesNo entry; with the indent left out, 0 is passed.
  EXPECT_EQ(ExecuteS("cns\\inputyn(\"Again\")", nullptr, false), "False");
  EXPECT_EQ(ErrorPending, 0) << ErrorText;
  EXPECT_EQ(asked.calls, (std::vector<std::string>{"input 7|Sure|1", "code 2", "yesNo Save|1", "yesNo Again|0"}));
}

// An error the code reader leaves pending ends inputCode before anything runs.
TEST_F(ServicesInUse, InputCodeStopsAtTheReadersError) {
  // A copy, as kRecording itself is constant.
  ConsoleServices failing = kRecording;
  // The reader returns runnable code together with its error. Had inputCode run it, the variable
  // would exist afterwards and the lookup at the end would find it.
  failing.readCode = [](int32_t) {
    RaiseError("unterminated");
    return std::string("typedButNotRun = 1");
  };
  SetConsoleServices(failing);
  Execute("cns\\inputCode()", nullptr, false);
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_NE(TakeErrorText().find("unterminated"), std::string::npos);
  EXPECT_EQ(ResolvePathText("typedButNotRun", Root.main, 0, nullptr, false), nullptr);
}

TEST_F(ServicesInUse, BoxesComeFromTheTable) {
  SetConsoleServices(kRecording);
  EXPECT_EQ(ExecuteI("sys\\message(\"Save\", \"Save the file?\", 4)", nullptr, false), 6);
  EXPECT_EQ(ExecuteS("sys\\input(\"Name\", \"Who?\", \"Ann\")", nullptr, false), "typed");
  // Called without arguments, the function supplies the title "Input", the prompt "Enter a
  // string:" and an empty preset, as the last recorded call shows.
  EXPECT_EQ(ExecuteS("sys\\input()", nullptr, false), "typed");
  EXPECT_EQ(ErrorPending, 0) << ErrorText;
  EXPECT_EQ(asked.calls, (std::vector<std::string>{"message Save|Save the file?|4", "box Name|Who?|Ann",
                                                   "box Input|Enter a string:|"}));
}

// Only a plug-in that was loaded is named, each time it is imported.
TEST_F(ServicesInUse, ImportNamesEachLoadedPlugIn) {
  SetConsoleServices(kRecording);
  // The second mention is announced again although the plug-in is already loaded. "missing" raises
  // the error, and no entry follows for the name behind it, so four names give two entries.
  Execute("import(\"test/bare\", \"test/bare\", \"missing\", \"test/bare\")", nullptr, false);
  EXPECT_EQ(ErrorPending, 1);
  TakeErrorText();
  EXPECT_EQ(asked.calls, (std::vector<std::string>{"imported test/bare", "imported test/bare"}));
}
