// Dialogs: the terminal message box's buttons and answers, and plugging in
// another implementation of the boxes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "api/execute.h"
#include "console/console.h"
#include "console/dialogs.h"
#include "core/context.h"
#include "core/conversions.h"
#include "core/error.h"
#include "platform/home.h"

using namespace zelmar;

namespace {

class TerminalBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    // The console is given pointers to the two strings once, so a test can assign new answers to
    // in, or clear out, between boxes without setting up again.
    SetConsoleSinkForTesting(&out, false);
    SetConsoleInputForTesting(&in);
  }
  void TearDown() override {
    // Detaches the strings before the fixture is destroyed, so the console keeps no pointer to
    // them.
    SetConsoleSinkForTesting(nullptr, false);
    SetConsoleInputForTesting(nullptr);
  }
  std::string out;
  std::string in;
};

}  // namespace

// Each answer list ends where the input ends.
TEST_F(TerminalBoxes, MessageButtonCodes) {
  // An empty line takes the first button, while the end of input takes Cancel, or Abort, No or OK
  // where there is no Cancel. Flag 0x34 behaves like 4, so the higher bits do not change the
  // buttons, and 9 falls back to OK alone. In the last case "yes" is refused for OK/Cancel and the
  // next line, "o", answers.
  struct Case {
    int flags;
    std::string answers;
    int code;
  } cases[] = {
      {0, "\n", IdOk},     {0, "o\n", IdOk},          {0, "OK\n", IdOk},
      {0, "", IdOk},       {1, "c\n", IdCancel},      {1, "Cancel\n", IdCancel},
      {1, "\n", IdOk},     {1, "", IdCancel},         {2, "a\n", IdAbort},
      {2, "r\n", IdRetry}, {2, "Ignore\n", IdIgnore}, {2, "", IdAbort},
      {3, "y\n", IdYes},   {3, "N\n", IdNo},          {3, "c\n", IdCancel},
      {3, "", IdCancel},   {4, "YES\n", IdYes},       {4, "no\n", IdNo},
      {4, "", IdNo},       {5, "\n", IdRetry},        {5, "cancel\n", IdCancel},
      {5, "", IdCancel},   {4, "  y  \n", IdYes},     {4, "ye\nx\n", IdNo},
      {0x34, "n\n", IdNo}, {9, "\n", IdOk},           {1, "yes\no\n", IdOk},
  };
  for (const Case& c : cases) {
    in = c.answers;
    EXPECT_EQ(TerminalDialogs().Message("", "text", c.flags), c.code)
        << "flags " << c.flags << ", answers \"" << c.answers << "\"";
  }
}

TEST_F(TerminalBoxes, RefusedAnswersAreReported) {
  in = "ye\nx\n";
  EXPECT_EQ(TerminalDialogs().Message("", "", ButtonsYesNo), IdNo);
  // Each answer is echoed after its prompt. Two refusals lead to a third prompt, where the input
  // has run out: its line stays empty and the box returns No. With an empty title and text,
  // nothing is printed before the first prompt.
  EXPECT_EQ(out,
            "<<< : Yes/No: ye\n"
            "<!> : Type one of \"Yes/No\" or its first letter!\n"
            "<<< : Yes/No: x\n"
            "<!> : Type one of \"Yes/No\" or its first letter!\n"
            "<<< : Yes/No: \n");
}

TEST_F(TerminalBoxes, InputLabels) {
  // A prompt that already ends in a colon gets no second one, and a preset is shown in brackets.
  // With neither, only the input mark is left.
  struct Case {
    std::string prompt;
    std::string preset;
    std::string line;
  } cases[] = {
      {"Name", "", "<<< : Name: x\n"},
      {"Name: ", "", "<<< : Name: x\n"},
      {"Name", "Bob", "<<< : Name [Bob]: x\n"},
      {"", "Bob", "<<< : [Bob]: x\n"},
      {"", "", "<<< : x\n"},
  };
  for (const Case& c : cases) {
    out.clear();
    in = "x\n";
    EXPECT_EQ(TerminalDialogs().Input("", c.prompt, c.preset), "x");
    EXPECT_EQ(out, c.line);
  }
}

// A file box: a Status line naming it, one "File" prompt per path, relative
// paths from the preset folder; an empty line ends the list, and a
// single-choice box stops after one path.
TEST_F(TerminalBoxes, FileBoxTakesOnePathPerLine) {
  // An absolute path ignores the preset folder, and "dir/" gets no second slash. The end of input
  // closes the list just as an empty line does.
  struct Case {
    std::string folder;
    bool multiple;
    std::string answers;
    std::vector<std::string> paths;
  } cases[] = {
      {"", true, "a.zs\nb.zs\n\n", {"a.zs", "b.zs"}},
      {"Tutorials/English", true, "start.txt\n/tmp/x.txt\n", {"Tutorials/English/start.txt", "/tmp/x.txt"}},
      {"", true, "\n", {}},
      {"", true, "", {}},
      {"dir/", false, "one.txt\ntwo.txt\n", {"dir/one.txt"}},
  };
  for (const Case& c : cases) {
    in = c.answers;
    out.clear();
    EXPECT_EQ(TerminalDialogs().OpenFiles("Execute", c.folder, "*.*", c.multiple), c.paths) << c.answers;
    // Finding the title at position 0 is a prefix test; the rest of the line varies with the
    // folder and the pattern.
    EXPECT_EQ(out.rfind("--> : Execute", 0), 0u) << out;
  }
}

// Before asking, a file box lists the folder's files that its pattern
// matches, by name; hidden files, folders and other patterns' files stay out.
TEST_F(TerminalBoxes, FileBoxesListTheMatchingFilesFirst) {
  // The process id keeps test processes running side by side out of each other's folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("zelmar_listing_" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  // This folder's name matches "*.txt", so it stays out of the listing only if the box checks that
  // an entry is a file.
  std::filesystem::create_directories(folder / "sub.txt");
  // Created out of order, so the sorted listing cannot simply follow the order of creation.
  for (const char* name : {"b.txt", "a.txt", ".hidden.txt", "notes.md", "c.txt.bak", "plain"})
    std::ofstream(folder / name) << "x";
  const std::string base = folder.string();
  const std::string status = "--> : Lessons: " + base;
  struct Case {
    // "*.*" means the same as "*": "plain" is listed although it has no dot. "*.txt" must match at
    // the end of the name, which leaves out "c.txt.bak".
    const char* pattern;
    std::string listing;
  } cases[] = {
      {"*.txt", " -  : a.txt\n -  : b.txt\n"},
      {"*.*", " -  : a.txt\n -  : b.txt\n -  : c.txt.bak\n -  : notes.md\n -  : plain\n"},
      {"*", " -  : a.txt\n -  : b.txt\n -  : c.txt.bak\n -  : notes.md\n -  : plain\n"},
      {"*.zs", ""},
      {"a*.txt", ""},  // a pattern beyond "*" and a name's end lists nothing
      {"", ""},
  };
  for (const Case& c : cases) {
    in = "\n";
    out.clear();
    TerminalDialogs().OpenFiles("Lessons", base, c.pattern, false);
    // An empty pattern leaves no brackets on the Status line.
    const std::string patternText = *c.pattern ? std::string(" (") + c.pattern + ")" : "";
    EXPECT_EQ(out, status + patternText + "\n" + c.listing + "<<< : File: \n") << c.pattern;
    in = "\n";
    out.clear();
    TerminalDialogs().SaveFile("Lessons", base, c.pattern);
    EXPECT_EQ(out, status + patternText + "\n" + c.listing + "<<< : File: \n") << c.pattern;
  }
  // A crowded folder shows the first names and how many more there are.
  for (int i = 0; i < 60; ++i) std::ofstream(folder / ("n" + std::to_string(100 + i) + ".txt")) << "x";
  in = "\n";
  out.clear();
  TerminalDialogs().OpenFiles("Lessons", base, "*.txt", false);
  // The 60 new files with a.txt and b.txt make 62 matches. Fifty are shown, the two and n100 to
  // n147, which leaves 12.
  EXPECT_NE(out.find(" -  : n147.txt\n -  : ... and 12 more\n<<< : File: \n"), std::string::npos) << out;
  // A folder that cannot be read lists nothing and still asks.
  in = "\n";
  out.clear();
  TerminalDialogs().OpenFiles("Lessons", base + "/none", "*.txt", false);
  EXPECT_EQ(out, status + "/none (*.txt)\n<<< : File: \n");
  std::filesystem::remove_all(folder);
}

TEST_F(TerminalBoxes, SaveFileTakesOnePath) {
  // Only the first line is taken, so "more" is not used. An empty path stands for both an empty
  // answer and the end of input.
  struct Case {
    std::string folder;
    std::string answers;
    std::string path;
  } cases[] = {
      {"", "out.html\nmore\n", "out.html"},
      {"docs", "page.html\n", "docs/page.html"},
      {"docs", "/tmp/page.html\n", "/tmp/page.html"},
      {"", "\n", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    in = c.answers;
    EXPECT_EQ(TerminalDialogs().SaveFile("Save", c.folder, "*.html"), c.path) << c.answers;
  }
}

// Colours are typed and shown as RRGGBB; the style colour keeps red in its low byte.
TEST_F(TerminalBoxes, ColourBoxReadsRrggbb) {
  // The typed order is turned round: FF0000 is red and gives 0x0000FF. Short input is filled with
  // zeros on the left, so "80" is 000080, a blue, and gives 0x800000. Eight digits are refused and
  // the box asks again.
  struct Case {
    uint32_t preset;
    std::string answers;
    // No value means the input ended without a colour, which keeps that apart from black, 0.
    std::optional<uint32_t> colour;
  } cases[] = {
      {0x0000FF, "\n", 0x0000FF},
      {0, "FF0000\n", 0x0000FF},
      {0, "#0000ff\n", 0xFF0000},
      {0, "80\n", 0x800000},
      {0, "xyz\n12345678\n808080\n", 0x808080},
      {0x123456, "", std::nullopt},
      {0, "nope\n", std::nullopt},
  };
  for (const Case& c : cases) {
    in = c.answers;
    EXPECT_EQ(TerminalDialogs().ChooseColour(c.preset), c.colour) << c.answers;
  }
  out.clear();
  in = "\n";
  TerminalDialogs().ChooseColour(0x0000FF);
  EXPECT_EQ(out, "<<< : Color RRGGBB [FF0000]: \n");
}

TEST_F(TerminalBoxes, FontBoxKeepsThePresetOnAnEmptyAnswer) {
  in = "\n";
  EXPECT_EQ(TerminalDialogs().ChooseFont("Courier New", 12), "Courier New");
  in = "  DejaVu Sans Mono \n";
  // Spaces around the name are dropped, those inside it are kept.
  EXPECT_EQ(TerminalDialogs().ChooseFont("Courier New", 12), "DejaVu Sans Mono");
  in = "";
  // The end of input cancels the box, unlike an empty line, which accepts the preset.
  EXPECT_EQ(TerminalDialogs().ChooseFont("Courier New", 12), std::nullopt);
}

namespace {

// Records what the script asked for and answers with fixed values.
struct FakeDialogs final : Dialogs {
  // Holds the latest call only, its arguments joined by "|", so each check must come before the
  // next box.
  std::string seen;
  int32_t Message(std::string_view title, std::string_view text, int32_t flags) override {
    seen = std::string(title) + "|" + std::string(text) + "|" + std::to_string(flags);
    return 42;
  }
  std::string Input(std::string_view title, std::string_view prompt, std::string_view preset) override {
    seen = std::string(title) + "|" + std::string(prompt) + "|" + std::string(preset);
    return "typed";
  }
  std::vector<std::string> OpenFiles(std::string_view, std::string_view, std::string_view, bool) override { return {}; }
  std::string SaveFile(std::string_view, std::string_view, std::string_view) override { return {}; }
  std::optional<uint32_t> ChooseColour(uint32_t) override { return std::nullopt; }
  std::optional<std::string> ChooseFont(std::string_view, int32_t) override { return std::nullopt; }
  bool StyleWindow(HtmlStyleTable&) override { return false; }
};

}  // namespace

TEST(PluggedDialogs, BoxesGoThroughThePluggedImplementation) {
  FakeDialogs fake;
  // The fake lives on this test's stack, so it has to be unplugged before the test returns.
  SetDialogs(&fake);
  EXPECT_EQ(ExecuteI("sys\\msg(\"T\", \"x\", 3)", nullptr, false), 42);
  EXPECT_EQ(fake.seen, "T|x|3");
  EXPECT_EQ(ExecuteS("sys\\input()", nullptr, false), "typed");
  // Called without arguments, the script function supplies this title and prompt itself and an
  // empty preset.
  EXPECT_EQ(fake.seen, "Input|Enter a string:|");
  EXPECT_EQ(ExecuteS("sys\\inp(\"a\", \"b\", \"c\", \"left\")", nullptr, false), "typed");
  // The fourth script argument, "left", does not reach the box, whose Input takes three texts.
  EXPECT_EQ(fake.seen, "a|b|c");
  SetDialogs(nullptr);
  EXPECT_EQ(&ActiveDialogs(), &TerminalDialogs());
  EXPECT_FALSE(ErrorPending);
  ReleaseTemporaries();
}

namespace {

// Sets an environment variable for a test's span, the old value back after.
class ScopedVariable {
 public:
  // The old value is copied because setenv may invalidate the pointer getenv gave. A null value
  // unsets the variable. The name is kept as a bare pointer, so it must outlive the object; the
  // tests pass literals.
  ScopedVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedVariable() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  // Empty when the variable was not set, so the destructor can tell that from one set to "" and
  // unset it again.
  std::optional<std::string> old_;
};

std::string ModuleBesideTheLibrary() {
  const std::string& file = LibraryFile();
  // Keeps the path up to and including the last slash. Without a slash, npos + 1 wraps to 0 and
  // the module name stands alone.
  return file.substr(0, file.rfind('/') + 1) + std::string(kGuiModuleName);
}

}  // namespace

// Without a named display the module is not even loaded; a missing module,
// and a display that does not answer, fall back to the terminal forms
// without a word.
TEST_F(TerminalBoxes, GuiModuleNeedsADisplayThatAnswers) {
  // Qt chooses its platform from this variable, and a value inherited from the environment could
  // let it start without a display.
  ScopedVariable platform("QT_QPA_PLATFORM", nullptr);
  {
    ScopedVariable x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(LoadGuiDialogs(ModuleBesideTheLibrary()), nullptr);
  }
  {
    // Variables set to an empty text count as no display, just like unset ones.
    ScopedVariable x("DISPLAY", ""), wayland("WAYLAND_DISPLAY", "");
    EXPECT_EQ(LoadGuiDialogs(ModuleBesideTheLibrary()), nullptr);
  }
  {
    // A display is named here, so the load gets past that check and fails on the path instead.
    ScopedVariable x("DISPLAY", ":0"), wayland("WAYLAND_DISPLAY", nullptr);
    EXPECT_EQ(LoadGuiDialogs("/nonexistent/libzelmar-gui.so"), nullptr);
  }
  {
    // Both names are meant to lead nowhere, so the module beside the library finds no display that
    // answers.
    ScopedVariable x("DISPLAY", ":9871"), wayland("WAYLAND_DISPLAY", "zelmar-no-such-compositor");
    EXPECT_EQ(LoadGuiDialogs(ModuleBesideTheLibrary()), nullptr);
  }
  // Checked after all four attempts, so none of them may have printed anything.
  EXPECT_EQ(out, "");
  SetDialogs(nullptr);
  EXPECT_EQ(&ActiveDialogs(), &TerminalDialogs());
}
