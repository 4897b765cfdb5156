// The lexer: token dumps of texts for each rule, each error message, the scanners.
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "core/error.h"
#include "core/token.h"
#include "core/value.h"
#include "frontend/lexer.h"
#include "frontend/vocabulary.h"

using namespace zelmar;

namespace {

// With no precision given, std::to_chars writes the shortest text that reads back as the same
// double. It writes no closing NUL, so the string is built from the start and the returned end
// pointer.
std::string Shortest(double d) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, d).ptr);
}

// A float needs its own overload: widened to double, 0.1f would print as 0.10000000149011612
// instead of 0.1.
std::string Shortest(float f) {
  char text[64];
  return std::string(text, std::to_chars(text, text + sizeof text, f).ptr);
}

// Only CR and LF are spelled out. Other bytes, such as a tab or code 1, go in raw, so expected
// dumps must hold the same raw bytes.
std::string Quoted(const char* s) {
  std::string out = "\"";
  for (const char* p = s; *p; ++p) {
    if (*p == '\r')
      out += "\\r";
    else if (*p == '\n')
      out += "\\n";
    else
      out += *p;
  }
  return out + "\"";
}

std::string LiteralText(const Value* v) {
  if (v->cls == Classes.integer) return "int:" + std::to_string(IntOf(v));
  if (v->cls == Classes.quad) return "quad:" + std::to_string(QuadOf(v));
  if (v->cls == Classes.floating) return "float:" + Shortest(FloatOf(v));
  if (v->cls == Classes.doubleClass) return "double:" + Shortest(DoubleOf(v));
  if (v->cls == Classes.string) return "str:" + Quoted(TextOf(v));
  if (v->cls == Classes.boolean) return "bool:" + std::to_string(BoolOf(v));
  return "other";
}

// Indexed by the code of a Control token, so the order must follow those codes. In C++ escapes the
// first entry is one backslash and the second is two.
const char* const kControls[] = {"\\", "\\\\", ".", ":", "::", "@", "..."};

// One word per token: names as they are, "kw:", "op:", "ctl:" and literal
// class prefixes, ";" StatementEnd, "," Comma, "$" ListEnd, and a bracket as
// its opening character, its nested tokens and its closing character.
void Dump(const List* list, std::string& out) {
  for (Item* item = list->first; item; item = item->next) {
    const auto* t = static_cast<const Token*>(item->data);
    // The nested call writes into the same string, which is no longer empty after an opening
    // bracket, so the first inner token gets its space too: "( x".
    if (!out.empty()) out += ' ';
    switch (t->kind) {
      case TokenKind::Name: out += t->name->view(); break;
      case TokenKind::Literal: out += LiteralText(t->literal); break;
      case TokenKind::Operator: out += "op:" + std::string(OperatorTable[t->code].text); break;
      case TokenKind::Control: out += std::string("ctl:") + kControls[t->code]; break;
      case TokenKind::Keyword: out += "kw:" + std::string(KeywordTable[t->code]); break;
      case TokenKind::Separator: out += ";,$"[t->code]; break;
      case TokenKind::Bracket: {
        int b = static_cast<int>(t->bracket->bracket);
        out += OpenBrackets[b];
        // The closing character comes from the bracket's kind, not from a token. A bracket left
        // open by an error therefore still prints one, and only the missing "$" shows that its
        // list was never ended.
        Dump(t->bracket->list, out);
        out += ' ';
        out += CloseBrackets[b];
        break;
      }
    }
  }
}

struct Lexed {
  std::string dump;
  std::string error;
};

// The tokens are dumped whether or not Tokenize succeeds, so a test can look at what an error left
// behind.
Lexed Lex(const std::string& text) {
  List* tokens = NewTokenList();
  bool ok = Tokenize(text.c_str(), tokens);
  Lexed result;
  Dump(tokens, result.dump);
  // The flag has to be compared before TakeErrorText takes the error. This ties the return value
  // to the pending error for every text that goes through here.
  EXPECT_EQ(ok, !ErrorPending);
  result.error = TakeErrorText();
  FreeTokenList(tokens);
  return result;
}

struct Case {
  const char* text;
  const char* dump;
};

void ExpectDumps(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    // A test runs many rows through one loop, so the trace is what tells which text a failure
    // belongs to.
    SCOPED_TRACE(Quoted(c.text));
    Lexed lexed = Lex(c.text);
    EXPECT_EQ(lexed.error, "");
    EXPECT_EQ(lexed.dump, c.dump);
  }
}

struct ErrorCase {
  const char* text;
  const char* message;
};

void ExpectErrors(std::initializer_list<ErrorCase> cases) {
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(Quoted(c.text));
    EXPECT_EQ(Lex(c.text).error, c.message);
  }
}

}  // namespace

// Repeated separators collapse into one StatementEnd, but commas do not. The end of the text adds
// its own StatementEnd even after a line break, hence "a ; ;" for "a\r\n".
TEST(Lexer, LineStructureAndStatementEnds) {
  ExpectDumps({
      {"", ""},
      {"  ' comment\r\n\r\n'{ block }'\r\n\t\r\n", ""},
      {"a\r\nb", "a ; b ;"},
      {"a;;b", "a ; b ;"},
      {"a;\r\n\r\nb", "a ; b ;"},
      {"a\r\n", "a ; ;"},
      {"a\r", "a ;"},      // a final CR ends the text like a NUL
      {"a\x01 b c", "a"},  // code 1 ends it without the final StatementEnd
      {";a", "a ;"},       // no list begins with a StatementEnd
      {"a,,b", "a , , b ;"},
      {"a ' comment\r\nb", "a ; b ;"},
  });
}

// Each bracket's list ends in "$", also when it is empty, while the outer list ends in ";". Line
// breaks after a comma, after an opening bracket or before a closing one leave no StatementEnd.
TEST(Lexer, NestingAndListEnds) {
  ExpectDumps({
      {"f(x,\r\ny)", "f ( x , y $ ) ;"},
      {"{\r\na\r\n}", "{ a $ } ;"},
      {"()", "( $ ) ;"},
      {"[a;b]", "[ a ; b $ ] ;"},
      {"((a))\r\n", "( ( a $ ) $ ) ; ;"},
      {"define sq(x) {\r\nreturn x ^ 2\r\n}\r\n", "kw:define sq ( x $ ) { kw:return x op:** int:2 $ } ; ;"},
  });
}

// Neighbouring names join into one, with the next word's first letter raised: 0xE9 - 32 = 0xC9. A
// minus belongs to the number at the start of a list or after a separator, operator or keyword.
// After a name, a literal, a closing bracket or a control it is a subtraction. Before a string it
// reverses the text.
TEST(Lexer, TokenRewrites) {
  ExpectDumps({
      {"else if", "kw:elseIf ;"},
      {"elseIf", "kw:elseIf ;"},
      {"else\r\nif", "kw:else ; kw:if ;"},
      {"(else if)", "( kw:elseIf $ ) ;"},
      {"my value = 5", "myValue op:= int:5 ;"},
      {"a b c", "aBC ;"},
      {"x \xE9t\xE9", "x\xC9t\xE9 ;"},  // Latin-1 lower letters lose 32
      {"x _y", "x_y ;"},
      {"address of", "ctl:@ ;"},
      {"x addressOf", "x ctl:@ ;"},
      {"global\\x", "main ctl:\\ ctl:\\ x ;"},
      {"x global", "x main ctl:\\ ;"},  // global never joins
      {"a as int", "a ctl:. int ;"},
      {"x - 5", "x op:- int:5 ;"},
      {"x = -5", "x op:= int:-5 ;"},
      {"(-5)", "( int:-5 $ ) ;"},
      {"-5", "int:-5 ;"},
      {"a; -5", "a ; int:-5 ;"},
      {"a - -5", "a op:- int:-5 ;"},
      {"return -5", "kw:return int:-5 ;"},
      {"f(1) -5", "f ( int:1 $ ) op:- int:5 ;"},
      {"\"s\" -5", "str:\"s\" op:- int:5 ;"},
      {"a\\ -5", "a ctl:\\ op:- int:5 ;"},
      {"x = -\"abc\"", "x op:= str:\"cba\" ;"},
      {"x = -a", "x op:= op:- a ;"},
  });
}

// Case matters: "Not" is a keyword and "not" a plain name. A name takes "!" with it, so "x!=y" is
// the name "x!" followed by "=", not an unequal sign.
TEST(Lexer, NamesAndKeywords) {
  ExpectDumps({
      {"a$b!c? = 1", "a$b!c? op:= int:1 ;"},
      {"Not not", "kw:Not not ;"},
      {"def del out def?", "kw:define kw:delete kw:output kw:defined? ;"},
      {"x!=y", "x! op:= y ;"},
  });
  // Each spelling in the table must lex back to its own entry; an entry caught by another rule
  // first would show up here.
  for (int i = 0; i < kKeywordCount; ++i) {
    std::string text(KeywordTable[i]);
    SCOPED_TRACE(text);
    EXPECT_EQ(Lex(text).dump, "kw:" + text + " ;");
  }
}

// "^" and the superscript digits become "**", and a degree sign after a name becomes a
// multiplication by pi/180. The loop puts names on both sides so that each operator stands between
// operands.
TEST(Lexer, Operators) {
  for (int i = 0; i < kOperatorCount; ++i) {
    std::string op(OperatorTable[i].text);
    SCOPED_TRACE(op);
    EXPECT_EQ(Lex("a " + op + " b").dump, "a op:" + op + " b ;");
  }
  ExpectDumps({
      {"x=<y", "x op:<= y ;"},
      {"x=>y", "x op:>= y ;"},
      {"x++", "x op:++ ;"},
      {"a^b", "a op:** b ;"},
      {"3\xB2", "int:3 op:** int:2 ;"},
      {"x\xB3", "x op:** int:3 ;"},
      {"x\xB0", "x op:* float:0.017453292 ;"},
  });
}

// The longest control wins: three backslashes in a row give the double one first and then the
// single one.
TEST(Lexer, Punctuation) {
  ExpectDumps({
      {"a \\\\ b :: c : d @ e ... f . g \\ h", "a ctl:\\\\ b ctl::: c ctl:: d ctl:@ e ctl:... f ctl:. g ctl:\\ h ;"},
      {"a\\\\\\b", "a ctl:\\\\ ctl:\\ b ;"},
  });
}

// An operator, a "." or an opening bracket at the end of a line carries the statement over the
// break, also with blanks or a comment in between. "++" does not, since it can end a statement.
TEST(Lexer, LineContinuation) {
  ExpectDumps({
      {"a +\r\nb", "a op:+ b ;"},
      {"a + ' comment\r\nb", "a op:+ b ;"},
      {"a + '{ c }' \t\r\nb", "a op:+ b ;"},
      {"a.\r\nb", "a ctl:. b ;"},
      {"a as\r\nint", "a ctl:. int ;"},
      {"x ^\r\n2", "x op:** int:2 ;"},
      {"f(\r\n)", "f ( $ ) ;"},
      {"a ++\r\nb", "a op:++ ; b ;"},
      {"a +\r\n\r\nb", "a op:+ ; b ;"},  // only one line break is passed over
      {"a = 1 #\r\n+ 2", "a op:= int:1 op:+ int:2 ;"},
      {"a +\r", "a op:+ ;"},
  });
}

TEST(Lexer, Numbers) {
  ExpectDumps({
      {"0$1o1Q", "int:10 ;"},
      {"0$iIO", "int:6 ;"},
      {"0$", "int:0 ;"},
      {"7#ff", "int:255 ;"},
      {"-7#ff", "int:-255 ;"},
      {"0#FFFFFFF", "quad:268435455 ;"},
      {"0#FFFFFFFFFFFFFFFF", "quad:-1 ;"},
      {"5.i", "int:5 ;"},
      {"2.5.f", "float:2.5 ;"},
      {"1.d", "double:1 ;"},
      {"7.q", "quad:7 ;"},
      {"2.5.i", "int:2 ;"},
      {"3.5.int", "int:3 nt ;"},
      {"1.F", "float:1 F ;"},
      {"5.", "float:5 ;"},
      {"5.double", "double:5 ouble ;"},
      {"5 .double", "int:5 ctl:. double ;"},
      {"5 as double", "int:5 ctl:. double ;"},
      {"90\xB0", "double:1.5707963268 ;"},
      {"-90\xB0", "double:-1.5707963268 ;"},
      {"1234567", "int:1234567 ;"},
      {"12345678", "quad:12345678 ;"},
      {"-1234567", "quad:-1234567 ;"},
      {"-123456", "int:-123456 ;"},
      {"2.5", "float:2.5 ;"},
      {"1.234567", "double:1.234567 ;"},
      {"1.2.3", "float:1.2 ;"},
      {"1e3", "int:1 e3 ;"},
      {"99999999999", "quad:99999999999 ;"},
      {"99999999999999999999", "quad:7766279631452241919 ;"},  // wraps, never faults
      {"4294967297.i", "int:1 ;"},                             // the low 32 bits
      {"1.0000000000000000000000000000000000000001", "double:1 ;"},
      {"5x", "int:5 x ;"},
  });
  // Overlong decimals saturate instead of failing.
  EXPECT_EQ(Lex(std::string(400, '9') + ".5").dump, "double:inf ;");
  // The value is 1e-401, far below the smallest double, so it becomes 0.
  EXPECT_EQ(Lex("0." + std::string(400, '0') + "1").dump, "double:0 ;");
  // The conversion to radians keeps the infinity.
  EXPECT_EQ(Lex(std::string(400, '9') + "\xB0").dump, "double:inf ;");
}

// "#" with three digits gives a character code modulo 256: 299 - 256 = 43, which is "+". Code 0
// adds nothing. A line break inside a string is dropped together with the blanks and the "+" that
// follow it.
TEST(Lexer, Strings) {
  ExpectDumps({
      {"\"\"", "str:\"\" ;"},
      {"\"#065\"", "str:\"A\" ;"},
      {"\"a#nb\"", "str:\"a\\r\\nb\" ;"},
      {"\"#q#t#c##\"", "str:\"\"\t\xA9#\" ;"},
      {"\"#299\"", "str:\"+\" ;"},
      {"\"#000x\"", "str:\"x\" ;"},
      {"\"#1a!\"", "str:\"\x01\" ;"},  // leading digits of the three, all three consumed
      {"\"abc\r\n   +def\"", "str:\"abcdef\" ;"},
      {"\"abc\r\n\t def\"", "str:\"abcdef\" ;"},
      {"\"a\nb\x01\"", "str:\"a\\nb\x01\" ;"},  // inside a string LF and code 1 are plain
      {"\"it's\" 'c", "str:\"it's\" ;"},
  });
}

// A run of operator characters is looked up as a whole, so "=-" is an error rather than "=" and a
// sign. In "#0" the escape wants three characters and takes the closing quote as one of them,
// which leaves the string open. Quoted string text is shown with its escapes already replaced.
TEST(Lexer, ErrorMessages) {
  ExpectErrors({
      {"x=-1", "Operator not found: \"=-\""},
      {"a && b", "Operator not found: \"&&\""},
      {"a\nb", "Invalid character used: \"\n\", ASCII = 10\""},
      {"a ~ b", "Invalid character used: \"~\", ASCII = 126\""},
      {"a \xA4", "Invalid character used: \"\xA4\", ASCII = 164\""},
      {"$x", "Invalid character used: \"$\", ASCII = 36\""},
      {"\"#x\"", "Invalid character used after \"#\" in a string: \"x\", ASCII = 120\""},
      {"\"abc", "A string must closed by a second double quote: \"abc...\""},
      {"\"abc\r", "A string must closed by a second double quote: \"abc...\""},
      {"\"abc\r\n", "A string must closed by a second double quote: \"abc...\""},
      {"\"a#n#", "A string must closed by a second double quote: \"a\r\n...\""},
      {"\"#0\"", "A string must closed by a second double quote: \"...\""},
      {"a..b", "Two dots together (\"..\") are not allowed."},
      {"'{ never '{ closed }'", "Comment not closed"},
      {"a + '{ open", "Comment not closed"},
      {"(]", "A block is invalid closed: \"(...]\""},
      {"{)", "A block is invalid closed: \"{...)\""},
      {")", "Forbidden closing of no bracket: \"...)\""},
      {"a\r\n}", "Forbidden closing of no bracket: \"...}\""},
      {"(", "1 bracket is not closed"},
      {"((", "2 brackets are not closed"},
      {"[a\x01", "1 bracket is not closed"},
      {"#(1, 2)", "Forbidden closing of no bracket: \"...)\""},
      {"#if", "A block is missing for a controll."},
      {"#(1 + 2", "1 bracket is not closed"},
      {"# x", "Invalid character after \"#\": \" \", ASCII = 32\""},
  });
}

// The preprocessor's forms become tokens where they stand.
TEST(Lexer, PreprocessorFormsInsertTokens) {
  // A computed value arrives as a literal, and a chosen #if block gives its tokens without the
  // braces. "#{ }" leaves nothing behind. "#output()" leaves not even the final StatementEnd.
  ExpectDumps({
      {"x = #red", "x op:= int:255 ;"},
      {"#pi", "float:3.1415927 ;"},
      {"#true and #false", "bool:1 kw:and bool:0 ;"},
      {"a #( \"b\" ) c", "a str:\"b\" c ;"},
      {"#{ y = 1 }z", "z ;"},
      {"#if (1) {a; b} else {c}\r\nd", "a ; b ; d ;"},
      {"(#if (0) {a} elseIf (1) {[b]})", "( [ b $ ] $ ) ;"},
      {"#if (0) {a}\r\nd", "d ;"},
      {"a = 1 + #\r\n2", "a op:= int:1 op:+ int:2 ;"},
      {"#output()", ""},
  });
}

TEST(Lexer, AnErrorStopsAtOnceAndKeepsTheTokensSoFar) {
  Lexed lexed = Lex("a = (b ~ c) + d");
  EXPECT_EQ(lexed.dump, "a op:= ( b )");  // the open bracket's list holds b
  EXPECT_EQ(lexed.error, "Invalid character used: \"~\", ASCII = 126\"");
}

// "(a" alone would report one open bracket. With an error already pending, Tokenize still returns
// false but the first message stays.
TEST(Lexer, BracketCountIsNotAddedToAnEarlierMessage) {
  RaiseError("earlier");
  List* tokens = NewTokenList();
  EXPECT_FALSE(Tokenize("(a", tokens));
  EXPECT_TRUE(ErrorPending);
  EXPECT_EQ(TakeErrorText(), "earlier");
  FreeTokenList(tokens);
}

// The error comes at the opening bracket that goes too deep, so the refused texts need no closing
// ones. The message spells out 256 and has to be kept in step with kMaxBracketDepth.
TEST(Lexer, NestingIsLimited) {
  std::string deepest = std::string(kMaxBracketDepth, '(') + std::string(kMaxBracketDepth, ')');
  EXPECT_EQ(Lex(deepest).error, "");
  std::string deeper = std::string(kMaxBracketDepth + 1, '(');
  EXPECT_EQ(Lex(deeper).error, "Brackets are nested too deeply: more than 256 levels");
  EXPECT_EQ(Lex(std::string(100000, '{')).error, "Brackets are nested too deeply: more than 256 levels");
}

TEST(Lexer, LiteralsAreMarkedAsLiterals) {
  List* tokens = NewTokenList();
  ASSERT_TRUE(Tokenize("1 2.5 123456789 1.23456789 \"s\" 2\xB2 x\xB0", tokens));
  int literals = 0;
  for (Item* item = tokens->first; item; item = item->next) {
    auto* t = static_cast<Token*>(item->data);
    if (t->kind != TokenKind::Literal) continue;
    ++literals;
    EXPECT_TRUE(t->literal->scope & ScopeLiteral);
  }
  // Five plain literals come first, then 2 and the exponent made from the superscript, then the
  // factor made from the degree sign: 5 + 2 + 1 = 8. Literals made by a rewrite must carry the
  // mark too.
  EXPECT_EQ(literals, 8);
  FreeTokenList(tokens);
}

TEST(Lexer, CopyingATreeGivesASeparateTree) {
  List* source = NewTokenList();
  ASSERT_TRUE(Tokenize("f(a, \"s\", {b 1})", source));
  List* copy = CopyTokenList(source);
  // The source goes before the copy is read, so a token, nested list or literal shared between
  // them would be read after its release.
  FreeTokenList(source);
  std::string dump;
  Dump(copy, dump);
  EXPECT_EQ(dump, "f ( a , str:\"s\" , { b int:1 $ } $ ) ;");
  FreeTokenList(copy);
}

// The result points at the comment's last character, not past it: the "d" of "end" at offset 11,
// or the final quote at 16 for a block with another nested in it. A lone quote is its own last
// character.
TEST(Scanners, SkipComment) {
  const char* line = "' to the end\r\nx";
  EXPECT_EQ(SkipComment(line), line + 11);
  const char* empty = "'\r\n";
  EXPECT_EQ(SkipComment(empty), empty);
  const char* block = "'{ a '{ b }' c }' x";
  EXPECT_EQ(SkipComment(block), block + 16);
  const char* open = "'{ a '{ b }' c";
  EXPECT_EQ(SkipComment(open), nullptr);
  EXPECT_EQ(TakeErrorText(), "Comment not closed");
}

// The result is the closing quote itself. The message is shorter than the lexer's because it does
// not quote the string.
TEST(Scanners, SkipString) {
  const char* text = "\"a#q\" b";
  EXPECT_EQ(SkipString(text), text + 4);  // escapes are not interpreted
  EXPECT_EQ(SkipString("\"abc"), nullptr);
  EXPECT_EQ(TakeErrorText(), "A string must closed by a second double quote");
}

// The count is openings minus closings, whatever their kind or order, so ")(" gives 0 and "))"
// gives -2. Brackets in strings and comments do not count.
TEST(Scanners, CountOpenBrackets) {
  struct {
    const char* text;
    int count;
  } cases[] = {
      {"", 0}, {"f(a, \"(\", '(\r\n", 1}, {")(", 0}, {"))", -2}, {"{ '{ ( }' [", 2}, {"define f(x) {", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CountOpenBrackets(c.text), c.count);
    EXPECT_FALSE(ErrorPending);
  }
  // An unclosed string or comment raises an error, yet the count reached before it is still
  // returned.
  EXPECT_EQ(CountOpenBrackets("( \"abc"), 1);
  EXPECT_EQ(TakeErrorText(), "A string must closed by a second double quote");
  EXPECT_EQ(CountOpenBrackets("( '{ abc"), 1);
  EXPECT_EQ(TakeErrorText(), "Comment not closed");
}
