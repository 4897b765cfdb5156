// The HTML style window's terminal form: typed settings change a working copy,
// an empty line applies it, "cancel" or the end of input drops it; and the
// htmlconfig command applying it for the rest of the process.
#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/console_ide.h"
#include "console/dialogs.h"
#include "console/options.h"
#include "console/style_colours.h"
#include "console/style_window_form.h"
#include "core/error.h"

using namespace zelmar;

namespace {

class StyleForm : public ::testing::Test {
 protected:
  // The styles, the sink and the input belong to the process, not to the test. The console gets
  // pointers to this fixture's strings, so TearDown must detach them before the strings are
  // destroyed.
  void SetUp() override {
    saved = CurrentOptions().html;
    SetConsoleSinkForTesting(&out, false);
    SetConsoleInputForTesting(&in);
  }
  void TearDown() override {
    SetConsoleSinkForTesting(nullptr, false);
    SetConsoleInputForTesting(nullptr);
    SetHtmlStyles(saved);
    TakeErrorText();
  }
  // Uses the enum value as the index into the table, the same number that a changed line reports
  // as its styleClass.
  HtmlStyle& Style(HtmlStyleTable& table, StyleClass cls) { return table.styles[static_cast<size_t>(cls)]; }

  HtmlStyleTable saved;
  std::string out;
  std::string in;
};

}  // namespace

TEST(StyleColours, RgbTextAndBack) {
  // A colour keeps red in its lowest byte and blue in its third, while the text puts red first, so
  // 0x0000FF reads "FF0000".
  EXPECT_EQ(RgbText(0x0000FF), "FF0000");
  EXPECT_EQ(RgbText(0xFF0000), "0000FF");
  EXPECT_EQ(RgbText(0x808000), "008080");
  EXPECT_EQ(RgbText(0), "000000");
  EXPECT_EQ(RgbText(0xFF123456), "563412");  // only the three colour bytes count
  EXPECT_EQ(ParseRgbText("008080"), 0x808000u);
  // Short text counts as if filled with zeros on the left: "fF" is 0000FF, pure blue, which is
  // stored as 0xFF0000.
  EXPECT_EQ(ParseRgbText("fF"), 0xFF0000u);
  for (const char* bad : {"", "#", "1234567", "12 34", "0x12", "GG0000"})
    EXPECT_EQ(ParseRgbText(bad), std::nullopt) << bad;
}

TEST_F(StyleForm, LinesChangeTheWorkingCopy) {
  // styleClass is the index of the style a line changed, or -1 when it set the font. It is
  // compared for Changed lines only.
  struct Case {
    std::string line;
    StyleLineKind kind;
    int styleClass;
  } cases[] = {
      {"Keyword bold = 0", StyleLineKind::Changed, 7},
      {"  comment   COLOR=0000FF ", StyleLineKind::Changed, 9},
      {"Seperator underline = 1", StyleLineKind::Changed, 6},
      {"Number italic = 1", StyleLineKind::Changed, 1},
      {"Default colour = #FFFFFF", StyleLineKind::Changed, 0},
      {"font = DejaVu Sans Mono", StyleLineKind::Changed, -1},
      {"", StyleLineKind::Apply, -1},
      {"CANCEL", StyleLineKind::Cancel, -1},
      {"Keyword bold = 2", StyleLineKind::Refused, -1},
      {"Keyword = 1", StyleLineKind::Refused, -1},
      {"Keywords bold = 1", StyleLineKind::Refused, -1},
      {"Keyword size = 1", StyleLineKind::Refused, -1},
      {"Keyword color = red", StyleLineKind::Refused, -1},
      {"font =", StyleLineKind::Refused, -1},
      {"bold", StyleLineKind::Refused, -1},
  };
  // All cases work on this one copy, so the comparison after the loop also shows whether a
  // refused, empty or cancel line altered anything.
  HtmlStyleTable working = BuiltinHtmlStyles();
  for (const Case& c : cases) {
    StyleLineResult result = ApplyStyleLine(working, c.line);
    EXPECT_EQ(result.kind, c.kind) << c.line;
    if (c.kind == StyleLineKind::Changed) {
      EXPECT_EQ(result.styleClass, c.styleClass) << c.line;
    }
  }
  HtmlStyleTable expected = BuiltinHtmlStyles();
  Style(expected, StyleClass::Keyword).bold = 0;
  // The typed 0000FF is blue, hence the swapped bytes here.
  Style(expected, StyleClass::Comment).colour = 0xFF0000;
  Style(expected, StyleClass::Seperator).underline = 1;
  Style(expected, StyleClass::Number).italic = 1;
  Style(expected, StyleClass::Default).colour = 0xFFFFFF;
  expected.font = "DejaVu Sans Mono";
  EXPECT_EQ(working, expected);
  // "defaults" resets the whole copy in place, the font included, and undoes all the lines above.
  EXPECT_EQ(ApplyStyleLine(working, "defaults").kind, StyleLineKind::Defaults);
  EXPECT_EQ(working, BuiltinHtmlStyles());
}

TEST_F(StyleForm, ListsStylesAndFontThenReadsChanges) {
  HtmlStyleTable working = BuiltinHtmlStyles();
  in = "Keyword italic = 1\nnonsense\nfont = Mono\n\n";
  // The empty line at the end of the input makes this true. The unknown setting before the font
  // line is reported but does not end the reading.
  EXPECT_TRUE(TerminalDialogs().StyleWindow(working));
  EXPECT_EQ(Style(working, StyleClass::Keyword).italic, 1);
  EXPECT_EQ(working.font, "Mono");
  // The heading and the first two rows are compared exactly, order and padding included; the other
  // rows are only searched for.
  const std::string expectedStart =
      "--> : HTML-Generator configuration\n"
      " -  : Default   bold = 0, italic = 0, underline = 0, color = 000000\n"
      " -  : Number    bold = 0, italic = 0, underline = 0, color = 008080\n";
  EXPECT_EQ(out.substr(0, expectedStart.size()), expectedStart) << out;
  EXPECT_NE(out.find(" -  : Keyword   bold = 1, italic = 0, underline = 0, color = 0000FF\n"), std::string::npos);
  EXPECT_NE(out.find(" -  : font = Courier New\n"), std::string::npos);
  // The typed line appears after the prompt, followed at once by the new row of the style it
  // changed.
  EXPECT_NE(out.find("<<< : Style: Keyword italic = 1\n -  : Keyword   bold = 1, italic = 1"), std::string::npos)
      << out;
  EXPECT_NE(out.find("<!> : Unknown setting: \"nonsense\"."), std::string::npos);
  EXPECT_NE(out.find("<<< : Style: font = Mono\n -  : font = Mono\n"), std::string::npos);
}

TEST_F(StyleForm, CancelAndEndOfInputDropTheCopy) {
  // Three ways to drop the copy: cancel after a change, input that ends after "defaults" without
  // an empty line, and no input at all.
  for (const char* typed : {"Keyword bold = 0\ncancel\n", "defaults\n", ""}) {
    HtmlStyleTable working = BuiltinHtmlStyles();
    in = typed;
    EXPECT_FALSE(TerminalDialogs().StyleWindow(working)) << typed;
  }
}

// OK applies the copy for the rest of the process; cancel, also after
// Defaults, leaves the styles as they were.
TEST_F(StyleForm, HtmlConfigCommandAppliesOnOk) {
  HtmlStyleTable start = BuiltinHtmlStyles();
  // A colour set here in place of relying on the built-in table: if the cancelled "defaults" of
  // the first window leaked into the options, this green would be lost.
  Style(start, StyleClass::Keyword).colour = 0x00FF00;
  SetHtmlStyles(start);
  in = ".htmlc\ndefaults\ncancel\n.htmlconfig\nKeyword underline = 1\nfont = Mono\n\n";
  // Takes all its commands from the input: the first window is opened by the short form ".htmlc"
  // and cancelled, the second is applied by its empty line.
  ConsoleIDE();
  HtmlStyleTable expected = start;
  Style(expected, StyleClass::Keyword).underline = 1;
  expected.font = "Mono";
  EXPECT_EQ(CurrentOptions().html, expected);
  EXPECT_FALSE(ErrorPending);
}
