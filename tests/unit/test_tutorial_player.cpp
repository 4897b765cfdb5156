// The tutorial player: what each directive writes, how many Enters it waits
// for, how code blocks run and stop it, and every shipped tutorial played to
// its end.
#include <gtest/gtest.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "api/execute.h"
#include "console/console.h"
#include "console/options.h"
#include "console/tutorial.h"
#include "console/user_options.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/evaluator.h"
#include "platform/home.h"
#include "script_sandbox.h"

using namespace zelmar;

namespace {

const std::string kSeparator = std::string(73, '-') + "\n";
const std::string kTutorials = ZELMAR_SOURCE_DIR "/resources/Tutorials";

class TutorialPlayer : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("zelmar_tutorial_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    for (Object* group : {Root.main, Root.pre})
      for (Item* i = group->group()->children->first; i; i = i->next)
        standing_.push_back(static_cast<Object*>(i->data));
    SetConsoleSinkForTesting(&out, false);
    SetConsoleInputForTesting(&in);
  }
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    SetConsoleInputForTesting(nullptr);
    FreeAdded();
    std::filesystem::remove_all(folder_);
  }
  // Clears the error and frees what the tutorials defined in main and pre.
  void FreeAdded() {
    TakeErrorText();
    BreakCount = 0;
    for (Object* group : {Root.main, Root.pre}) {
      List* children = group->group()->children;
      while (children->last && std::find(standing_.begin(), standing_.end(),
                                         static_cast<Object*>(children->last->data)) == standing_.end())
        FreeObject(static_cast<Object*>(children->last->data));
    }
  }
  // Writes a tutorial whose lines end in CR LF and gives its path.
  std::string Tutorial(const std::string& lines) {
    std::string path = (folder_ / "lesson.txt").string();
    std::string text;
    for (char c : lines) text += c == '\n' ? std::string("\r\n") : std::string(1, c);
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }

  std::filesystem::path folder_;
  std::vector<Object*> standing_;
  std::string out;
  std::string in;
};

}  // namespace

TEST_F(TutorialPlayer, TitleAndTextLines) {
  RunTutorial(Tutorial("#TITLE\nIntro\nHello\n"));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(out, kSeparator + "    : < Intro >\n" + "    :   Hello\n" + kSeparator);
}

TEST_F(TutorialPlayer, DirectivesAndPlainLines) {
  RunTutorial(Tutorial("#SPACE\n\n#title\n#TITLE\n"));
  EXPECT_EQ(out, "    :   \n" + std::string("    :   #title\n") + kSeparator + "    : <  >\n" + kSeparator);
}

// Every shown code line waits for one Enter; the rest of the input is left.
TEST_F(TutorialPlayer, CodeLinesWaitForEnterEach) {
  in = "\n\n\nrest\n";
  RunTutorial(Tutorial("#CODE\na = 1\nb = 2\nc = 3\n#ENDCODE\n"));
  EXPECT_EQ(in, "rest\n");
  EXPECT_NE(out.find("    :     a = 1\n\n    :     b = 2\n\n    :     c = 3\n\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("#ENDCODE"), std::string::npos);

  in = "\nrest\n";
  RunTutorial(Tutorial("#STOP\n#STOP\n"));
  EXPECT_EQ(in, "");  // the second stop took the next line too
}

// At the end of the input nothing is waited for and nothing more is read.
TEST_F(TutorialPlayer, EndOfInputDoesNotWait) {
  RunTutorial(Tutorial("#CODE\nx\ny\n#ENDCODE\n#STOP\nEnd\n"));
  EXPECT_FALSE(ErrorPending);
  EXPECT_NE(out.find("    :   End\n"), std::string::npos);
}

TEST_F(TutorialPlayer, ExecuteBlocksRunTheirOwnLines) {
  RunTutorial(Tutorial("#EXECUTE\nn = 1\noutput n\n#ENDEXECUTE\n#EXECUTE\nn = n + 1\noutput n\n#ENDEXECUTE\n"));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(out, ">>> : 1\n>>> : 2\n" + kSeparator);
}

TEST_F(TutorialPlayer, BlockWithoutEndRunsNothing) {
  RunTutorial(Tutorial("#EXECUTE\noutput 1\n"));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(out, kSeparator);
}

// An error stops the tutorial after the closing separator, still pending.
TEST_F(TutorialPlayer, ErrorInBlockStopsTheTutorial) {
  RunTutorial(Tutorial("#EXECUTE\noutput 1\ny = 1 / 0\n#ENDEXECUTE\nNot shown\n#EXECUTE\noutput 2\n#ENDEXECUTE\n"));
  EXPECT_TRUE(ErrorPending);
  EXPECT_EQ(out, ">>> : 1\n" + kSeparator);
}

// A block that ends the script ends only itself.
TEST_F(TutorialPlayer, EndInBlockDoesNotLeak) {
  RunTutorial(Tutorial("#EXECUTE\nend\n#ENDEXECUTE\n#EXECUTE\noutput 2\n#ENDEXECUTE\n"));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(BreakCount, 0);
  EXPECT_EQ(out, ">>> : 2\n" + kSeparator);
}

TEST_F(TutorialPlayer, LineEndsOfAllKinds) {
  std::string path = (folder_ / "ends.txt").string();
  std::ofstream(path, std::ios::binary) << "a\rb\nc\r\n\r\rd";
  RunTutorial(path);
  EXPECT_EQ(out, "    :   a\n    :   b\n    :   c\n    :   d\n" + kSeparator);
}

TEST_F(TutorialPlayer, MissingFile) {
  std::string path = (folder_ / "none.txt").string();
  RunTutorial(path);
  EXPECT_EQ(TakeErrorText(), "Can not open the tutorial: \"" + path + "\"");
  EXPECT_EQ(out, "");
}

TEST_F(TutorialPlayer, TutorialCommandPlaysTheChosenFile) {
  in = Tutorial("#TITLE\nChosen\n") + "\n";
  TutorialCommand();
  EXPECT_NE(out.find("    : < Chosen >\n"), std::string::npos) << out;
  // The box lists the lessons of the language's folder before it asks.
  EXPECT_NE(out.find("\n -  : 01-values.txt\n"), std::string::npos) << out;
  EXPECT_NE(out.find("\n -  : start.txt\n<<< : File: "), std::string::npos) << out;
  EXPECT_FALSE(ErrorPending);

  out.clear();
  in = (folder_ / "none.txt").string() + "\n";
  TutorialCommand();
  EXPECT_NE(out.find("<!> : Can not open the tutorial: \""), std::string::npos) << out;
  EXPECT_FALSE(ErrorPending);

  out.clear();
  in = "\n";  // a cancelled box plays nothing
  TutorialCommand();
  EXPECT_EQ(out.find(kSeparator), std::string::npos) << out;
}

// ".tutorial NAME": a path that can be read is taken as it is; otherwise the
// name is looked for in the tutorial folder of the user's language, as given
// or with ".txt"; a name found nowhere stays as typed, for the error to name.
TEST_F(TutorialPlayer, NamedTutorialsAreFoundInTheLanguageFolder) {
  const std::string lessons = HomePath("Tutorials/" + UserLanguage());
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
  std::ofstream("start.txt") << "#TITLE\nOwn\n";  // a file here shadows the lesson
  std::ofstream("mine") << "#TITLE\nMine\n";
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"mine", "mine"},
      {"start.txt", "start.txt"},
      {"start", lessons + "/start.txt"},
      {"01-values", lessons + "/01-values.txt"},
      {"01-values.txt", lessons + "/01-values.txt"},
      {"nosuch", "nosuch"},
      {"/nowhere/start.txt", "/nowhere/start.txt"},  // an absolute path is not looked for elsewhere
  };
  for (const Case& c : cases) EXPECT_EQ(TutorialFileFor(c.name), c.file) << c.name;

  in = std::string(50, '\n');
  NamedTutorialCommand("\"mine\"");
  EXPECT_NE(out.find("    : < Mine >\n"), std::string::npos) << out;
  out.clear();
  NamedTutorialCommand("nosuch");
  EXPECT_EQ(out, "<!> : Can not open the tutorial: \"nosuch\"\n");
  EXPECT_FALSE(ErrorPending);
  std::filesystem::current_path(home);
}

// Every shipped lesson, start tutorials included, plays to its end with
// enough Enters, and none of its blocks fails. Each plays from a clean tree,
// in an empty working directory, as files lessons write land there.
TEST_F(TutorialPlayer, ShippedTutorialsPlayToTheEnd) {
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(folder_);
  for (const char* language : {"English", "German"}) {
    const std::string folder = kTutorials + "/" + language;
    for (const std::string& file : testing_support::FilesEndingIn(folder, ".txt")) {
      out.clear();
      in = std::string(2000, '\n') + "left\n";
      RunTutorial(folder + "/" + file);
      EXPECT_FALSE(ErrorPending) << language << "/" << file << ": " << ErrorText;
      TakeErrorText();
      EXPECT_TRUE(in.ends_with("\nleft\n")) << language << "/" << file;
      EXPECT_TRUE(out.ends_with(kSeparator)) << language << "/" << file;
      FreeAdded();
    }
  }
  std::filesystem::current_path(home);
}

// The start tutorial greets a person at a terminal only: with input from a
// pipe (here the test input) it does not play, and the new-user flag stays.
TEST_F(TutorialPlayer, StartTutorialWaitsForAPersonAtATerminal) {
  in.assign(500, '\n');
  StartTutorial();
  EXPECT_EQ(out, "");
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(TakeNewUserFlag(), CurrentOptions().userNew != 0);
  EXPECT_FALSE(TakeNewUserFlag());
}

// On a terminal the wait takes keys until Enter, and gives the terminal its
// line mode back; a terminal that hangs up ends the wait.
class TerminalWait : public ::testing::Test {
 protected:
  void SetUp() override {
    SetConsoleSinkForTesting(&out, false);
    savedStdin_ = dup(STDIN_FILENO);
    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    ASSERT_EQ(dup2(slave_, STDIN_FILENO), STDIN_FILENO);
  }
  void TearDown() override {
    dup2(savedStdin_, STDIN_FILENO);
    close(savedStdin_);
    close(slave_);
    if (master_ >= 0) close(master_);
    SetConsoleSinkForTesting(nullptr, false);
  }
  std::string out;
  int savedStdin_ = -1, master_ = -1, slave_ = -1;
};

TEST_F(TerminalWait, KeysUntilEnter) {
  ASSERT_EQ(write(master_, "ab\r", 3), 3);
  WaitForEnter();
  termios mode;
  ASSERT_EQ(tcgetattr(STDIN_FILENO, &mode), 0);
  EXPECT_TRUE(mode.c_lflag & ICANON);
  EXPECT_TRUE(mode.c_lflag & ECHO);
  EXPECT_TRUE(mode.c_lflag & ISIG);
}

TEST_F(TerminalWait, HangUpEndsTheWait) {
  close(master_);
  master_ = -1;
  WaitForEnter();
  SUCCEED();
}
