// Tutorial tests: every tutorial of resources/Tutorials/<language>/ keeps the
// file format that the Console-IDE plays, and its #EXECUTE blocks run, in
// order and without an error, through the library.
//
// The format: a line is a directive only when it equals one exactly
// ("#TITLE", "#CODE", "#ENDCODE", "#EXECUTE", "#ENDEXECUTE", "#STOP",
// "#SPACE"); "#TITLE" takes the next line as its title; "#CODE" and "#EXECUTE"
// run up to their closing line. The checks here also reject what the player
// would take silently but a writer surely did not mean: a line that looks
// like a misspelt directive, a directive inside a code block, UTF-8 text
// (tutorials are Latin-1) and line ends other than CR LF.
//
// Each file runs twice from a clean tree, in an empty working directory: the
// second pass is the user playing the lesson again in the same session, and
// the directory must be empty again afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "api/execute.h"
#include "core/error.h"
#include "script_sandbox.h"

using namespace zelmar;

namespace {

const std::string kTutorials = ZELMAR_SOURCE_DIR "/resources/Tutorials";
constexpr std::array<std::string_view, 2> kLanguages = {"English", "German"};
constexpr std::array<std::string_view, 7> kDirectives = {"#TITLE",      "#CODE", "#ENDCODE", "#EXECUTE",
                                                         "#ENDEXECUTE", "#STOP", "#SPACE"};
// Names of the functions that wait for the user; a tutorial runs its blocks
// without stopping, so they belong in #CODE blocks only.
constexpr std::array<std::string_view, 7> kInputNames = {"input",   "inp",     "inputCode", "inputYesNo",
                                                         "inputyn", "message", "msg"};

struct Block {
  int line = 0;  // of its "#EXECUTE"
  std::string text;
};

struct Tutorial {
  std::vector<Block> blocks;
  std::vector<std::string> problems;  // each with its line number
};

bool IsDirective(std::string_view line) {
  return std::find(kDirectives.begin(), kDirectives.end(), line) != kDirectives.end();
}

std::string Trimmed(std::string_view s) {
  std::size_t from = s.find_first_not_of(" \t");
  if (from == std::string_view::npos) return {};
  return std::string(s.substr(from, s.find_last_not_of(" \t") - from + 1));
}

std::string Upper(std::string s) {
  for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return s;
}

// A line that is no directive but reads like one: "#" and an upper-case
// letter ("#TITEL", "#Stop"), or a directive in another case or with blanks
// as its first word ("#title", " #STOP", "#CODE here").
bool LooksLikeDirective(std::string_view line) {
  if (IsDirective(line)) return false;
  std::string t = Trimmed(line);
  if (t.size() >= 2 && t[0] == '#' && std::isupper(static_cast<unsigned char>(t[1]))) return true;
  return IsDirective(Upper(t.substr(0, t.find_first_of(" \t"))));
}

// The names in a line of code, strings and comments left out.
std::vector<std::string> NamesIn(std::string_view line) {
  std::vector<std::string> names;
  std::string name;
  bool inString = false;
  for (char ch : line) {
    if (inString) {
      inString = ch != '"';
      continue;
    }
    if (ch == '\'') break;
    if (std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '?' || ch == '!') {
      name += ch;
      continue;
    }
    if (!name.empty()) names.push_back(std::move(name)), name.clear();
    inString = ch == '"';
  }
  if (!name.empty()) names.push_back(std::move(name));
  return names;
}

// Splits as the player reads (CR LF, CR or LF); notes any end but CR LF.
std::vector<std::string> LinesOf(const std::string& bytes, std::vector<std::string>& problems) {
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    char ch = bytes[i];
    if (ch != '\r' && ch != '\n') {
      line += ch;
      continue;
    }
    bool crlf = ch == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n';
    if (crlf)
      ++i;
    else
      problems.push_back("line " + std::to_string(lines.size() + 1) + ": line end is not CR LF");
    lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// A lead byte followed by a continuation byte: UTF-8, where Latin-1 belongs.
void CheckLatin1(const std::string& bytes, std::vector<std::string>& problems) {
  int line = 1;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    auto lead = static_cast<unsigned char>(bytes[i]), next = static_cast<unsigned char>(bytes[i + 1]);
    if (bytes[i] == '\n') ++line;
    if (lead >= 0xC2 && lead <= 0xF4 && next >= 0x80 && next <= 0xBF) {
      problems.push_back("line " + std::to_string(line) + ": UTF-8 text, tutorials are Latin-1");
      return;
    }
  }
}

// Reads a tutorial's lines as the player does, noting each breach of the format.
class Parser {
 public:
  explicit Parser(const std::string& bytes) {
    CheckLatin1(bytes, t_.problems);
    lines_ = LinesOf(bytes, t_.problems);
  }
  Tutorial Run() && {
    for (i_ = 0; i_ < lines_.size(); ++i_) {
      if (mode_ == Mode::Text)
        TextLine();
      else
        BlockLine();
    }
    if (mode_ == Mode::Code) Problem(opened_, "#CODE without #ENDCODE");
    if (mode_ == Mode::Execute) {
      Problem(opened_, "#EXECUTE without #ENDEXECUTE");
      t_.blocks.pop_back();  // the player does not run it
    }
    return std::move(t_);
  }

 private:
  enum class Mode { Text, Code, Execute };

  void Problem(std::size_t index, const std::string& what) {
    t_.problems.push_back("line " + std::to_string(index + 1) + ": " + what);
  }
  bool IsTitle(std::size_t index) const {
    return index < lines_.size() && !Trimmed(lines_[index]).empty() && !IsDirective(lines_[index]) &&
           !LooksLikeDirective(lines_[index]);
  }
  void TextLine() {
    const std::string& line = lines_[i_];
    if (line == "#TITLE") {
      if (IsTitle(i_ + 1))
        ++i_;
      else
        Problem(i_, "#TITLE without a title line after it");
    } else if (line == "#CODE" || line == "#EXECUTE") {
      mode_ = line == "#CODE" ? Mode::Code : Mode::Execute;
      opened_ = i_;
      if (mode_ == Mode::Execute) t_.blocks.push_back({static_cast<int>(i_ + 1), {}});
    } else if (line == "#ENDCODE" || line == "#ENDEXECUTE") {
      Problem(i_, line + " without its opening line");
    } else if (LooksLikeDirective(line)) {
      Problem(i_, "\"" + line + "\" looks like a misspelt directive");
    }
  }
  void BlockLine() {
    const std::string& line = lines_[i_];
    if (line == (mode_ == Mode::Code ? "#ENDCODE" : "#ENDEXECUTE")) {
      mode_ = Mode::Text;
    } else if (IsDirective(line) || LooksLikeDirective(line)) {
      Problem(i_, "\"" + line + "\" inside the block opened at line " + std::to_string(opened_ + 1));
    } else if (mode_ == Mode::Execute) {
      Block& b = t_.blocks.back();
      if (!b.text.empty()) b.text += "\r\n";
      b.text += line;
      for (const std::string& name : NamesIn(line))
        if (std::find(kInputNames.begin(), kInputNames.end(), name) != kInputNames.end())
          Problem(i_, "\"" + name + "\" waits for the user: show it in #CODE, do not run it");
    }
  }

  Tutorial t_;
  std::vector<std::string> lines_;
  std::size_t i_ = 0;
  Mode mode_ = Mode::Text;
  std::size_t opened_ = 0;  // index of the open "#CODE" or "#EXECUTE"
};

Tutorial Parse(const std::string& bytes) { return Parser(bytes).Run(); }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct TutorialFile {
  std::string language;
  std::string name;
  std::string Path() const { return kTutorials + "/" + language + "/" + name; }
};

void PrintTo(const TutorialFile& f, std::ostream* os) { *os << f.language << "/" << f.name; }

std::vector<std::string> FilesOf(std::string_view language) {
  return testing_support::FilesEndingIn(kTutorials + "/" + std::string(language), ".txt");
}

std::vector<TutorialFile> AllFiles() {
  std::vector<TutorialFile> files;
  for (std::string_view language : kLanguages)
    for (std::string& name : FilesOf(language)) files.push_back({std::string(language), std::move(name)});
  return files;
}

std::string FileName(const testing::TestParamInfo<TutorialFile>& info) {
  std::string name = info.param.language + "_" + info.param.name.substr(0, info.param.name.size() - 4);
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
}

TEST(TutorialSet, EachLanguageHoldsTheStartAndTheSameLessons) {
  std::vector<std::string> english = FilesOf("English");
  EXPECT_GE(english.size(), 6u) << "the start tutorial and at least five lessons";
  EXPECT_NE(std::find(english.begin(), english.end(), "start.txt"), english.end());
  EXPECT_EQ(FilesOf("German"), english);
}

TEST(TutorialSet, StartTutorialSaysWhereItIsTurnedOff) {
  for (std::string_view language : kLanguages) {
    std::string start = ReadBytes(kTutorials + "/" + std::string(language) + "/start.txt");
    EXPECT_NE(start.find("New = 0"), std::string::npos) << language;
    EXPECT_NE(start.find("~/.config/zelmar/Options.txt"), std::string::npos) << language;
  }
}

// The checker itself must see each kind of fault, or a clean result means nothing.
TEST(TutorialFormatCheck, FindsEachKindOfFault) {
  struct Case {
    const char* text;
    const char* problem;  // the start of the one problem expected, or "" for none
  };
  const Case cases[] = {
      {"#TITLE\r\nIntro\r\nHello\r\n#EXECUTE\r\noutput 1\r\n#ENDEXECUTE\r\n#STOP\r\n#SPACE\r\n", ""},
      {"#CODE\r\n#include(\"a.zs\")\r\n#pi\r\n#ENDCODE\r\n#title is plain text, but suspect\r\n",
       "line 5: \"#title is plain"},
      {"#TITLE\r\n", "line 1: #TITLE without a title"},
      {"#TITLE\r\n#STOP\r\n", "line 1: #TITLE without a title"},
      {"#CODE\r\nx = 1\r\n", "line 1: #CODE without #ENDCODE"},
      {"#EXECUTE\r\nx = 1\r\n#ENDCODE\r\n#ENDEXECUTE\r\n", "line 3: \"#ENDCODE\" inside the block"},
      {"#ENDEXECUTE\r\n", "line 1: #ENDEXECUTE without its opening"},
      {"#TITEL\r\nx\r\n", "line 1: \"#TITEL\" looks like"},
      {" #STOP\r\n", "line 1: \" #STOP\" looks like"},
      {"Text\nmore\r\n", "line 1: line end is not CR LF"},
      {"Gr\xC3\xBC\xC3\x9F\x65\r\n", "line 1: UTF-8 text"},
      {"Gr\xFC\xDF\x65\r\n", ""},
      {"#EXECUTE\r\nname = cns:input(\"Name? \")\r\n#ENDEXECUTE\r\n", "line 2: \"input\" waits"},
      {"#EXECUTE\r\noutput \"input\" ' input\r\n#ENDEXECUTE\r\n", ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> problems = Parse(c.text).problems;
    if (*c.problem == '\0') {
      EXPECT_EQ(problems, std::vector<std::string>()) << c.text;
    } else {
      ASSERT_EQ(problems.size(), 1u) << c.text;
      EXPECT_EQ(problems[0].rfind(c.problem, 0), 0u) << problems[0];
    }
  }
  Tutorial cut = Parse("#EXECUTE\r\noutput 1\r\n#ENDEXECUTE\r\n#EXECUTE\r\noutput 2\r\n");
  ASSERT_EQ(cut.blocks.size(), 1u) << "a block cut off by the end of the file is not run";
  EXPECT_EQ(cut.blocks[0].line, 1);
  EXPECT_EQ(cut.blocks[0].text, "output 1");
}

class TutorialFormat : public testing::TestWithParam<TutorialFile> {};

TEST_P(TutorialFormat, IsWellFormed) {
  std::string bytes = ReadBytes(GetParam().Path());
  ASSERT_FALSE(bytes.empty()) << GetParam().Path();
  EXPECT_EQ(Parse(bytes).problems, std::vector<std::string>()) << GetParam().Path();
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialFormat, testing::ValuesIn(AllFiles()), FileName);

// Runs in a fresh, empty working directory, so that the files a lesson
// writes land there and nowhere else.
class TutorialRun : public testing_support::ScriptSandboxTest<TutorialFile> {
 protected:
  void SetUp() override {
    ScriptSandboxTest::SetUp();
    home_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "zelmar-tutorial-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    work_ = pattern;
    std::filesystem::current_path(work_);
  }
  void TearDown() override {
    ScriptSandboxTest::TearDown();  // closes the files and ends the programs still held
    std::filesystem::current_path(home_);
    if (!work_.empty()) std::filesystem::remove_all(work_);
  }
  std::filesystem::path home_, work_;
};

TEST_P(TutorialRun, BlocksRunInOrderAndAgain) {
  const TutorialFile& file = GetParam();
  Tutorial t = Parse(ReadBytes(file.Path()));
  for (int pass = 1; pass <= 2; ++pass) {
    for (const Block& b : t.blocks) {
      BreakCount = 0;
      ExecuteCommands(b.text.c_str(), nullptr, false);
      if (!ErrorPending) continue;
      std::string error = TakeErrorText();
      FAIL() << file.language << "/" << file.name << ", pass " << pass << ", block at line " << b.line << " failed:\n"
             << error << "\nblock:\n"
             << b.text;
    }
  }
  std::vector<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(work_)) left.push_back(entry.path().filename());
  EXPECT_EQ(left, std::vector<std::string>()) << "files the tutorial left in the working directory";
}

INSTANTIATE_TEST_SUITE_P(Tutorials, TutorialRun, testing::ValuesIn(AllFiles()), FileName);

}  // namespace
