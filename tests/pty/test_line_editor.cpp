// The zelmar program on a pseudo-terminal: lines typed with editing keys,
// TAB completion of an object path, and the history kept between sessions.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto kPatience = std::chrono::seconds(20);  // only reached when something hangs

// One run of the program on a pseudo-terminal, in a folder of its own.
class PtySession {
 public:
  PtySession(const fs::path& folder, const std::string& script)
      : PtySession(folder, std::vector<std::string>{script}) {}
  // With no arguments the program opens the Console-IDE.
  PtySession(const fs::path& folder, const std::vector<std::string>& arguments) {
    std::vector<char*> argv{const_cast<char*>(ZELMAR_PROGRAM)};
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 100;
    pid_ = forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      if (chdir(folder.c_str()) != 0) _exit(126);
      setenv("TERM", "xterm", 1);
      setenv("HOME", folder.c_str(), 1);
      setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
      setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      execv(ZELMAR_PROGRAM, argv.data());
      _exit(127);
    }
  }
  ~PtySession() {
    if (pid_ > 0 && !reaped_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  bool Started() const { return pid_ > 0; }

  // Reads until the output after the last text waited for holds `text`.
  bool WaitFor(std::string_view text) {
    const auto deadline = Clock::now() + kPatience;
    for (;;) {
      size_t at = output_.find(text, seen_);
      if (at != std::string::npos) {
        seen_ = at + text.size();
        return true;
      }
      if (Clock::now() >= deadline || !ReadSome(deadline)) return false;
    }
  }

  void Type(std::string_view keys) {
    while (!keys.empty()) {
      ssize_t n = write(master_, keys.data(), keys.size());
      if (n <= 0 && errno != EINTR) return;
      if (n > 0) keys.remove_prefix(static_cast<size_t>(n));
    }
  }

  // Reads what is left and gives the exit status (-1: no normal exit in time).
  int Finish() {
    const auto deadline = Clock::now() + kPatience;
    while (ReadSome(deadline)) {
    }
    int status = 0;
    while (Clock::now() < deadline) {
      pid_t done = waitpid(pid_, &status, WNOHANG);
      if (done == pid_) {
        reaped_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      poll(nullptr, 0, 10);
    }
    return -1;
  }

  const std::string& Output() const { return output_; }

 private:
  // False when the terminal closed (the program ended) or the deadline passed.
  bool ReadSome(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd ready{master_, POLLIN, 0};
    if (poll(&ready, 1, static_cast<int>(left)) <= 0) return false;
    char buffer[4096];
    ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) return false;  // EIO once the program's side is closed
    output_.append(buffer, static_cast<size_t>(n));
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  bool reaped_ = false;
  std::string output_;
  size_t seen_ = 0;
};

class LineEditor : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("zelmar_pty_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }

  void WriteScript(const std::string& name, const std::string& text) {
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  std::string History() {
    std::ifstream in(folder / "state/zelmar/history", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path folder;
};

}  // namespace

TEST_F(LineEditor, EditingCompletionAndHistory) {
  WriteScript("ask.zs",
              "a = cns\\input(\"Name\")\n"
              "output \"got[\" << a << \"]\"\n"
              "b = cns\\input(\"Path\")\n"
              "output \"got[\" << b << \"]\"\n");
  {
    PtySession session(folder, "ask.zs");
    ASSERT_TRUE(session.Started());
    ASSERT_TRUE(session.WaitFor("Name: ")) << session.Output();
    session.Type(
        "bcd\x01"
        "a\r");  // Ctrl-A goes to the line start
    EXPECT_TRUE(session.WaitFor("got[abcd]")) << session.Output();
    ASSERT_TRUE(session.WaitFor("Path: ")) << session.Output();
    session.Type("std\\cons\t\r");
    EXPECT_TRUE(session.WaitFor("got[std\\console]")) << session.Output();
    EXPECT_EQ(session.Finish(), 0) << session.Output();
    // Opening the console names the window and leaves the screen as it is.
    EXPECT_NE(session.Output().find("\x1b]0;Zelmar 5.10\a"), std::string::npos);
    EXPECT_EQ(session.Output().find("\x1b[2J"), std::string::npos);
  }
  const std::string history = History();
  EXPECT_NE(history.find("abcd"), std::string::npos) << history;
  EXPECT_NE(history.find("console"), std::string::npos) << history;

  // The next session finds the last line again with the Up key.
  WriteScript("again.zs", "c = cns\\input(\"Again\")\noutput \"got[\" << c << \"]\"\n");
  PtySession again(folder, "again.zs");
  ASSERT_TRUE(again.WaitFor("Again: ")) << again.Output();
  again.Type("\x1b[A\r");
  EXPECT_TRUE(again.WaitFor("got[std\\console]")) << again.Output();
  EXPECT_EQ(again.Finish(), 0) << again.Output();
}

// A history that cannot be written (a file stands where the folder should be)
// costs the history, not the line.
TEST_F(LineEditor, UnwritableHistoryIsNoFailure) {
  std::ofstream(folder / "state") << "not a folder";
  WriteScript("ask.zs", "a = cns\\input(\"Name\")\noutput \"got[\" << a << \"]\"\n");
  PtySession session(folder, "ask.zs");
  ASSERT_TRUE(session.WaitFor("Name: ")) << session.Output();
  session.Type("kept\r");
  EXPECT_TRUE(session.WaitFor("got[kept]")) << session.Output();
  EXPECT_EQ(session.Finish(), 0) << session.Output();
}

// Ctrl-C in the Console-IDE stops what runs (the tour, a statement, an
// unfinished statement), never the session: its definitions stay.
TEST_F(LineEditor, CtrlCStopsTheStatementAndKeepsTheSession) {
  PtySession session(folder, std::vector<std::string>{});
  ASSERT_TRUE(session.Started());
  // The tour greets a person at a terminal; Ctrl-C ends it at its first pause.
  ASSERT_TRUE(session.WaitFor("press Enter")) << session.Output();
  session.Type("\x03");
  session.Type("kept = 41\r");
  session.Type("n = 0; while (1) { n++ }\r");
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  session.Type("\x03");
  ASSERT_TRUE(session.WaitFor("Interrupted")) << session.Output();
  EXPECT_TRUE(session.WaitFor("at <console>:1")) << session.Output();
  session.Type("output \"n=\" << (n > 0) << \" kept=\" << kept + 1\r");
  EXPECT_TRUE(session.WaitFor("n=True kept=42")) << session.Output();
  // At a continuation prompt Ctrl-C drops the unfinished statement.
  session.Type("g(x) {\r");
  session.Type("  x + 1\r");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  session.Type("\x03");
  session.Type("output \"after\"\r");
  EXPECT_TRUE(session.WaitFor("after")) << session.Output();
  // At an empty prompt it tells the way out.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  session.Type("\x03");
  EXPECT_TRUE(session.WaitFor("To leave the Console-IDE")) << session.Output();
  session.Type("end\r");
  EXPECT_EQ(session.Finish(), 0) << session.Output();
}

// A script run from the shell stops at Ctrl-C with the error and its place,
// and the program ends with the status a shell gives an interrupted one.
TEST_F(LineEditor, CtrlCStopsAScriptWithStatus130) {
  WriteScript("loop.zs", "output \"looping\"\nn = 0\nwhile (1) {\n  n++\n}\n");
  PtySession session(folder, "loop.zs");
  ASSERT_TRUE(session.WaitFor("looping")) << session.Output();
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  session.Type("\x03");
  EXPECT_TRUE(session.WaitFor("Interrupted")) << session.Output();
  EXPECT_TRUE(session.WaitFor("at loop.zs:")) << session.Output();
  EXPECT_EQ(session.Finish(), 130) << session.Output();
}

// The tour greets a person once: it leaves New = 0 in the user's own options
// file, and the next Console-IDE opens without it.
TEST_F(LineEditor, TheTourGreetsOnce) {
  {
    PtySession first(folder, std::vector<std::string>{});
    ASSERT_TRUE(first.WaitFor("Welcome to Zelmar")) << first.Output();
    ASSERT_TRUE(first.WaitFor("press Enter")) << first.Output();
    first.Type("\x03");
    first.Type("end\r");
    EXPECT_EQ(first.Finish(), 0) << first.Output();
  }
  std::ifstream in(folder / "config/zelmar/Options.txt", std::ios::binary);
  const std::string options(std::istreambuf_iterator<char>(in), {});
  EXPECT_EQ(options, "[User]\r\nNew = 0\r\n");
  PtySession second(folder, std::vector<std::string>{});
  second.Type("output \"second\"\r");
  ASSERT_TRUE(second.WaitFor(" : second")) << second.Output();
  second.Type("end\r");
  EXPECT_EQ(second.Finish(), 0) << second.Output();
  EXPECT_EQ(second.Output().find("Welcome to Zelmar"), std::string::npos) << second.Output();
}

// In the Console-IDE, TAB after a variable and ":" completes a method of its
// value's class.
TEST_F(LineEditor, TabCompletesAMethodAfterAValue) {
  fs::create_directories(folder / "config/zelmar");
  std::ofstream(folder / "config/zelmar/Options.txt", std::ios::binary) << "[User]\r\nNew = 0\r\n";
  PtySession session(folder, std::vector<std::string>{});
  ASSERT_TRUE(session.Started());
  session.Type("word = \"abc\"\r");
  session.Type("output word:leng\t");
  // The editor redraws only the end of the line: the typed part, then "th".
  ASSERT_TRUE(session.WaitFor("output word:leng")) << session.Output();
  ASSERT_TRUE(session.WaitFor("th")) << session.Output();
  session.Type("()\r");
  // "word:leng()" would fail: the line holds the whole method name.
  EXPECT_TRUE(session.WaitFor(">>>\x1b[0m : 3")) << session.Output();
  session.Type("end\r");
  EXPECT_EQ(session.Finish(), 0) << session.Output();
}
