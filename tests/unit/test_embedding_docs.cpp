// The example of the embedding guide's "Shutdown" section is the host test
// the suite runs (tests/host/shutdown_example.c), byte for byte, so the guide
// shows a program that works.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string FileText(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first ```c block after the heading, or "" when there is none.
std::string CodeBlockAfter(const std::string& guide, const std::string& heading) {
  std::size_t at = guide.find("\n" + heading + "\n");
  if (at == std::string::npos) return "";
  std::size_t open = guide.find("\n```c\n", at);
  if (open == std::string::npos) return "";
  open += 6;
  std::size_t close = guide.find("\n```\n", open - 1);
  return close == std::string::npos ? "" : guide.substr(open, close + 1 - open);
}

TEST(EmbeddingGuide, ShutdownExampleIsTheHostTest) {
  std::string guide = FileText(ZELMAR_SOURCE_DIR "/docs/embedding.md");
  std::string example = FileText(ZELMAR_SOURCE_DIR "/tests/host/shutdown_example.c");
  ASSERT_FALSE(example.empty());
  EXPECT_EQ(CodeBlockAfter(guide, "## Shutdown"), example);
}

}  // namespace
