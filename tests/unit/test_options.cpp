// Options file: the preferences reader, the settings and their defaults, the shipped file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/ansi.h"
#include "console/console.h"
#include "console/html_styles.h"
#include "console/options.h"
#include "console/preferences.h"

using namespace zelmar;
namespace fs = std::filesystem;

namespace {

// Binary mode keeps line ends as they are, since callers compare exact bytes. A file that can't be
// opened reads as an empty string, which is why the shipped-file test first checks that the text
// is not empty.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The styles a file starts from when it was read but names no style: no bold, italic or underline,
// and colour 0. They differ from BuiltinHtmlStyles, which hold when there is no file at all.
HtmlStyleTable PlainStyles() {
  HtmlStyleTable t;
  t.font = kDefaultHtmlFont;
  return t;
}

}  // namespace

// ---- The preferences reader -------------------------------------------------

TEST(Preferences, FindsKeysOfTheirGroup) {
  // The text mixes CR LF and LF on purpose. The "[broken" line opens no group but does end the one
  // before it, so "lost" belongs neither to it nor to Second. A group given twice is continued:
  // "late" is found under First, while the third "same" still loses to the first.
  const Preferences prefs = Preferences::Parse(
      "; a comment = no key\r\n"
      "early = before any group\r\n"
      "[First]\r\n"
      "  Key one  =  value with  blanks \t\r\n"
      "\r\n"
      "no equals sign here\n"
      "\tsame = first\n"
      "SAME = second\n"
      "empty =\n"
      " = no key\n"
      "[ Second ]\n"
      "key one = other group\n"
      "  ; indented comment = no\n"
      "[broken\n"
      "lost = under a broken group line\n"
      "[first]\n"
      "late = a group given twice\n"
      "same = third\n");
  struct Case {
    const char* group;
    const char* key;
    // Null and "" are different expectations: "empty" must be found with an empty value, whereas a
    // null row must not be found at all.
    const char* value;  // null: not found
  } cases[] = {
      {"First", "Key one", "value with  blanks"},
      {"first", "KEY ONE", "value with  blanks"},  // names compare without case
      {"First", "same", "first"},                  // the first value counts
      {"First", "empty", ""},
      {"First", "late", "a group given twice"},
      {"Second", "key one", "other group"},
      {"Second", "; indented comment", nullptr},
      {"", "early", nullptr},
      {"First", "early", nullptr},
      {"First", "no equals sign here", nullptr},
      {"First", "", nullptr},
      {"broken", "lost", nullptr},
      {"Second", "lost", nullptr},
      {"Third", "key one", nullptr},
  };
  for (const Case& c : cases) {
    auto found = prefs.Find(c.group, c.key);
    if (c.value) {
      // ASSERT rather than EXPECT, because the next line dereferences the result.
      ASSERT_TRUE(found) << c.group << "/" << c.key;
      EXPECT_EQ(*found, c.value) << c.group << "/" << c.key;
    } else {
      EXPECT_FALSE(found) << c.group << "/" << c.key;
    }
  }
}

TEST(Preferences, OddTextsParse) {
  // The last text is given with its length, 7, so that the NUL inside reaches the parser; as a
  // plain C string it would end after "[x]".
  const std::string_view texts[] = {
      "", "\n\n", "[", "]", "=", "[]\n=\n", "[x]\n=\n", "\r", std::string_view("[x]\0b=c", 7)};
  for (std::string_view text : texts) {
    Preferences prefs = Preferences::Parse(text);
    // Even where group x exists and holds a line "=", an empty key must not be found.
    EXPECT_FALSE(prefs.Find("x", "")) << text;
  }
}

// ---- Values -------------------------------------------------------------------

TEST(Options, StyleColours) {
  // Text that is no colour gives 0, not a default and not an error. "-1" is padded to "0000-1",
  // and reading stops at the minus with 0.
  struct Case {
    const char* text;
    uint32_t colour;
  } cases[] = {
      {"0000FF", 0x0000FF},  // red: blue is the high byte
      {"FF0000", 0xFF0000},
      {"ff", 0x0000FF},  // padded on the left
      {"808080", 0x808080},
      {"1234567", 0x123456},  // cut to six
      {"", 0},
      {"zz", 0},
      {"12zz", 0x12},  // "0012zz": reading stops at the first non-digit
      {"-1", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseStyleColour(c.text), c.colour) << c.text;
}

// The default is 7, so a row expecting 7 shows a refused value. The "0" row shows that a real zero
// is taken and not mistaken for a missing number, and "12 pt" that text after the digits is
// ignored.
TEST(Options, Numbers) {
  struct Case {
    const char* value;
    int32_t front;
  } cases[] = {
      {"14", 14},
      {"+3", 3},
      {"-1", -1},
      {"12 pt", 12},
      {"0", 0},
      {"yellow", 7},       // not a number: the default stays
      {"99999999999", 7},  // too large: the default stays
      {"", 7},
  };
  for (const Case& c : cases) {
    // The empty row still writes the key, with nothing after the equals sign, so it tests an empty
    // value and not an absent key.
    Options options = ParseOptions(std::string("[Console]\nFront color = ") + c.value + "\n");
    EXPECT_EQ(options.frontColour, c.front) << c.value;
  }
}

// ---- Whole files ----------------------------------------------------------------

TEST(Options, EmptyFileGivesDefaultsAndPlainStyles) {
  // An empty text counts as a file that was read, hence the plain styles. The default name is
  // spelled "Unknow" and compared as such.
  Options options = ParseOptions("");
  EXPECT_EQ(options.userName, "Unknow");
  EXPECT_EQ(options.userLanguage, "German");
  EXPECT_EQ(options.userNew, 1);
  EXPECT_EQ(options.enablePreview, 1);
  EXPECT_EQ(options.interfaceFont, "Courier New");
  EXPECT_EQ(options.interfaceFontSize, 12);
  EXPECT_EQ(options.frontColour, 7);
  EXPECT_EQ(options.backColour, 0);
  EXPECT_EQ(options.html, PlainStyles());
}

// A file need not mention HTMLGenerator to lose the built-in styles; that it was read is enough.
TEST(Options, ConsoleGroupAloneMakesStylesPlain) {
  Options options = ParseOptions("[Console]\r\nFront color = 14\r\n");
  EXPECT_EQ(options.frontColour, 14);
  EXPECT_EQ(options.backColour, 0);
  EXPECT_EQ(options.html, PlainStyles());
}

TEST(Options, KeysOfEveryGroup) {
  // Font occurs in two groups and must stay apart, Arial for the interface and DejaVu Sans Mono
  // for HTML. "Operator = 1" names no property and [Other] is no known group, so both leave the
  // styles as they were.
  Options options = ParseOptions(
      "[user]\nname = Ann\nlanguage = English\nnew = 0\n"
      "[Interface]\nEnable preview = 0\nFont = Arial\nFont size = 9\n"
      "[Console]\nBack color = 1\n"
      "[HTMLGenerator]\nFont = DejaVu Sans Mono\nKeyword color = ff\nKeyword bold = 1\n"
      "Comment italic = 1\nComment underline = 1\nOperator = 1\n"
      "[Other]\nNumber bold = 1\n");
  EXPECT_EQ(options.userName, "Ann");
  EXPECT_EQ(options.userLanguage, "English");
  EXPECT_EQ(options.userNew, 0);
  EXPECT_EQ(options.enablePreview, 0);
  EXPECT_EQ(options.interfaceFont, "Arial");
  EXPECT_EQ(options.interfaceFontSize, 9);
  EXPECT_EQ(options.backColour, 1);
  EXPECT_EQ(options.html.font, "DejaVu Sans Mono");
  HtmlStyleTable expected = PlainStyles();
  expected.font = "DejaVu Sans Mono";
  // The fields run bold, italic, underline, colour: keyword bold with colour ff becomes {1, 0, 0,
  // 0x0000FF}, and comment italic with underline becomes {0, 1, 1, 0}.
  expected.styles[static_cast<size_t>(StyleClass::Keyword)] = {1, 0, 0, 0x0000FF};
  expected.styles[static_cast<size_t>(StyleClass::Comment)] = {0, 1, 1, 0};
  EXPECT_EQ(options.html, expected);
}

TEST(Options, StyleClassTable) {
  const char* names[] = {"Default", "Number",    "String",  "Operator", "Bracket",
                         "Control", "Seperator", "Keyword", "Symbol",   "Comment"};
  // names needs one entry, in enum order, for each of the kStyleClassCount classes, as the loop
  // indexes it unchecked. The two calls after it cover the indexes just outside the table.
  for (int i = 0; i < kStyleClassCount; ++i) EXPECT_EQ(StyleClassName(i), names[i]);
  EXPECT_EQ(StyleClassName(10), "");
  EXPECT_EQ(StyleClassName(-1), "");
  EXPECT_EQ(StyleClassSample(9), "'Ignored");
  const HtmlStyleTable& builtin = BuiltinHtmlStyles();
  EXPECT_EQ(builtin.font, "Courier New");
  // Blue is the high byte, so 0xFF0000 makes keywords blue and 0x0000FF makes operators red.
  EXPECT_EQ(builtin.styles[static_cast<size_t>(StyleClass::Keyword)], (HtmlStyle{1, 0, 0, 0xFF0000}));
  EXPECT_EQ(builtin.styles[static_cast<size_t>(StyleClass::Comment)], (HtmlStyle{0, 1, 0, 0x808080}));
  EXPECT_EQ(builtin.styles[static_cast<size_t>(StyleClass::Operator)], (HtmlStyle{0, 0, 0, 0x0000FF}));
}

// The shipped file: CR LF line ends, English, the start tutorial on, and the
// built-in styles written out, so that it reads as no file at all would.
TEST(Options, ShippedFile) {
  const std::string text = ReadAll(fs::path(ZELMAR_SOURCE_DIR) / "resources/Data/Options.txt");
  ASSERT_FALSE(text.empty());
  // Visits every LF in turn. The at > 0 part is tested first, so an LF at the very start fails the
  // check instead of reading before the text.
  for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
    ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "bare LF at " << at;
  Options options = ParseOptions(text);
  EXPECT_EQ(options.userLanguage, "English");
  EXPECT_EQ(options.userNew, 1);
  EXPECT_EQ(options.frontColour, 7);
  EXPECT_EQ(options.backColour, 0);
  // Reading any file starts from plain styles, so this holds only while the shipped file spells
  // out each style that is not plain. A change to the built-in table needs the same change there.
  EXPECT_EQ(options.html, BuiltinHtmlStyles());
}

// ---- Reading the file -----------------------------------------------------------

class OptionsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name keep parallel runs and neighbouring tests apart. The
    // folder is still removed first, in case an earlier process with the same id left one behind.
    folder = fs::temp_directory_path() / ("zelmar_options_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override {
    fs::remove_all(folder);
    // The current options are shared by the whole process, so settings read here would otherwise
    // reach later tests.
    ReadOptions();  // back to the library's own settings
  }
  fs::path folder;
};

TEST_F(OptionsFile, MissingFileIsNotMadeAndBuiltinStylesHold) {
  const fs::path path = folder / "Options.txt";
  ReadOptionsFile(path.string());
  EXPECT_FALSE(fs::exists(path));  // the library writes nothing into its home
  EXPECT_EQ(CurrentOptions().userLanguage, "German");
  EXPECT_EQ(CurrentOptions().html, BuiltinHtmlStyles());
  // An empty file makes the styles plain.
  std::ofstream(path, std::ios::binary) << "";
  // The stream above is a temporary, closed at the end of its statement, so the file exists and is
  // complete before it is read.
  ReadOptionsFile(path.string());
  EXPECT_EQ(CurrentOptions().html, PlainStyles());
}

// Neither the folder nor the file may be created by reading, and the built-in settings hold as for
// a missing file.
TEST_F(OptionsFile, MissingFolderIsNoFailure) {
  const fs::path path = folder / "no such folder" / "Options.txt";
  ReadOptionsFile(path.string());
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(CurrentOptions().frontColour, 7);
  EXPECT_EQ(CurrentOptions().html, BuiltinHtmlStyles());
}

TEST_F(OptionsFile, ExistingFileIsReadAndKept) {
  const fs::path path = folder / "Options.txt";
  const std::string text = "[User]\r\nLanguage = English\r\n[HTMLGenerator]\r\nString color = 00ff00\r\n";
  std::ofstream(path, std::ios::binary) << text;
  ReadOptionsFile(path.string());
  EXPECT_EQ(CurrentOptions().userLanguage, "English");
  EXPECT_EQ(CurrentOptions().html.styles[static_cast<size_t>(StyleClass::String)].colour, 0x00FF00u);
  // The file names only the string colour. The keyword style falls back to plain, not to the
  // built-in bold one, because the file exists.
  EXPECT_EQ(CurrentOptions().html.styles[static_cast<size_t>(StyleClass::Keyword)], HtmlStyle{});
  EXPECT_EQ(ReadAll(path), text);
}

// A colour of -1 stands for the default, so the written text must come out in the 14 and 1 of the
// file.
TEST_F(OptionsFile, ConsoleColoursBecomeTheDefaults) {
  const fs::path path = folder / "Options.txt";
  std::ofstream(path, std::ios::binary) << "[Console]\r\nFront color = 14\r\nBack color = 1\r\n";
  ReadOptionsFile(path.string());
  std::string out;
  SetConsoleSinkForTesting(&out, true);
  OpenConsole();
  // Drops whatever opening the console wrote, leaving only the output of the one write to compare.
  out.clear();
  ConsoleWrite("x", -1, -1);
  // The sink points at the local string, so it is taken away before the test ends, and before
  // CloseConsole, whose output would otherwise be added to the text under test.
  SetConsoleSinkForTesting(nullptr, false);
  CloseConsole();
  EXPECT_EQ(out, AnsiColours(14, 1) + "x" + std::string(kAnsiReset));
}

// ---- The user's own file over the shipped one ---------------------------------

TEST_F(OptionsFile, UsersKeysWinKeyByKey) {
  // The shipped file sets the base and the user's file replaces single keys, not whole groups: its
  // HTMLGenerator group changes the string colour and leaves the shipped keyword bold in force.
  const fs::path shipped = folder / "shipped.txt", user = folder / "user.txt";
  std::ofstream(shipped, std::ios::binary)
      << "[User]\r\nLanguage = English\r\nNew = 1\r\n[Console]\r\nFront color = 3\r\n"
         "[HTMLGenerator]\r\nKeyword bold = 1\r\nString color = 00ff00\r\n";
  std::ofstream(user, std::ios::binary) << "[user]\nnew = 0\n[HTMLGenerator]\nString color = 0000ff\n";
  ReadOptionsFiles(shipped.string(), user.string());
  const Options& o = CurrentOptions();
  EXPECT_EQ(o.userNew, 0);               // the user's
  EXPECT_EQ(o.userLanguage, "English");  // the shipped file's
  EXPECT_EQ(o.frontColour, 3);
  EXPECT_EQ(o.interfaceFontSize, 12);  // neither's: built in
  EXPECT_EQ(o.html.styles[static_cast<size_t>(StyleClass::String)].colour, 0x0000FFu);
  EXPECT_EQ(o.html.styles[static_cast<size_t>(StyleClass::Keyword)].bold, 1);  // kept from the shipped file
  // Named in neither file, so plain: the shipped file was read, and the built-in styles no longer
  // apply.
  EXPECT_EQ(o.html.styles[static_cast<size_t>(StyleClass::Comment)], HtmlStyle{});
  // A user's file alone, the shipped one missing: over the built-in settings.
  ReadOptionsFiles((folder / "missing.txt").string(), user.string());
  // With no shipped file the base is the built-in settings, so the keyword style stays built in
  // although the user's file has an HTMLGenerator group.
  EXPECT_EQ(CurrentOptions().userLanguage, "German");
  EXPECT_EQ(CurrentOptions().html.styles[static_cast<size_t>(StyleClass::Keyword)],
            BuiltinHtmlStyles().styles[static_cast<size_t>(StyleClass::Keyword)]);
}

TEST_F(OptionsFile, TourGivenIsRememberedInTheUsersFileOnly) {
  const char* before = std::getenv("XDG_CONFIG_HOME");
  // Copied into a string because setenv may make the pointer from getenv invalid; afterwards the
  // pointer is used only as a yes or no.
  const std::string saved = before ? before : "";
  setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
  const fs::path user = folder / "config" / "zelmar" / "Options.txt";
  EXPECT_TRUE(RememberTourGiven());  // folder and file made
  // A new file gets CR LF ends and just this one key; the second call below must keep the comment,
  // the other keys and the LF ends of an existing file.
  EXPECT_EQ(ReadAll(user), "[User]\r\nNew = 0\r\n");
  EXPECT_EQ(CurrentOptions().userNew, 0);
  std::ofstream(user, std::ios::binary) << "; mine\n[User]\nName = Ann\nNew = 1\n[Console]\nBack color = 1\n";
  EXPECT_TRUE(RememberTourGiven());
  EXPECT_EQ(ReadAll(user), "; mine\n[User]\nName = Ann\nNew = 0\n[Console]\nBack color = 1\n");
  // An unset variable is unset again rather than set to empty. The checks above are EXPECTs, so a
  // failure still gets here, and TearDown then reads the options with the old environment.
  if (before)
    setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

TEST(Preferences, SetPreferenceKeepsEveryOtherLine) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", "[User]\r\nNew = 0\r\n"},
      {"[User]\r\nNew = 1\r\n", "[User]\r\nNew = 0\r\n"},
      {"[user]\n  new=1  \n", "[user]\nNew = 0\n"},
      {"[User]\nName = A\n\n[Console]\nNew = 1\n", "[User]\nName = A\nNew = 0\n\n[Console]\nNew = 1\n"},
      {"[User]\nName = A", "[User]\nName = A\nNew = 0\n"},
      {"[Console]\r\nFront color = 7\r\n", "[Console]\r\nFront color = 7\r\n[User]\r\nNew = 0\r\n"},
      {"; New = 1\n[User]\n; New = 1\n", "; New = 1\n[User]\n; New = 1\nNew = 0\n"},
      {"[User]\nNew = 1\nNew = 2\n", "[User]\nNew = 0\nNew = 2\n"},
  };
  for (const Case& c : cases) {
    std::string result = SetPreference(c.text, "User", "New", "0");
    EXPECT_EQ(result, c.expected) << "text: " << c.text;
    // Reading the result back ties the writer to the reader: in the row with two New lines, "New =
    // 2" stays in the text, and Find must still give "0".
    EXPECT_EQ(Preferences::Parse(result).Find("User", "New"), std::optional<std::string_view>("0"));
  }
}
