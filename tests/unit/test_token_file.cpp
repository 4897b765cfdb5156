// Token files: the byte format, round trips, damaged files; source files and compiling.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "core/error.h"
#include "core/token.h"
#include "core/value.h"
#include "frontend/lexer.h"
#include "frontend/printer.h"
#include "frontend/token_file.h"
#include "platform/text_file.h"

using namespace zelmar;

namespace {

// Appends byte by byte, so zero bytes stay in the string, where a plain C string would end at the
// first one. Values up to 0xFF can be given as they are.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string out;
  for (int b : bytes) out += static_cast<char>(b);
  return out;
}

// Uses EXPECT and not ASSERT, as a function that returns a value cannot use ASSERT. After a
// failure it goes on, frees the list and returns whatever bytes there are.
std::string Encoded(const char* text) {
  List* tokens = NewTokenList();
  EXPECT_TRUE(Tokenize(text, tokens)) << TakeErrorText();
  std::string bytes;
  EXPECT_TRUE(EncodeTokens(tokens, bytes)) << TakeErrorText();
  FreeTokenList(tokens);
  return bytes;
}

// Reading bytes and encoding the list again.
std::string Reencoded(const std::string& bytes) {
  List* tokens = NewTokenList();
  EXPECT_TRUE(ReadTokenBytes(bytes, tokens, "t.zrt")) << TakeErrorText();
  std::string again;
  EXPECT_TRUE(EncodeTokens(tokens, again)) << TakeErrorText();
  FreeTokenList(tokens);
  return again;
}

class TokenFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder,
    // which TearDown removes with all it holds.
    dir_ = std::filesystem::temp_directory_path() / ("zelmar-token-files-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

}  // namespace

TEST(TokenFileFormat, BytesOfTheExamples) {
  // The line end shows in the bytes: this text closes with the pair 4, 0 twice, while f(1), which
  // has no line end, closes with it once. An empty text gives no bytes at all, not even that
  // closing pair.
  EXPECT_EQ(Encoded("x = 5\r\n"), Bytes({0, 'x', 0, 2, 0, 1, 0, 5, 0, 0, 0, 4, 0, 4, 0}));
  EXPECT_EQ(Encoded("f(1)"), Bytes({0, 'f', 0, 5, 0, 1, 0, 1, 0, 0, 0, 4, 2, 4, 0}));
  EXPECT_EQ(Encoded(""), "");
}

TEST(TokenFileFormat, RoundTrips) {
  const char* texts[] = {
      "define sq(x) {\r\nreturn x ^ 2\r\n}\r\noutput sq(3)\r\n",
      "a = [1, 2.5, 12345678, 1.2345678, \"\", \"s#q\"]; b = {c (d) [e]}",
      "x\\y\\\\z.w:v::u@t...s; if a {b} else if c {d} else {e}",
      "q = -90\xB0 + 3\xB2 - 0#FFFFFFFF",
  };
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    std::string bytes = Encoded(text);
    // Equal bytes show only that writing undoes reading. Something lost on the first encoding
    // would go unnoticed here, so the printed form is compared with that of the original tokens
    // further down.
    EXPECT_EQ(Reencoded(bytes), bytes);
    List* original = NewTokenList();
    List* read = NewTokenList();
    ASSERT_TRUE(Tokenize(text, original));
    ASSERT_TRUE(ReadTokenBytes(bytes, read, "t.zrt"));
    EXPECT_EQ(PrintTokens(read, 0), PrintTokens(original, 0));
    FreeTokenList(original);
    FreeTokenList(read);
  }
}

TEST(TokenFileFormat, EveryLiteralClassAndEmptyTexts) {
  std::string bytes =
      Bytes({0, 0,                                                     // a name of length 0
             1, 4, 0,                                                  // a string of length 0
             1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 1, 0, 0,    0xC0, 0x3F,  // float 1.5
             1, 2, 1,    0,    0,    0,    0, 0, 0, 0x80, 1,    3,    0, 0, 0, 0, 0, 0, 0xF8, 0x7F,  // double NaN
             1, 5, 7,  // bool: the byte is kept
             1, 5, 0,    4,    0});
  // Comparing bytes also covers what comparing values could not: a NaN is not equal to itself, and
  // a bool stored as 7 has to come back as 7 and not as 1.
  EXPECT_EQ(Reencoded(bytes), bytes);
  List* tokens = NewTokenList();
  ASSERT_TRUE(ReadTokenBytes(bytes, tokens, "t.zrt"));
  // One name, seven literals and one separator.
  ASSERT_EQ(tokens->count, 9);
  for (Item* item = tokens->first; item; item = item->next) {
    auto* t = static_cast<Token*>(item->data);
    if (t->kind == TokenKind::Literal) {
      // Literals read from a file have to carry the same mark as other literals; it is tested as a
      // bit, so further scope bits may be set.
      EXPECT_TRUE(t->literal->scope & ScopeLiteral);
    }
  }
  FreeTokenList(tokens);
}

TEST(TokenFileFormat, DamagedFilesAreRefused) {
  struct {
    std::string bytes;
    // Positions count from 0 and name the byte that could not be used: a bad kind is the first
    // byte of its record, a bad class or index the second. Where bytes are missing, it is the
    // place where the unread part begins, so {1, 0, 5, 0} gives 2. A file that ends inside a
    // bracket gives its length, 5 for five bytes. Bytes are read as signed, which is why 0xFF is
    // reported as -1 and 0x80 as -128.
    const char* reason;
  } cases[] = {
      {Bytes({7}), "invalid token kind 7 at byte 0"},
      {Bytes({0, 'a', 0, 0xFF}), "invalid token kind -1 at byte 3"},
      {Bytes({1, 6, 0}), "invalid literal class 6 at byte 1"},
      {Bytes({1, 0xFE}), "invalid literal class -2 at byte 1"},
      {Bytes({1, 0, 5, 0}), "a record is cut short at byte 2"},
      {Bytes({1, 3, 0, 0, 0, 0, 0, 0, 0}), "a record is cut short at byte 2"},
      {Bytes({1}), "a record is cut short at byte 1"},
      {Bytes({1, 5}), "a record is cut short at byte 2"},
      {Bytes({2}), "a record is cut short at byte 1"},
      {Bytes({2, 21}), "invalid operator index 21 at byte 1"},
      {Bytes({3, 7}), "invalid control code 7 at byte 1"},
      {Bytes({4, 3}), "invalid separator code 3 at byte 1"},
      {Bytes({5, 3}), "invalid bracket index 3 at byte 1"},
      {Bytes({6, 19}), "invalid keyword index 19 at byte 1"},
      {Bytes({6, 0x80}), "invalid keyword index -128 at byte 1"},
      {Bytes({5, 0, 0, 'x', 0}), "the file ends inside a bracket at byte 5"},
      {Bytes({5, 0, 5, 1, 4, 2}), "the file ends inside a bracket at byte 6"},
      {Bytes({0, 'x', 0, 4, 2}), "a list end outside any bracket at byte 3"},
      {Bytes({0, 'a', 'b', 'c'}), "a text has no ending zero byte at byte 1"},
      {Bytes({1, 4, 'a', 'b'}), "a text has no ending zero byte at byte 2"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.reason);
    List* tokens = NewTokenList();
    // Put in before reading, so that the count of 1 below proves that a refused file leaves
    // neither its own tokens behind nor takes away earlier ones.
    AppendNameToken(tokens, "kept");
    EXPECT_FALSE(ReadTokenBytes(c.bytes, tokens, "t.zrt"));
    EXPECT_EQ(TakeErrorText(), std::string("Damaged token file: \"t.zrt\": ") + c.reason);
    EXPECT_EQ(tokens->count, 1);  // the list is as it was
    FreeTokenList(tokens);
  }
}

TEST(TokenFileFormat, NestingIsLimited) {
  std::string ok, deep;
  for (int i = 0; i < kMaxBracketDepth; ++i) ok += Bytes({5, 0});
  for (int i = 0; i < kMaxBracketDepth; ++i) ok += Bytes({4, 2});
  EXPECT_EQ(Reencoded(ok), ok);
  // One more opening than allowed, because of the <=. Each takes two bytes, so the bracket
  // numbered 257 starts at byte 256 * 2 = 512. None is closed, yet the depth is reported and not
  // the missing end, so the limit is checked while reading.
  for (int i = 0; i <= kMaxBracketDepth; ++i) deep += Bytes({5, 0});
  List* tokens = NewTokenList();
  EXPECT_FALSE(ReadTokenBytes(deep, tokens, "t.zrt"));
  EXPECT_EQ(TakeErrorText(), "Damaged token file: \"t.zrt\": brackets nested more than 256 levels deep at byte 512");
  FreeTokenList(tokens);
}

TEST(TokenFileFormat, ListsThatCannotBeWritten) {
  List* tokens = NewTokenList();
  AppendLiteralToken(tokens, CreateQueueValue(nullptr, 0));
  std::string bytes;
  EXPECT_FALSE(EncodeTokens(tokens, bytes));
  EXPECT_EQ(TakeErrorText(), "A literal of class \"queue\" cannot be written to a token file");
  FreeTokenList(tokens);

  List* unfinished = NewTokenList();
  // The bracket gets a list without a closing ListEnd, which is what makes it unfinished. An empty
  // bracket still needs that token.
  AppendBracketToken(unfinished, BracketIndex::Paren)->bracket->list = NewTokenList();
  EXPECT_FALSE(EncodeTokens(unfinished, bytes));
  EXPECT_EQ(TakeErrorText(), "The token list is not finished: it cannot be written to a token file");
  AppendToken(unfinished, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::ListEnd));
  EXPECT_FALSE(EncodeTokens(unfinished, bytes));  // a ListEnd at the top level
  TakeErrorText();
  FreeTokenList(unfinished);
}

TEST_F(TokenFiles, WriteAndReadFiles) {
  List* tokens = NewTokenList();
  ASSERT_TRUE(Tokenize("f(1, \"a\")\r\n", tokens));
  std::string path = Path("f.zrt");
  ASSERT_TRUE(WriteTokenFile(path.c_str(), tokens));
  List* read = NewTokenList();
  ASSERT_TRUE(ReadTokenFile(path.c_str(), read));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(PrintTokens(read, 0), PrintTokens(tokens, 0));
  FreeTokenList(tokens);
  FreeTokenList(read);

  List* none = NewTokenList();
  // False without a pending error means that the file could not be opened. A file that opens gives
  // true even when its bytes are refused, so a caller has to look at ErrorPending as well.
  EXPECT_FALSE(ReadTokenFile(Path("missing.zrt").c_str(), none));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(none->count, 0);

  std::string damaged = Path("damaged.zrt");
  // The name record takes bytes 0 to 2, so the bad kind 9 stands at byte 3.
  ASSERT_TRUE(WriteBinaryFile(damaged.c_str(), Bytes({0, 'x', 0, 9})));
  EXPECT_TRUE(ReadTokenFile(damaged.c_str(), none));  // opened, but refused
  EXPECT_EQ(TakeErrorText(), "Damaged token file: \"" + damaged + "\": invalid token kind 9 at byte 3");
  EXPECT_EQ(none->count, 0);

  std::string empty = Path("empty.zrt");
  // An empty file is a valid token file with no tokens, matching the empty bytes that an empty
  // text encodes to.
  ASSERT_TRUE(WriteBinaryFile(empty.c_str(), ""));
  EXPECT_TRUE(ReadTokenFile(empty.c_str(), none));
  EXPECT_FALSE(ErrorPending);
  EXPECT_EQ(none->count, 0);
  FreeTokenList(none);
}

TEST_F(TokenFiles, NothingIsWrittenForAListThatCannotBeEncoded) {
  List* tokens = NewTokenList();
  AppendLiteralToken(tokens, CreateQueueValue(nullptr, 0));
  std::string path = Path("q.zrt");
  EXPECT_FALSE(WriteTokenFile(path.c_str(), tokens));
  // The reason comes first and the file that was not written is added on a line after it.
  EXPECT_EQ(
      TakeErrorText(),
      "A literal of class \"queue\" cannot be written to a token file\r\nToken file not written: \"" + path + "\"");
  // The list has to be encoded before the file is created, or a failure would leave an empty or
  // partial file here.
  EXPECT_FALSE(std::filesystem::exists(path));
  FreeTokenList(tokens);
}

TEST_F(TokenFiles, SourceFilesAreReadInTextMode) {
  std::string path = Path("s.txt");
  // Mixes line ends on purpose: a lone LF becomes CR LF, an existing CR LF is not doubled, and the
  // blank line at the end is kept.
  ASSERT_TRUE(WriteBinaryFile(path.c_str(), "a\nb\r\nc\n\n"));
  std::string text;
  OutsideLatin1 bad{};
  ASSERT_EQ(ReadSourceFile(path.c_str(), text, bad), SourceFile::Read);
  EXPECT_EQ(text, "a\r\nb\r\nc\r\n\r\n");
  EXPECT_EQ(ReadSourceFile(Path("missing.txt").c_str(), text, bad), SourceFile::Unreadable);
}

TEST_F(TokenFiles, CompileSourceFile) {
  std::string source = Path("s.txt"), target = Path("s.zrt");
  ASSERT_TRUE(WriteBinaryFile(source.c_str(), "x = 5\n"));
  ASSERT_TRUE(CompileSourceFile(source.c_str(), target.c_str())) << TakeErrorText();
  std::string bytes;
  ASSERT_TRUE(ReadBinaryFile(target.c_str(), bytes));
  // The same bytes as for "x = 5\r\n" in BytesOfTheExamples, although the file holds a bare LF:
  // the source is read in text mode before it is tokenized.
  EXPECT_EQ(bytes, Bytes({0, 'x', 0, 2, 0, 1, 0, 5, 0, 0, 0, 4, 0, 4, 0}));

  EXPECT_FALSE(CompileSourceFile(Path("missing.txt").c_str(), target.c_str()));
  EXPECT_EQ(TakeErrorText(), "File not found: \"" + Path("missing.txt") + "\"");

  ASSERT_TRUE(WriteBinaryFile(source.c_str(), "f(\n"));
  EXPECT_FALSE(CompileSourceFile(source.c_str(), target.c_str()));
  // The lexer's message stays in front and the source path follows it, so the error tells both
  // what is wrong and where.
  EXPECT_EQ(TakeErrorText(), "1 bracket is not closed\r\nin source file: \"" + source + "\"");
}
