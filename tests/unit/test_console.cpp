// Console layer: marked lines, colours, the readers, error reports.
#include <gtest/gtest.h>

#include <string>

#include "console/ansi.h"
#include "console/charset.h"
#include "console/console.h"
#include "core/error.h"
#include "zelmar.h"

using namespace zelmar;

namespace {

// Output into `out`, input from `in`; a fresh, closed console in the built-in colours.
class Console : public ::testing::Test {
 protected:
  void SetUp() override { Reset(false); }
  // The sink and input point at this fixture's own strings, so they are detached before it is
  // destroyed; colours, pending error and the open console outlive a test and are put back too.
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    SetConsoleInputForTesting(nullptr);
    CloseConsole();
    SetDefaultColours(7, 0);
    TakeErrorText();
  }
  // Leaves `in` untouched, so tests that loop over cases assign it after each call. Closing comes
  // first because only a fresh opening writes the title again.
  void Reset(bool terminal) {
    CloseConsole();
    SetDefaultColours(7, 0);
    TakeErrorText();
    out.clear();
    SetConsoleSinkForTesting(&out, terminal);
    SetConsoleInputForTesting(&in);
  }
  // A terminal sink with the console already open, so the title is out of the way.
  void OpenTerminal() {
    Reset(true);
    OpenConsole();
    // Opening on a terminal has just written the title; dropping it lets expected strings hold
    // only the test's own output.
    out.clear();
  }

  std::string out;
  std::string in;
};

const std::string kTitle = "\x1b]0;Zelmar 5.10\a";

}  // namespace

// ---- Lines in plain form --------------------------------------------------

TEST_F(Console, LinePlainForm) {
  struct Case {
    int kind;
    std::string text;
    int indent;
    std::string expected;
  } cases[] = {
      {3, "x", 0, " -  : x\n"},
      {6, "a\r\nb", 1, "<!> :   a\n    :   b\n"},
      {4, "a\tb", 0, ">>> : a  b\n"},
      {0, "hi", 0, "    : hi\n"},
      {1, "T", 2, "    :     T\n"},
      {2, "", 0, "... : \n"},
      {5, "q", 0, "<<< : q\n"},
      {7, "a\nb", 0, "--> : a\n    : b\n"},  // a lone LF is a line break too
      {7, "a\rb", 0, "--> : a\rb\n"},        // a lone CR is not
      {99, "k", 0, "    : k\n"},             // unknown kinds are Plain
      {-3, "k", 0, "    : k\n"},
      {4, "x", -4, ">>> : x\n"},                 // negative indent counts as 0
      {4, "caf\xe9", 0, ">>> : caf\xc3\xa9\n"},  // Latin-1 out as UTF-8
  };
  for (const Case& c : cases) {
    out.clear();
    // The cast lets numbers outside the enum through. Each indent step adds two spaces after " :
    // ", and further lines of a text get a blank marker with the same indent: kind 6, "a\r\nb",
    // indent 1 gives "<!> :   a" and "    :   b".
    ConsoleLine(static_cast<LineKind>(c.kind), c.text, c.indent);
    EXPECT_EQ(out, c.expected) << "kind " << c.kind << " text " << c.text;
  }
}

TEST_F(Console, HugeIndentIsBounded) {
  ConsoleLine(LineKind::Output, "x", INT32_MAX);
  // Two spaces per step, cut off at kMaxConsoleIndent steps; doubling INT32_MAX itself would not
  // fit in an int.
  EXPECT_EQ(out, ">>> : " + std::string(2 * kMaxConsoleIndent, ' ') + "x\n");
}

TEST_F(Console, SeparatorAndWrite) {
  ConsoleSeparator();
  EXPECT_EQ(out, std::string(73, '-') + "\n");
  out.clear();
  // Colours are passed on purpose, to show that a plain sink drops them. Unlike ConsoleLine, no
  // line end is added.
  ConsoleWrite("a\r\nb", 4, 1);
  EXPECT_EQ(out, "a\nb");  // no escapes and no title when stdout is no terminal
}

// ---- Terminal form --------------------------------------------------------

TEST_F(Console, OpeningSetsTitleOnlyOnTerminal) {
  Reset(true);
  EXPECT_FALSE(ConsoleIsOpen());
  // The write itself opens the console, and the title comes once per opening, not once per write.
  ConsoleWrite("x", -1, -1);
  EXPECT_TRUE(ConsoleIsOpen());
  EXPECT_EQ(out, kTitle + "x");  // the screen is not cleared
  out.clear();
  ConsoleWrite("y", -1, -1);
  EXPECT_EQ(out, "y");
  CloseConsole();
  EXPECT_FALSE(ConsoleIsOpen());
  ConsoleWrite("z", -1, -1);
  // `out` still holds the "y" from before the close, hence its place in front of the second title.
  EXPECT_EQ(out, "y" + kTitle + "z");
}

TEST_F(Console, LineTerminalForm) {
  OpenTerminal();
  ConsoleLine(LineKind::ListItem, "x", 0);
  // Only the three-column marker is coloured; the reset comes before " : ", so the text stays in
  // the default colours.
  EXPECT_EQ(out, "\x1b[97;100m - \x1b[0m : x\n");
  out.clear();
  ConsoleLine(LineKind::Output, "o", 0);
  EXPECT_EQ(out, "\x1b[93;104m>>>\x1b[0m : o\n");
  out.clear();
  ConsoleLine(LineKind::Error, "e", 0);
  EXPECT_EQ(out, "\x1b[93;101m<!>\x1b[0m : e\n");
  out.clear();
  ConsoleLine(LineKind::Plain, "p", 0);
  EXPECT_EQ(out, "\x1b[30;49m   \x1b[0m : p\n");
}

TEST_F(Console, ColoursMapToAnsiPalette) {
  OpenTerminal();
  // Console order is blue 1, green 2, red 4; ANSI order is red 1, green 2, blue 4.
  struct Case {
    // Bits 1 and 4 swap places and 8 selects the bright range (90 and 100 instead of 30 and 40):
    // 12 is 8 + red, so 91 in front, and 9 is 8 + blue, so 104 behind. A number outside 0 to 15
    // gives 39 or 49, the terminal's own colour.
    int front, back;
    std::string sequence;
  } cases[] = {
      {4, 1, "\x1b[31;44m"},    {1, 4, "\x1b[34;41m"},   {2, 6, "\x1b[32;43m"},   {3, 5, "\x1b[36;45m"},
      {0, 7, "\x1b[30;47m"},    {8, 15, "\x1b[90;107m"}, {12, 9, "\x1b[91;104m"}, {14, 10, "\x1b[93;102m"},
      {13, 11, "\x1b[95;106m"}, {-1, 4, "\x1b[39;41m"},  {4, -1, "\x1b[31;49m"},  {99, 4, "\x1b[39;41m"},
  };
  for (const Case& c : cases) {
    out.clear();
    ConsoleWrite("t", c.front, c.back);
    EXPECT_EQ(out, c.sequence + "t\x1b[0m") << c.front << " on " << c.back;
  }
}

TEST_F(Console, ColourEndsBeforeEveryLineEnd) {
  OpenTerminal();
  ConsoleWrite("a\r\n\r\nb\r\n", 4, 1);
  // Each piece of text is closed by a reset before its line end and coloured anew on the next
  // line, so a background cannot spill past the text. The empty line gets no escapes at all.
  EXPECT_EQ(out, "\x1b[31;44ma\x1b[0m\n\n\x1b[31;44mb\x1b[0m\n");
}

TEST_F(Console, DefaultColoursAreSettable) {
  OpenTerminal();
  ConsoleWrite("x", -1, -1);
  EXPECT_EQ(out, "x");  // the built-in pair is the terminal's own colours
  SetDefaultColours(14, 1);
  out.clear();
  ConsoleWrite("x", -1, -1);
  EXPECT_EQ(out, "\x1b[93;44mx\x1b[0m");
  out.clear();
  ConsoleLine(LineKind::ListItem, "y", 0);
  // With defaults other than the built-in pair, the separator and the text are each wrapped in
  // them, while the marker keeps its own colours.
  EXPECT_EQ(out, "\x1b[97;100m - \x1b[0m\x1b[93;44m : \x1b[0m\x1b[93;44my\x1b[0m\n");
  SetDefaultColours(20, -7);  // no colours: the built-in pair again
  out.clear();
  ConsoleWrite("x", -1, -1);
  EXPECT_EQ(out, "x");
}

TEST_F(Console, ClearOnlyOnTerminal) {
  ConsoleClear();
  EXPECT_EQ(out, "");
  OpenTerminal();
  ConsoleClear();
  EXPECT_EQ(out, "\x1b[H\x1b[2J");
  SetDefaultColours(15, 1);
  out.clear();
  ConsoleClear();
  // The colour is set before the erase so that the emptied screen takes the default background,
  // and is reset afterwards.
  EXPECT_EQ(out, "\x1b[97;44m\x1b[H\x1b[2J\x1b[0m");
}

// ---- Readers --------------------------------------------------------------

TEST_F(Console, ReadLineNeedsOpenConsole) {
  in = "typed\n";
  // While the console is closed, a read returns empty at once and consumes nothing.
  EXPECT_EQ(ConsoleReadLine(), "");
  EXPECT_EQ(in, "typed\n");
  EXPECT_EQ(out, "");
  OpenConsole();
  EXPECT_EQ(ConsoleReadLine(), "typed");
  EXPECT_FALSE(ConsoleInputEnded());
  EXPECT_EQ(out, "typed\n");  // echoed: the input is not a terminal
  // An empty result may be a blank line or the end of input; only ConsoleInputEnded tells them
  // apart.
  EXPECT_EQ(ConsoleReadLine(), "");
  EXPECT_TRUE(ConsoleInputEnded());
}

TEST_F(Console, ReadLineConvertsUtf8ToLatin1) {
  OpenConsole();
  in = "caf\xc3\xa9 \xe2\x82\xac \xe9\r\n";
  // The euro sign has no Latin-1 byte and becomes "?"; the lone \xe9 is not valid UTF-8 and is
  // kept as it is. The echo shows the converted text, so it has the "?" too.
  EXPECT_EQ(ConsoleReadLine(), "caf\xe9 ? \xe9");
  EXPECT_EQ(out, "caf\xc3\xa9 ? \xc3\xa9\n");
}

TEST_F(Console, InputAndPromptWriteTheirMarker) {
  in = "Bob\nx\n";
  EXPECT_EQ(ConsoleInput(LineKind::Input, "Name", 1), "Bob");
  EXPECT_EQ(ConsolePrompt(LineKind::Status, 0), "x");
  EXPECT_EQ(out, "<<< :   Name: Bob\n--> : x\n");
}

TEST_F(Console, YesNoAnswers) {
  struct Case {
    std::string typed;
    int result;
    int refusals;
  } cases[] = {
      {"Y\n", 1, 0},     {"yes\n", 1, 0},         {"YES\n", 1, 0}, {"n\n", 0, 0},  {"No\n", 0, 0},
      {"ja\ny\n", 1, 1}, {"\nmaybe\nNO\n", 0, 2}, {"", 0, 0},      {"ja\n", 0, 1},  // the end of input counts as no
  };
  for (const Case& c : cases) {
    Reset(false);
    in = c.typed;
    EXPECT_EQ(ConsoleYesNo("", 0), c.result) << c.typed;
    size_t refusals = 0;
    // Each refused answer writes one "<!>" line, so counting the markers counts the refusals.
    for (size_t at = out.find("<!>"); at != std::string::npos; at = out.find("<!>", at + 1)) ++refusals;
    EXPECT_EQ(refusals, static_cast<size_t>(c.refusals)) << c.typed;
  }
}

TEST_F(Console, YesNoTranscript) {
  in = "ja\nY\n";
  EXPECT_EQ(ConsoleYesNo("Apply", 1), 1);
  EXPECT_EQ(out,
            "--> :   Apply (y/n): \n"
            "<<< :   ja\n"
            "<!> : Type only \"yes/y\" to apply or \"no/n\"!\n"
            "<<< :   Y\n");
}

TEST_F(Console, ReadCodeFollowsOpenBrackets) {
  struct Case {
    std::string typed;
    int indent;
    std::string code;
    std::string rest;
  } cases[] = {
      {"x = (1 +\n2)\nnext\n", 0, "x = (1 +\r\n2)", "next\n"},
      {"x = (1 +\n2)\n", 1, "\tx = (1 +\r\n\t2)", ""},
      {"a = 1 #\nb\nnext\n", 0, "a = 1 #\r\nb", "next\n"},
      {"f({\n[\n]}\n)\nnext\n", 0, "f({\r\n[\r\n]}\r\n)", "next\n"},
      {"x = \"(\"\nnext\n", 0, "x = \"(\"", "next\n"},  // brackets in strings do not count
      {"y) + (\nnext\n", 0, "y) + (", "next\n"},        // closing in excess
      {"g(\n", 0, "g(", ""},                            // the input ends
      {"", 0, "", ""},
  };
  for (const Case& c : cases) {
    Reset(false);
    in = c.typed;
    // Reading goes on while brackets are open or a line ends in "#"; lines are joined by CRLF,
    // each with `indent` tabs in front. For "f({", "[", "]}", ")" the open count runs 2, 3, 1, 0
    // and reading stops.
    EXPECT_EQ(ConsoleReadCode(c.indent), c.code) << c.typed;
    // What is left shows that no line beyond the finished code was taken.
    EXPECT_EQ(in, c.rest) << c.typed;
    EXPECT_EQ(ErrorPending, 0) << c.typed;
  }
}

TEST_F(Console, ReadCodeMarksFurtherLines) {
  in = "x = (1 +\n2)\n";
  ConsoleReadCode(0);
  EXPECT_EQ(out, "<<< : x = (1 +\n... : 2)\n");
}

TEST_F(Console, ReadCodeStopsAtUnterminatedString) {
  in = "x = (\"abc\nmore)\n";
  // The open bracket would ask for another line, but the string error ends reading at once: the
  // line is still returned and the next one stays in the input.
  EXPECT_EQ(ConsoleReadCode(0), "x = (\"abc");
  EXPECT_EQ(ErrorPending, 1);
  EXPECT_EQ(in, "more)\n");
}

TEST_F(Console, KeyPressedTakesOneKey) {
  in = "ab";
  EXPECT_TRUE(ConsoleKeyPressed());
  EXPECT_TRUE(ConsoleKeyPressed());
  EXPECT_FALSE(ConsoleKeyPressed());
}

// ---- Errors and exports ---------------------------------------------------

TEST_F(Console, ReportErrorWritesAndClears) {
  EXPECT_EQ(ReportError(), 0);
  EXPECT_EQ(out, "");
  RaiseError("Division by zero");
  RaiseError("In function: f");
  EXPECT_EQ(ReportError(), 1);
  // A second RaiseError adds a line to the pending text, so both come out as one report with a
  // single "<!>" marker.
  EXPECT_EQ(out, "<!> : Division by zero\n    : In function: f\n");
  EXPECT_EQ(ErrorPending, 0);
  EXPECT_EQ(ErrorText, "");
  out.clear();
  EXPECT_EQ(ReportError(), 0);
  EXPECT_EQ(out, "");
}

TEST_F(Console, Exports) {
  EXPECT_EQ(ZelmarOutput(ZELMAR_LINE_LIST_ITEM, "x", 0), 0);
  EXPECT_EQ(ZelmarOutput(ZELMAR_LINE_OUTPUT, nullptr, 0), 0);
  EXPECT_EQ(out, " -  : x\n>>> : \n");
  out.clear();
  in = "answer\n";
  EXPECT_STREQ(ZelmarInput_(ZELMAR_LINE_INPUT, "Q", 0), "answer");
  // An unknown kind falls back to the blank marker, and a null question leaves out the "Q: " part.
  EXPECT_STREQ(ZelmarInput_(42, nullptr, 0), "");  // the input has ended
  EXPECT_EQ(out, "<<< : Q: answer\n    : \n");
}

// ---- Pieces ---------------------------------------------------------------

TEST(ConsoleCharset, Latin1RoundTrip) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  // The lower 128 bytes stay single; each of the upper 128 becomes two bytes in UTF-8.
  EXPECT_EQ(Latin1ToUtf8(all).size(), 128u + 2 * 128u);
  EXPECT_EQ(Utf8ToLatin1(Latin1ToUtf8(all)), all);
}

TEST(ConsoleCharset, MalformedUtf8KeepsBytes) {
  struct Case {
    std::string utf8, latin1;
  } cases[] = {
      {"\xc0\x80", "\xc0\x80"},          // overlong
      {"\xed\xa0\x80", "\xed\xa0\x80"},  // a surrogate
      {"\xc3", "\xc3"},                  // cut off
      {"\xc3x", "\xc3x"},
      {"\xf0\x9f\x98\x80!", "?!"},               // beyond Latin-1
      {"\xf4\x90\x80\x80", "\xf4\x90\x80\x80"},  // beyond U+10FFFF
  };
  // Bytes that form no valid character pass through one by one, whereas a valid character beyond
  // Latin-1 shrinks to a single "?", however many bytes it had.
  for (const Case& c : cases) EXPECT_EQ(Utf8ToLatin1(c.utf8), c.latin1);
}

TEST(ConsoleAnsi, PromptFormHidesEscapes) {
  // A \1 on either side of an escape sequence marks it as taking no columns on the screen.
  EXPECT_EQ(AnsiPromptForm("\x1b[97;100m - \x1b[0m : "), "\1\x1b[97;100m\1 - \1\x1b[0m\1 : ");
  // A \1 already in the text is dropped, as it would be taken for such a mark; an escape byte with
  // nothing after it is still enclosed.
  EXPECT_EQ(AnsiPromptForm("a\1b\x1b"), "ab\1\x1b\1");
  EXPECT_EQ(AnsiPromptForm("\x1b]0;t\a>"), "\1\x1b]0;t\a\1>");
}
