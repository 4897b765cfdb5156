// The help index: filled from the help files at the first about command,
// wrong paths reported once, aliases described by their object's entry, the
// about command's dialogue and errors, and plug-in help after an import.
#include <gtest/gtest.h>

#include <string>

#include "api/execute.h"
#include "console/console.h"
#include "console/help_index.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/paths.h"

using namespace zelmar;

namespace {

class HelpIndexTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetHelpIndexForTesting();
    SetConsoleSinkForTesting(&out, false);
    SetConsoleInputForTesting(&in);
  }
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    SetConsoleInputForTesting(nullptr);
    TakeErrorText();
    ResetHelpIndexForTesting();
  }
  static Object* Named(const char* path) { return ResolvePathText(path, Root.main, SearchOutward, nullptr, false); }
  // The console lines of one about command answered with `typed`.
  std::string About(const std::string& typed) {
    out.clear();
    in = typed + "\n";
    AboutCommand();
    return out;
  }
  std::string out;
  std::string in;
};

const char kAsked[] = "--> : Type an object to describe it:\n";

}  // namespace

// The shipped help fills the index without a wrong path.
TEST_F(HelpIndexTest, FilledFromTheShippedHelp) {
  EXPECT_EQ(HelpIndexSize(), 0u);
  FillHelpIndex();
  EXPECT_GT(HelpIndexSize(), 100u);
  EXPECT_EQ(out, "");
  ASSERT_NE(FindHelpDescription(Named("std\\console\\print")), nullptr);
  const std::size_t filled = HelpIndexSize();
  FillHelpIndex();  // a second fill reads nothing again
  EXPECT_EQ(HelpIndexSize(), filled);
}

TEST_F(HelpIndexTest, FirstEntryWinsAndAliasesShareIt) {
  AddHelpText("#ABOUT\r\nstring\r\nfirst\r\n#ABOUT\r\nstd\\string\r\nsecond", "t.txt");
  EXPECT_EQ(out, "");
  Object* alias = Named("std\\string");
  ASSERT_NE(alias, nullptr);
  ASSERT_NE(alias->link, nullptr);
  ASSERT_NE(FindHelpDescription(alias), nullptr);
  EXPECT_EQ(*FindHelpDescription(alias), "first");
  EXPECT_EQ(FindHelpDescription(alias), FindHelpDescription(alias->link));
  EXPECT_EQ(HelpIndexSize(), 1u);
}

TEST_F(HelpIndexTest, WrongPathReportedOnce) {
  const std::string text = "#ABOUT\r\nmain\\noSuchThing\r\ngone\r\n#ABOUT\r\nstd\\math\r\nmaths";
  AddHelpText(text, "t.txt");
  AddHelpText(text, "t.txt");
  EXPECT_EQ(out, "<!> : Object path is wrong in help: main\\noSuchThing, Helpfile = t.txt\n");
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(HelpIndexSize(), 1u);
}

TEST_F(HelpIndexTest, AboutShowsTheDescription) {
  std::string shown = About("std\\console\\print");
  ASSERT_EQ(shown.rfind(std::string(kAsked) + "<<< : std\\console\\print\n    :   < console\\print >\n", 0), 0u)
      << shown;
  // Found from main, outward: std is searched too.
  const std::string shortly = About("console\\print");
  EXPECT_EQ(shortly.substr(shortly.find("    :   < ")), shown.substr(shown.find("    :   < ")));
  EXPECT_FALSE(ErrorPending);
}

TEST_F(HelpIndexTest, AboutReportsErrors) {
  ExecuteCommands("helpless = 1", nullptr, false);
  EXPECT_EQ(About("helpless"), std::string(kAsked) + "<<< : helpless\n<!> : Entry not found in the whole help.\n");
  FreeObject(Named("helpless"));

  std::string missing = About("main\\noSuchThing");
  EXPECT_NE(missing.find("\n<!> : "), std::string::npos) << missing;
  EXPECT_EQ(missing.find("Entry not found"), std::string::npos) << missing;

  // Nothing typed, or the end of the input, describes nothing.
  EXPECT_EQ(About(""), std::string(kAsked) + "<<< : \n");
  in.clear();
  out.clear();
  AboutCommand();
  EXPECT_EQ(out, std::string(kAsked) + "<<< : \n");

  std::string unclosed = About("\"abc");
  EXPECT_NE(unclosed.find("\n<!> : "), std::string::npos) << unclosed;
  EXPECT_FALSE(ErrorPending);
}

// ".about PATH" describes the object without asking and reads nothing.
TEST_F(HelpIndexTest, AboutWithThePathOnItsLine) {
  in = "left\n";
  AboutNamedObject("cns\\print");
  EXPECT_EQ(out.rfind("    :   < console\\print >\n", 0), 0u) << out;
  EXPECT_EQ(in, "left\n");
  out.clear();
  AboutNamedObject("main\\noSuchThing");
  EXPECT_EQ(out.rfind("<!> : Object not found: \"main\\noSuchThing\"\n", 0), 0u) << out;
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(in, "left\n");
}

// A plug-in's help joins the index at the about command after its import.
TEST_F(HelpIndexTest, PluginHelpAfterImport) {
  ExecuteCommands("import(\"regex\")", nullptr, false);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  std::string shown = About("regex\\search");
  EXPECT_NE(shown.find("    :   < regex\\search >\n    : search(pattern, text)"), std::string::npos) << shown;
  EXPECT_EQ(shown.find("<!>"), std::string::npos) << shown;
}

// The text plug-in's help too, its names with ? and ! included.
TEST_F(HelpIndexTest, TextPluginHelpAfterImport) {
  ExecuteCommands("import(\"text\")", nullptr, false);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  const std::pair<const char*, const char*> kShown[] = {
      {"text\\split", "    :   < text\\split >\n    : split(text [, separator])"},
      {"text\\startsWith?", "    :   < text\\startsWith? >\n    : startsWith?(text, part)"},
      {"text\\trim!", "    :   < text\\trim! >\n    : trim!(variable)"}};
  for (const auto& [path, expected] : kShown) {
    std::string shown = About(path);
    EXPECT_NE(shown.find(expected), std::string::npos) << shown;
  }
}

// The collections plug-in's methods are described under their class.
TEST_F(HelpIndexTest, CollectionsHelpAfterImport) {
  ExecuteCommands("import(\"collections\")", nullptr, false);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  std::string shown = About("collections\\dictionary\\get");
  EXPECT_NE(shown.find("d:get(key [, default])"), std::string::npos) << shown;
  EXPECT_EQ(About("collections\\sort!").find("<!>"), std::string::npos);
}

// The numbers, time and os plug-ins' entries are found the same way, each
// right after its own import.
TEST_F(HelpIndexTest, NumbersTimeOsHelpAfterImport) {
  const struct {
    const char* plugin;
    const char* path;
    const char* start;
  } kEntries[] = {{"numbers", "numbers\\parse", "    :   < numbers\\parse >\n    : parse(text[, base])"},
                  {"time", "time\\formatUtc", "    :   < time\\formatUtc >\n    : formatUtc(pattern[, time])"},
                  {"os", "os\\changeFolder", "    :   < os\\changeFolder >\n    : changeFolder(path)"}};
  for (const auto& entry : kEntries) {
    ExecuteCommands(("import(\"" + std::string(entry.plugin) + "\")").c_str(), nullptr, false);
    ASSERT_FALSE(ErrorPending) << ErrorText;
    std::string shown = About(entry.path);
    EXPECT_NE(shown.find(entry.start), std::string::npos) << shown;
    EXPECT_EQ(shown.find("<!>"), std::string::npos) << shown;
  }
}

// A described object that is freed takes its description with it: an object
// that gets its record afterwards is not described by the old entry.
TEST_F(HelpIndexTest, FreedObjectLeavesNoDescriptionToItsSuccessor) {
  ExecuteCommands("import(\"regex\")", nullptr, false);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  FillHelpIndex();
  Object* search = ResolvePathText("regex\\search", Root.main, SearchOutward, nullptr, false);
  ASSERT_NE(search, nullptr);
  ASSERT_NE(FindHelpDescription(search), nullptr);
  FreeObject(search);
  Object* successor = CreateGroup("successor", Root.main);
  ASSERT_EQ(successor, search) << "freed records are reused last-in first-out";
  EXPECT_EQ(FindHelpDescription(successor), nullptr);
  FreeObject(successor);
}
