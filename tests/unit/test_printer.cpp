// The source printer: token texts, the blank rule, bracket layout, indentation.
#include <gtest/gtest.h>

#include <string>

#include "core/error.h"
#include "core/token.h"
#include "core/value.h"
#include "frontend/lexer.h"
#include "frontend/printer.h"

using namespace zelmar;

namespace {

std::string Printed(const char* text, int level = 0) {
  List* tokens = NewTokenList();
  EXPECT_TRUE(Tokenize(text, tokens)) << TakeErrorText();
  std::string printed = PrintTokens(tokens, level);
  FreeTokenList(tokens);
  return printed;
}

// A list of one literal and a StatementEnd, printed.
std::string PrintedLiteral(Value* v) {
  List* tokens = NewTokenList();
  AppendLiteralToken(tokens, v);
  AppendToken(tokens, TokenKind::Separator, static_cast<int32_t>(SeparatorCode::StatementEnd));
  std::string printed = PrintTokens(tokens, 0);
  FreeTokenList(tokens);
  return printed;
}

}  // namespace

TEST(Printer, LayoutOfTokenisedTexts) {
  struct {
    const char* text;
    int level;
    const char* printed;
  } cases[] = {
      {"x = 5", 0, "x = 5"},
      {"a\r\nb", 1, "a\r\n  b"},
      {"a\r\n", 0, "a\r\n"},  // two StatementEnds: one line break at the end
      {"a\r\n", 2, "a\r\n    "},
      {"{}", 0, "{  }"},
      {"()", 0, "()"},
      {"[a]", 0, "[a]"},
      {"if x {y}", 0, "if x{ y }"},
      {"define sq(x) {\r\nreturn x ^ 2\r\n}\r\n", 0, "define sq(x){ return x ** 2 }\r\n"},
      {"{-x}", 0, "{  - x }"},  // the blank rule holds for a list's first token too
      {"-x", 0, " - x"},
      {"a * -b", 0, "a * -b"},
      {"x++", 0, "x++"},
      {"x++\r\ny", 0, "x++ \r\ny"},  // the StatementEnd follows an operator: a blank
      {"output x", 0, "output x"},
      {"output(x)", 0, "output(x)"},
      {"x and Not y", 0, "x and Not y"},
      {"5 or y", 0, "5 or y"},
      {"def f(a, b)", 0, "define f(a, b)"},
      {"a\\b.c:d::e@f...g\\\\h", 0, "a\\b.c:d::e@f...g\\\\h"},
      {"x = -5 + 12345678", 0, "x = -5 + 12345678"},
      {"f {\r\na\r\nb\r\n}", 0, "f{\r\n  a\r\n  b\r\n}"},
      {"f {\r\na\r\nb\r\n}", 1, "f{\r\n    a\r\n    b\r\n  }"},
      {"g(f {a;b})", 0, "g(\r\n  f{\r\n    a\r\n    b\r\n  }\r\n)"},
      {"x = 1.5 + 1.5.d", 0, "x = 1.500000 + 1.5000000000"},
      {"\"a#qb#nc##d\"", 0, "\"a#qb#nc#d\""},  // a "#" prints unchanged
      {"a = x\xB0", 0, "a = x * 0.017453"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Printed(c.text, c.level), c.printed);
  }
}

TEST(Printer, LiteralsOfEveryClass) {
  EXPECT_EQ(PrintedLiteral(CreateIValue(-42)), "-42");
  EXPECT_EQ(PrintedLiteral(CreateQValue(-9000000000LL)), "-9000000000");
  EXPECT_EQ(PrintedLiteral(CreateFValue(1.5f)), "1.500000");
  EXPECT_EQ(PrintedLiteral(CreateDValue(1.5)), "1.5000000000");
  EXPECT_EQ(PrintedLiteral(CreateBValue(1)), "#true");
  EXPECT_EQ(PrintedLiteral(CreateBValue(0)), "#false");
  EXPECT_EQ(PrintedLiteral(CreateSValue("say \"hi\"\r\n\r")), "\"say #qhi#q#n\r\"");
  // Classes without a form of their own get a non-empty stand-in, never a fault.
  std::string queue = PrintedLiteral(CreateQueueValue(nullptr, 0));
  EXPECT_FALSE(queue.empty());
  TakeErrorText();
}

TEST(Printer, StopsAtTheListEnd) {
  List* tokens = NewTokenList();
  ASSERT_TRUE(Tokenize("f(a;b)", tokens));
  auto* bracket = static_cast<Token*>(tokens->first->next->data);
  EXPECT_EQ(PrintTokens(bracket->bracket->list, 0), "a\r\nb");
  FreeTokenList(tokens);
}
