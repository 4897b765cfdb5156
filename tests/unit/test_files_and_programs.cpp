// The platform side of fileStream and program: parameter words, byte files on
// descriptors that cannot seek, handles that never take the standard ones.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/byte_file.h"
#include "platform/process.h"

using namespace zelmar;

namespace {

TEST(SplitParameters, WordsAtBlanksWithQuotesGrouping) {
  struct Case {
    const char* text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"   \t ", {}},
      {"a", {"a"}},
      {"  a   b\tc  ", {"a", "b", "c"}},
      {"\"a  b\" c", {"a  b", "c"}},
      {"x\"a b\"y", {"xa by"}},
      {"\"\" a", {"", "a"}},
      {"say \\\"hi\\\"", {"say", "\"hi\""}},
      {"\"open", {"open"}},
      {"back\\slash", {"back\\slash"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitParameters(c.text), c.words) << c.text;
}

// A folder of its own for the files a test writes.
class ByteFiles : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelmar-bytes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }
  void TearDown() override {
    unlink(Path().c_str());
    rmdir(folder_.c_str());
  }
  std::string Path() const { return folder_ + "/data.bin"; }
  std::string folder_;
};

TEST_F(ByteFiles, HandlesAreNeverTheStandardDescriptors) {
  int32_t first = OpenByteFile(Path().c_str(), FileMode::Create);
  ASSERT_GT(first, 2);
  CloseByteFile(first);
  // With standard input closed, the next descriptor would be 0 ("no file").
  int saved = dup(0);
  close(0);
  int32_t handle = OpenByteFile(Path().c_str(), FileMode::ReadWrite);
  EXPECT_GT(handle, 2);
  EXPECT_EQ(fcntl(0, F_GETFD), -1);  // nothing left behind on 0
  EXPECT_TRUE(fcntl(handle, F_GETFD) & FD_CLOEXEC);
  CloseByteFile(handle);
  dup2(saved, 0);
  close(saved);
}

TEST_F(ByteFiles, ModesAndFailures) {
  EXPECT_EQ(OpenByteFile(Path().c_str(), FileMode::ReadOnly), 0);   // missing
  EXPECT_EQ(OpenByteFile(folder_.c_str(), FileMode::ReadOnly), 0);  // a directory
  EXPECT_EQ(OpenByteFile("", FileMode::ReadWrite), 0);
  int32_t w = OpenByteFile(Path().c_str(), FileMode::ReadWrite);
  ASSERT_GT(w, 0);
  EXPECT_TRUE(WriteBytes(w, "abc", 3));
  CloseByteFile(w);
  int32_t r = OpenByteFile(Path().c_str(), FileMode::ReadOnly);
  ASSERT_GT(r, 0);
  EXPECT_FALSE(WriteBytes(r, "x", 1));
  EXPECT_EQ(ReadByte(r), 'a');
  CloseByteFile(r);
  int32_t c = OpenByteFile(Path().c_str(), FileMode::Create);
  EXPECT_TRUE(AtFileEnd(c));
  CloseByteFile(c);
}

// On a pipe nothing can be stepped back: a byte given back is kept aside, so
// the end test and a CR without LF lose nothing.
TEST(ByteFilesOnPipes, GivenBackBytesAreReadAgain) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  int32_t reader = fcntl(fds[0], F_DUPFD_CLOEXEC, 3);
  close(fds[0]);
  ASSERT_EQ(write(fds[1], "a\rb\n", 4), 4);
  close(fds[1]);
  EXPECT_FALSE(AtFileEnd(reader));
  std::string line;
  EXPECT_EQ(ReadUpTo(reader, "\r\n", line, 100), '\r');
  EXPECT_EQ(line, "a");
  int next = ReadByte(reader);
  EXPECT_EQ(next, 'b');
  UnreadByte(reader, static_cast<unsigned char>(next));
  EXPECT_EQ(ReadUpTo(reader, "\r\n", line, 100), '\n');
  EXPECT_EQ(line, "b");
  EXPECT_TRUE(AtFileEnd(reader));
  EXPECT_EQ(ReadUpTo(reader, "\r\n", line, 100), -1);
  CloseByteFile(reader);
}

TEST_F(ByteFiles, ReadUpToStopsAtTheLimitAndLeavesThePositionPastTheStop) {
  int32_t f = OpenByteFile(Path().c_str(), FileMode::Create);
  ASSERT_TRUE(WriteBytes(f, "abcdef\0gh", 9));
  CloseByteFile(f);
  f = OpenByteFile(Path().c_str(), FileMode::ReadOnly);
  std::string text;
  EXPECT_EQ(ReadUpTo(f, std::string_view("\0", 1), text, 3), -2);
  EXPECT_EQ(text, "abc");
  EXPECT_EQ(ReadUpTo(f, std::string_view("\0", 1), text, 100), 0);
  EXPECT_EQ(text, "def");
  EXPECT_EQ(ReadByte(f), 'g');
  CloseByteFile(f);
}

TEST(Programs, StartTestAwaitAndEnd) {
  EXPECT_EQ(StartProgram("no-such-program-anywhere", ""), 0);
  EXPECT_EQ(StartProgram("", ""), 0);
  int32_t done = StartProgram("true", "");
  ASSERT_GT(done, 0);
  AwaitProgram(done);
  EXPECT_FALSE(ProgramRunning(done));
  EndProgram(done);
  int32_t sleeper = StartProgram("sleep", "30");
  ASSERT_GT(sleeper, 0);
  EXPECT_TRUE(ProgramRunning(sleeper));
  EndProgram(sleeper);
  errno = 0;
  EXPECT_EQ(waitpid(sleeper, nullptr, WNOHANG), -1);  // reaped: no longer a child
  EXPECT_EQ(errno, ECHILD);
  EndProgram(0);
}

// A bare name runs the file of that name in the working directory before one
// along PATH; a name with a folder, or a file that is not executable, does not.
TEST(Programs, BareNameRunsTheWorkingDirectorysFileFirst) {
  char folder[] = "/tmp/zelmar_programs_XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  ASSERT_EQ(chdir(folder), 0);
  auto write = [](const char* name, const char* text, mode_t mode) {
    int fd = open(name, O_CREAT | O_WRONLY | O_TRUNC, mode);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, text, strlen(text)), static_cast<ssize_t>(strlen(text)));
    close(fd);
  };
  write("run.sh", "#!/bin/sh\necho \"$1\" > ran.txt\n", 0755);
  write("true", "#!/bin/sh\ntouch shadowed.txt\n", 0644);  // not executable: PATH's true runs
  auto ranWith = [](const char* file, const char* parameters) {
    int32_t handle = StartProgram(file, parameters);
    if (handle > 0) AwaitProgram(handle);
    return handle > 0;
  };
  EXPECT_TRUE(ranWith("run.sh", "here"));
  EXPECT_EQ(access("ran.txt", F_OK), 0);
  EXPECT_TRUE(ranWith("true", ""));
  EXPECT_NE(access("shadowed.txt", F_OK), 0);
  EXPECT_FALSE(ranWith("./missing.sh", ""));
  EXPECT_EQ(chdir(before), 0);
  EXPECT_EQ(system((std::string("rm -rf ") + folder).c_str()), 0);
}

}  // namespace
