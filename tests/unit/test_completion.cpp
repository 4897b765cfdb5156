// Line completion: object paths from the tree, file names from a folder, the
// switch between the two, and the state folder the history is kept in.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "api/execute.h"
#include "console/completion.h"
#include "core/error.h"
#include "core/object.h"
#include "platform/file_names.h"
#include "platform/state_folder.h"

using namespace zelmar;
namespace fs = std::filesystem;
using Words = std::vector<std::string>;

namespace {

// The process id keeps parallel runs apart, and tests in one process stay apart by passing
// different names. Whatever an earlier process with the same id left there is deleted first, since
// stray files would show up in the listings; remove_all accepts a path that does not exist.
fs::path FreshFolder(const std::string& name) {
  fs::path folder = fs::temp_directory_path() / ("zelmar_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

TEST(Completion, ObjectPaths) {
  struct Case {
    const char* before;
    size_t wordStart;
    Words words;
  } cases[] = {
      {"std\\cons", 0, {"std\\console"}},
      {"x = std\\cons", 4, {"std\\console"}},
      {"cns\\inp", 0, {"cns\\input", "cns\\inputCode", "cns\\inputYesNo", "cns\\inputyn"}},
      {"std\\console\\pr", 0, {"std\\console\\print"}},
      {"output mat", 7, {"math"}},  // one part: main's and std's children
      {"(st", 1, {"std", "string"}},
      {"!std\\cons", 1, {"std\\console"}},  // "!" before a name is an operator
      {"std\\nosuch\\x", 0, {}},
      {"cns\\print\\x", 0, {}},  // a function holds no children
      {"3ab", 0, {}},            // a number, not a path
      {"\\std", 0, {}},
      {"x = ", 4, {}},  // no word: checked below
  };
  for (const Case& c : cases) {
    Completions found = CompleteObjectPath(c.before);
    EXPECT_EQ(found.wordStart, c.wordStart) << c.before;
    if (std::string_view(c.before).ends_with(' ')) {
      EXPECT_GT(found.words.size(), 10u) << "an empty word lists main's and std's children";
      continue;
    }
    EXPECT_EQ(found.words, c.words) << c.before;
  }
}

// After a variable and ":" the methods of its value's class, builtin or
// scripted; after a group or an object value and "\\" their members. The
// name before them is looked up as a typed statement finds it, and nothing
// is defined or run by looking.
TEST(Completion, MembersAfterAValue) {
  const char* setup =
      "complS = \"abc\"\r\n"
      "complPoint { _new() { this\\xPos = 0 }; lenOf() { 1 }; lift() {} }\r\n"
      "complP.complPoint\r\n"
      "complO.object\r\n"
      "complO\\member = 5\r\n"
      "complQ = [1, 2]\r\n"
      "complCall() { complCalls = 1 }";
  ExecuteCommands(setup, nullptr, false);
  ASSERT_FALSE(ErrorPending) << ErrorText;
  const size_t mainChildren = Root.main->group()->children->count;
  struct Case {
    const char* before;
    size_t wordStart;
    Words words;
  } cases[] = {
      {"complS:le", 0, {"complS:len", "complS:length"}},
      {"x = complS:lCase", 4, {"complS:lCase", "complS:lCase!"}},
      {"complP:l", 0, {"complP:lenOf", "complP:lift"}},  // a scripted class
      {"complP\\x", 0, {"complP\\xPos"}},                // its instance memory
      {"complO\\mem", 0, {"complO\\member"}},            // an object value's members
      {"complQ:pu", 0, {"complQ:push", "complQ:pushRef", "complQ:pushReference"}},
      {"complPoint\\le", 0, {"complPoint\\lenOf"}},  // the class is a group
      {"complPoint:le", 0, {}},                      // a group has no methods after ":"
      {"complS\\le", 0, {}},                         // a string holds no members
      {"complNone:le", 0, {}},                       // not found: not defined either
      {"complCall:x", 0, {}},                        // a function is not run
      {"complCall():x", 11, {}},                     // a call before ":" is no name
      {"complS:len:x", 0, {}},                       // a method holds nothing after it
      {"complS::le", 0, {}},
      {":le", 0, {}},
      {"std\\console:pr", 0, {}},
  };
  for (const Case& c : cases) {
    Completions found = CompleteObjectPath(c.before);
    EXPECT_EQ(found.wordStart, c.wordStart) << c.before;
    EXPECT_EQ(found.words, c.words) << c.before;
  }
  // Every method of the class when nothing of the name is typed yet.
  Completions all = CompleteObjectPath("complP:");
  EXPECT_EQ(all.words, (Words{"complP:_new", "complP:lenOf", "complP:lift"}));
  EXPECT_EQ(Root.main->group()->children->count, mainChildren);
  EXPECT_EQ(FindObject(Root.main, "complCalls"), nullptr);
  for (const char* name : {"complS", "complP", "complO", "complQ", "complCall", "complPoint"})
    FreeObject(FindObject(Root.main, name));
}

// Names are Latin-1 inside and UTF-8 on the terminal.
TEST(Completion, ObjectNamesBeyondAscii) {
  // "\xfc" is one byte in the tree, while the typed text and the results carry it as the two bytes
  // "\xc3\xbc", so completion has to convert in both directions.
  Object* group = CreateGroup("gr\xfcn", Root.main);
  CreateGroup("\xe4pfel", group);
  Completions found = CompleteObjectPath("gr\xc3\xbcn\\\xc3\xa4");
  EXPECT_EQ(found.wordStart, 0u);
  EXPECT_EQ(found.words, Words{"gr\xc3\xbcn\\\xc3\xa4pfel"});
  found = CompleteObjectPath("x = gr\xc3\xbc");
  EXPECT_EQ(found.wordStart, 4u);
  EXPECT_EQ(found.words, Words{"gr\xc3\xbcn"});
  // The group hangs in the global tree, so leaving it there would add a word to what later tests
  // complete from main.
  FreeObject(group);
}

TEST(Completion, FileNames) {
  const fs::path folder = FreshFolder("file_names");
  fs::create_directories(folder / "alps");
  // The folder alps has to exist by now, because ofstream creates files but no folders. Each
  // temporary stream closes at the end of its statement, so the files are complete before the
  // first lookup.
  for (const char* name : {"alpha.txt", "beta", ".hidden", "alps/inner.zs"}) std::ofstream(folder / name) << "x";
  const std::string base = folder.string();
  // A relative name is looked up from base, and results keep the folder part as typed: "alps/"
  // gives "alps/inner.zs". Folders end in a slash, and the dot file is listed only once a dot is
  // typed.
  struct Case {
    std::string base;
    std::string typed;
    Words paths;
  } cases[] = {
      {base, "al", {"alpha.txt", "alps/"}},
      {base, "", {"alpha.txt", "alps/", "beta"}},
      {base, "alps/", {"alps/inner.zs"}},
      {base, ".", {".hidden"}},
      {base, "zz", {}},
      {base, "nosuch/x", {}},
      {"", base + "/be", {base + "/beta"}},
      {"/nowhere/at/all", base + "/be", {base + "/beta"}},  // absolute: the base plays no part
      {base + "/", "b", {"beta"}},
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteFileName(c.base, c.typed), c.paths) << c.base << " | " << c.typed;
  fs::remove_all(folder);
}

// A file prompt switches TAB to file names for as long as it reads.
TEST(Completion, FilePromptSwitchesToFileNames) {
  const fs::path folder = FreshFolder("file_prompt");
  std::ofstream(folder / "script.zs") << "x";
  // The same check runs before and after the block, to show that object paths come back once the
  // last FileNameCompletion is destroyed.
  EXPECT_EQ(CompleteBeforeCursor("std\\cons").words, Words{"std\\console"});
  {
    FileNameCompletion outer(folder.string());
    Completions found = CompleteBeforeCursor("  scr");
    EXPECT_EQ(found.wordStart, 2u);
    EXPECT_EQ(found.words, Words{"script.zs"});
    {
      // The inner folder does not exist, so an empty result proves that the newest object decides;
      // the outer folder would have offered script.zs.
      FileNameCompletion inner("/nowhere/at/all");
      EXPECT_TRUE(CompleteBeforeCursor("scr").words.empty());
    }
    // Ending the inner scope brings back the outer folder, not object paths.
    EXPECT_EQ(CompleteBeforeCursor("scr").words, Words{"script.zs"});
  }
  EXPECT_EQ(CompleteBeforeCursor("std\\cons").words, Words{"std\\console"});
  fs::remove_all(folder);
}

// ---- The state folder -----------------------------------------------------

class StateFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = FreshFolder("state");
    Save("XDG_STATE_HOME", savedState);
    Save("HOME", savedHome);
  }
  // The environment belongs to the whole process, so changes would leak into later tests. Removing
  // entries needs write and search rights on the folder, hence the permissions before remove_all.
  void TearDown() override {
    Restore("XDG_STATE_HOME", savedState);
    Restore("HOME", savedHome);
    fs::permissions(folder, fs::perms::owner_all);
    fs::remove_all(folder);
  }
  // An unset variable leaves the optional empty, which differs from one set to "". The value is
  // copied because a later setenv may invalidate getenv's pointer.
  static void Save(const char* name, std::optional<std::string>& into) {
    if (const char* value = std::getenv(name)) into = value;
  }
  static void Restore(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  fs::path folder;
  std::optional<std::string> savedState, savedHome;
};

TEST_F(StateFolder, XdgStateHomeIsMadeWhenMissing) {
  // Neither deep nor state exists yet, so asking for the file path has to create three levels.
  setenv("XDG_STATE_HOME", (folder / "deep" / "state").c_str(), 1);
  EXPECT_EQ(StateFilePath("history"), (folder / "deep/state/zelmar/history").string());
  EXPECT_TRUE(fs::is_directory(folder / "deep/state/zelmar"));
}

TEST_F(StateFolder, RelativeOrMissingXdgStateHomeGivesHomeLocalState) {
  setenv("HOME", folder.c_str(), 1);
  for (const char* state : {"relative/state", ""}) {
    setenv("XDG_STATE_HOME", state, 1);
    EXPECT_EQ(StateFilePath("history"), (folder / ".local/state/zelmar/history").string()) << state;
  }
  unsetenv("XDG_STATE_HOME");
  EXPECT_EQ(StateFilePath("history"), (folder / ".local/state/zelmar/history").string());
}

TEST_F(StateFolder, NoPlaceGivesEmptyPath) {
  unsetenv("XDG_STATE_HOME");
  unsetenv("HOME");
  EXPECT_EQ(StateFilePath("history"), "");
  // A folder that cannot be made (a file stands in the way).
  std::ofstream(folder / "file") << "x";
  // HOME is still unset here, and a regular file cannot hold the zelmar folder, so the failure
  // must come back as an empty path.
  setenv("XDG_STATE_HOME", (folder / "file").c_str(), 1);
  EXPECT_EQ(StateFilePath("history"), "");
}
