// The preprocessor's raw-text scanners: where a directive's text, a
// statement's piece and a directive's arguments end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.h"
#include "frontend/preprocessor_scan.h"

using namespace zelmar;

namespace {

// The text ScanDirectiveName finds in `text` (which starts after the "#").
std::string DirectiveText(const std::string& text) {
  const char* end = ScanDirectiveName(text.c_str());
  return end ? std::string(text.c_str(), end) : "<error>";
}

struct Scan {
  const char* text;
  const char* found;
};

}  // namespace

TEST(PreprocessorScan, DirectiveNames) {
  const Scan cases[] = {
      {"pi", "pi"},
      {"pi + 1", "pi"},
      {"if (a) {b}", "if"},  // a bracket after blanks ends the word
      {"if(a)", "if"},
      {"if a {b}", "if a"},    // blanks followed by a letter join the words
      {"true and x", "true"},  // but a keyword joins nothing
      {"a b or c", "a b"},
      {"pi as int", "pi"},
      {"x = 5", "x"},
      {"ok? !", "ok?"},
      {"a\\b\\c + 1", "a\\b\\c"},
      {"a\\ b", "a\\ b"},  // blanks after a backslash belong to the path
      {"a\\\\b", "a\\\\b"},
      {"a\\(1 + 2) x", "a\\(1 + 2) x"},  // a bracketed segment, then a joined word
      {"a\\(\"(\")", "a\\(\"(\")"},      // a string inside the segment is passed over
      {"a\\(f(1)) + 1", "a\\(f(1))"},
      {"a\\+", "a\\"},  // anything else ends the text after the backslash
      {"a\"b\"", "a"},
      {"a\t\tb", "a\t\tb"},
      {"\xE4pfel x", "\xE4pfel x"},  // Latin-1 letters start names
      {"a(", "a"},
  };
  for (const Scan& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DirectiveText(c.text), c.found);
  }
}

TEST(PreprocessorScan, DirectiveNameWithAnOpenStringIsAnError) {
  EXPECT_EQ(DirectiveText("a\\(\"never"), "<error>");
  EXPECT_NE(TakeErrorText().find("A string must closed"), std::string::npos);
}

TEST(PreprocessorScan, StatementPieces) {
  struct Piece {
    const char* text;
    int mode;
    const char* piece;
    char stop;
  };
  const Piece cases[] = {
      {"a = 1\r\nb", 0, "a = 1", '\r'},
      {"1, 2)", 0, "1", ','},
      {"a; b", 0, "a", ';'},
      {"f(1, 2), 3", 0, "f(1, 2)", ','},
      {"x) y", 0, "x", ')'},
      {"(a, b) c", 1, "(a, b)", ')'},
      {"(a, (b)) c", 1, "(a, (b))", ')'},
      {"(a,\r\nb)", 1, "(a,\r\nb)", ')'},  // a line break inside brackets goes on
      {"\"a, b)\" + c", 0, "\"a, b)\" + c", '\0'},
      {"a ' a comment, with (\r\nb", 0, "a ' a comment, with (", '\r'},
      {"a '{ a ) b }' c", 0, "a '{ a ) b }' c", '\0'},
      {"a\x01 b", 0, "a", '\x01'},
      {"", 0, "", '\0'},
  };
  for (const Piece& c : cases) {
    SCOPED_TRACE(c.text);
    StatementText piece;
    ASSERT_TRUE(ReadStatementText(c.text, c.mode, piece));
    EXPECT_EQ(std::string(piece.begin, piece.end), c.piece);
    EXPECT_EQ(*piece.stop, c.stop);
  }
}

TEST(PreprocessorScan, StatementPieceWithAnOpenCommentIsAnError) {
  StatementText piece;
  EXPECT_FALSE(ReadStatementText("a '{ never", 0, piece));
  EXPECT_EQ(TakeErrorText(), "Comment not closed");
}

TEST(PreprocessorScan, DirectiveArguments) {
  struct Arguments {
    const char* text;  // what follows the directive's word
    bool bracketed;
    std::vector<std::string> texts;
    const char* rest;  // where lexing goes on
  };
  const Arguments cases[] = {
      {"(a, b)\r\n", true, {"a", "b"}, "\r\n"},
      {"  ( a ,  f(1, 2) ) + 1", true, {"a", "f(1, 2)"}, " + 1"},
      {"(\"x, y\", '{ , }' z)", true, {"\"x, y\"", "'{ , }' z"}, ""},
      {"( )", true, {}, ""},
      {"()", true, {}, ""},
      {"(a; b)", true, {"a"}, ""},  // a piece ending otherwise ends the list
      {"\tx", false, {}, "x"},
      {"", false, {}, ""},
  };
  for (const Arguments& c : cases) {
    SCOPED_TRACE(c.text);
    DirectiveArguments arguments;
    ASSERT_TRUE(ReadDirectiveArguments(c.text, arguments));
    EXPECT_EQ(arguments.bracketed, c.bracketed);
    EXPECT_EQ(arguments.texts, c.texts);
    EXPECT_STREQ(arguments.next, c.rest);
  }
}

TEST(PreprocessorScan, DirectiveArgumentsNeverClosedAreAnError) {
  DirectiveArguments arguments;
  EXPECT_FALSE(ReadDirectiveArguments("(a, b", arguments));
  EXPECT_EQ(TakeErrorText(), "1 bracket is not closed");
}
