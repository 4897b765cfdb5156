// HTML generator: pieces in their styles, the classifier, the page and its file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "console/console.h"
#include "console/html_command.h"
#include "console/html_writer.h"
#include "console/options.h"
#include "core/error.h"
#include "platform/open_document.h"

using namespace zelmar;
namespace fs = std::filesystem;

namespace {

// Class k coloured with red k + 1, nothing else: every piece shows its class.
HtmlStyleTable MarkedStyles() {
  HtmlStyleTable t;
  // Red is the low byte of a colour, so class k shows up in the first hex pair. Counting starts at
  // 1 because colour 0 gets no font tag, and class 0 could then not be told from unstyled text.
  for (int k = 0; k < kStyleClassCount; ++k)
    t.styles[static_cast<std::size_t>(k)].colour = static_cast<uint32_t>(k + 1);
  t.font = "Mono";
  return t;
}

// The expected form of a piece of class k in the marked styles.
std::string M(int k, const std::string& text) {
  // Two hex digits and the terminator fit easily. Class 9, for example, gives "0A" and so the
  // colour #0A0000.
  char colour[8];
  std::snprintf(colour, sizeof colour, "%02X", k + 1);
  return "<font color=\"#" + std::string(colour) + "0000\">" + text + "</font>";
}

const std::string kBlank = "&nbsp;";
// Between pieces a line end stands outside the font tags; inside a block comment it is part of the
// styled piece.
const std::string kBreak = "</br>\r\n";

std::string ReadAll(const fs::path& path) {
  // Binary mode keeps CR LF as it is, since the pages are compared byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The stream closes when the function returns, so the bytes are in the file before a caller
// converts it or runs it as a script.
void WriteAll(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

// Owns a fresh folder for one test. The destructor removes it with all its contents, also when an
// ASSERT leaves the test early.
struct TempFolder {
  fs::path path;
  TempFolder() {
    // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/zelmar_html_XXXXXX";
    path = mkdtemp(name);
  }
  ~TempFolder() { fs::remove_all(path); }
};

}  // namespace

// ---- StyleText ----------------------------------------------------------------

TEST(StyleText, WrapsInTagsAndWritesTheColourRedFirst) {
  // The style values are bold, italic, underline and colour, and the tags nest in that order with
  // the font tag innermost. Colours are stored with blue in the high byte: 0x123456 is written as
  // #563412. Among the texts, a tab becomes eight blanks, a lone CR breaks the line like CR LF, a
  // lone LF passes through, and bytes such as 0xE4 become decimal references.
  struct Case {
    HtmlStyle style;
    std::string text, expected;
  } cases[] = {
      {{0, 0, 0, 0}, "x", "x"},
      {{0, 0, 0, 0x0000FF}, "=", "<font color=\"#FF0000\">=</font>"},
      {{1, 0, 0, 0xFF0000}, "define", "<b><font color=\"#0000FF\">define</font></b>"},
      {{1, 1, 1, 0x123456}, "t", "<b><i><u><font color=\"#563412\">t</font></u></i></b>"},
      {{0, 1, 1, 0}, "t", "<i><u>t</u></i>"},
      {{0, 0, 0, 0x000001}, "t", "<font color=\"#010000\">t</font>"},
      {{0, 0, 0, 0}, "a b\tc", "a&nbsp;b&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;c"},
      {{0, 0, 0, 0}, "a\r\nb", "a</br>\r\nb"},
      {{0, 0, 0, 0}, "a\rb\nc", "a</br>\r\nb\nc"},
      {{0, 0, 0, 0}, "<a&b>", "&lt;a&amp;b&gt;"},
      {{0, 0, 0, 0}, "\"\xE4\xFF\x80\"", "\"&#228;&#255;&#128;\""},
  };
  for (const Case& c : cases) EXPECT_EQ(StyleText(c.text, c.style), c.expected) << c.text;
}

// ---- The classifier -----------------------------------------------------------

TEST(HtmlSource, DefaultStylesColourTheSample) {
  // The name x appears without tags because its built-in style has no flags and colour 0.
  EXPECT_EQ(ConvertSource("define x = 10 'set", BuiltinHtmlStyles()),
            "<b><font color=\"#0000FF\">define</font></b>&nbsp;x&nbsp;<font color=\"#FF0000\">=</font>&nbsp;"
            "<font color=\"#008080\">10</font>&nbsp;<i><font color=\"#808080\">'set</font></i>");
  EXPECT_EQ(ConvertSource("\"a b\"", BuiltinHtmlStyles()), "<font color=\"#008000\">\"a&nbsp;b\"</font>");
  EXPECT_EQ(ConvertSource("(#pi);", BuiltinHtmlStyles()), "<b>(</b><font color=\"#FF8000\">#pi</font><b>)</b><b>;</b>");
  // No tags appear here, although the backslash is a piece of its own class; the marked styles
  // below make that boundary visible.
  EXPECT_EQ(ConvertSource("a\\b", BuiltinHtmlStyles()), "a\\b");
}

TEST(HtmlSource, ClassifiesEveryKindOfPiece) {
  // Blanks and tabs between pieces are written without any style, so this stands outside the M()
  // parts.
  const std::string tab = kBlank + kBlank + kBlank + kBlank + kBlank + kBlank + kBlank + kBlank;
  struct Case {
    std::string source, expected;
  } cases[] = {
      {"x...y", M(0, "x") + M(5, "...") + M(0, "y")},
      {"a..b.c", M(0, "a") + M(5, "..") + M(0, "b") + M(5, ".") + M(0, "c")},
      {"0$101 0#ff 3.14 7", M(1, "0$101") + kBlank + M(1, "0#ff") + kBlank + M(1, "3.14") + kBlank + M(1, "7")},
      {"0$1oQiI2", M(1, "0$1oQiI") + M(1, "2")},
      {"0#fG", M(1, "0#f") + M(0, "G")},
      {"90\xB0 5\xB0", M(1, "90&#176;") + kBlank + M(1, "5&#176;")},
      {"12a", M(1, "12") + M(0, "a")},
      {"#pi*2", M(8, "#pi") + M(3, "*") + M(1, "2")},
      {"# x", M(8, "#") + kBlank + M(0, "x")},
      {"#a\\b+1", M(8, "#a\\b") + M(3, "+") + M(1, "1")},
      {"def? x", M(7, "def?") + kBlank + M(0, "x")},
      {"set! len$ _x?", M(0, "set!") + kBlank + M(0, "len$") + kBlank + M(0, "_x?")},
      {"while if", M(7, "while") + kBlank + M(7, "if")},
      {"a=-b", M(0, "a") + M(3, "=-") + M(0, "b")},
      {"!a|b%", M(3, "!") + M(0, "a") + M(3, "|") + M(0, "b") + M(3, "%")},
      {"a<b & c", M(0, "a") + M(3, "&lt;") + M(0, "b") + kBlank + M(3, "&amp;") + kBlank + M(0, "c")},
      {"a::b:c@d", M(0, "a") + M(5, "::") + M(0, "b") + M(5, ":") + M(0, "c") + M(5, "@") + M(0, "d")},
      {"\\\\a\\b", M(5, "\\\\") + M(0, "a") + M(5, "\\") + M(0, "b")},
      {"(a[1]){}", M(4, "(") + M(0, "a") + M(4, "[") + M(1, "1") + M(4, "]") + M(4, ")") + M(4, "{") + M(4, "}")},
      {"a,b;", M(0, "a") + M(6, ",") + M(0, "b") + M(6, ";")},
      {"\"<b>\"", M(2, "\"&lt;b&gt;\"")},
      {"\"a'b\"'c\"d", M(2, "\"a'b\"") + M(9, "'c\"d")},
      {"'line\r\nx", M(9, "'line") + kBreak + M(0, "x")},
      {"'\r\n", M(9, "'") + kBreak},
      {"'{ a\r\n }' x", M(9, "'{" + kBlank + "a" + kBreak + kBlank + "}'") + kBlank + M(0, "x")},
      {"'{ '{ }' }'x", M(9, "'{" + kBlank + "'{" + kBlank + "}'" + kBlank + "}'") + M(0, "x")},
      {"x\ty", M(0, "x") + tab + M(0, "y")},
      {"a\r\n\r\nb", M(0, "a") + kBreak + kBreak + M(0, "b")},
      {"a\nb", M(0, "a") + M(0, "\n") + M(0, "b")},
      {"a\rb", M(0, "a") + kBreak + M(0, "b")},
      {"a\r", M(0, "a") + kBreak},
      {"\xE4x \xA9", M(0, "&#228;x") + kBlank + M(0, "&#169;")},
      {"^~", M(0, "^") + M(0, "~")},
      {std::string("a\0b", 3), M(0, "a")},
      {"a\x01 b", M(0, "a")},
      {"", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSource(c.source, MarkedStyles()), c.expected) << c.source;
    // This also covers the rows with a zero or control byte: conversion stops there and drops the
    // rest without raising an error.
    EXPECT_FALSE(ErrorPending) << c.source;
  }
}

// Not closed, a string or block comment runs to the end in its style; the
// scanner's error stays pending.
TEST(HtmlSource, UnclosedStringOrCommentRunsToTheEnd) {
  // In the last row the string opens inside the parentheses of a # name, so the whole rest keeps
  // the class of that name and not the string's.
  struct Case {
    std::string source, expected, error;
  } cases[] = {
      {"x \"a b", M(0, "x") + kBlank + M(2, "\"a" + kBlank + "b"), "A string must closed by a second double quote"},
      {"'{ a\r\nb", M(9, "'{" + kBlank + "a" + kBreak + "b"), "Comment not closed"},
      {"#a\\(\"b)", M(8, "#a\\(\"b)"), "A string must closed by a second double quote"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ConvertSource(c.source, MarkedStyles()), c.expected) << c.source;
    EXPECT_TRUE(ErrorPending) << c.source;
    EXPECT_EQ(TakeErrorText(), c.error);
  }
}

// ---- The page -------------------------------------------------------------------

TEST(HtmlPage, IsWrittenByteForByte) {
  EXPECT_EQ(HtmlPage("define x = 10 'set\r\n", BuiltinHtmlStyles()),
            "<html><body>\r\n<font face=\"Courier New\">\r\n\r\n"
            "<b><font color=\"#0000FF\">define</font></b>&nbsp;x&nbsp;<font color=\"#FF0000\">=</font>&nbsp;"
            "<font color=\"#008080\">10</font>&nbsp;<i><font color=\"#808080\">'set</font></i></br>\r\n"
            "\r\n\r\n</font>\r\n</body></html>\r\n");
  // The font name goes into an attribute, so its double quotes are escaped too; in the script's
  // own text they stay as they are. An empty source still gives the complete frame.
  HtmlStyleTable odd = MarkedStyles();
  odd.font = "A \"B\" <&>";
  EXPECT_EQ(HtmlPage("", odd),
            "<html><body>\r\n<font face=\"A &quot;B&quot; &lt;&amp;&gt;\">\r\n\r\n"
            "\r\n\r\n</font>\r\n</body></html>\r\n");
}

TEST(HtmlPage, WriteHtmlUsesTheCurrentStylesAndFont) {
  // The styles are shared by the whole process, so they are saved here and put back right after
  // the call, before any check.
  const HtmlStyleTable saved = CurrentOptions().html;
  TempFolder folder;
  const fs::path source = folder.path / "s.zs", page = folder.path / "s.html";
  WriteAll(source, "x = 1\ny\n");  // LF line ends are read as CR LF
  HtmlStyleTable changed = BuiltinHtmlStyles();
  changed.font = "DejaVu Sans Mono";
  // Number becomes underlined with no colour, so 1 is expected as a bare <u> element. Default
  // becomes bold and green, and "=" keeps its built-in red, which shows that untouched classes
  // stay.
  changed.styles[static_cast<std::size_t>(StyleClass::Number)] = {0, 0, 1, 0};
  changed.styles[static_cast<std::size_t>(StyleClass::Default)] = {1, 0, 0, 0x00FF00};
  SetHtmlStyles(changed);
  bool written = false;
  EXPECT_EQ(WriteHTML(source.c_str(), page.c_str(), &written), 1);
  SetHtmlStyles(saved);
  EXPECT_TRUE(written);
  EXPECT_EQ(ReadAll(page),
            "<html><body>\r\n<font face=\"DejaVu Sans Mono\">\r\n\r\n"
            "<b><font color=\"#00FF00\">x</font></b>&nbsp;<font color=\"#FF0000\">=</font>&nbsp;<u>1</u></br>\r\n"
            "<b><font color=\"#00FF00\">y</font></b></br>\r\n"
            "\r\n\r\n</font>\r\n</body></html>\r\n");
}

TEST(HtmlPage, FailuresWriteNothing) {
  TempFolder folder;
  const fs::path page = folder.path / "p.html";
  // Starts as true so that the check below proves the call itself sets it to false.
  bool written = true;
  EXPECT_EQ(WriteHTML((folder.path / "missing.zs").c_str(), page.c_str(), &written), 0);
  EXPECT_FALSE(written);
  EXPECT_FALSE(fs::exists(page));
  const fs::path source = folder.path / "s.zs";
  WriteAll(source, "x");
  // The source can be read but the page's folder does not exist. The result is still 1, so only
  // the flag tells that no page was written.
  EXPECT_EQ(WriteHTML(source.c_str(), (folder.path / "no/such/p.html").c_str(), &written), 1);
  EXPECT_FALSE(written);
  EXPECT_FALSE(ErrorPending);
}

TEST(HtmlCommand, PageNameEndsAtTheFirstDotOfTheFilePart) {
  // The name is cut at the first dot after the last slash: "a.tar.gz" gives "a.html", while the
  // dot in "/a.b/c" belongs to a folder and stays.
  struct Case {
    const char* source;
    const char* page;
  } cases[] = {
      {"x.zs", "x.html"},        {"x", "x.html"},      {"a.tar.gz", "a.html"}, {"dir.v2/x.zs", "dir.v2/x.html"},
      {"/a.b/c", "/a.b/c.html"}, {"x.html", "x.html"},
  };
  for (const Case& c : cases) EXPECT_EQ(HtmlFileFor(c.source), c.page) << c.source;
}

// ---- Opening the page ---------------------------------------------------------

TEST(OpenDocument, StartsTheOpenerDetachedOrReportsItMissing) {
  // touch stands in for an opener: the file it creates proves that it ran and received the path as
  // its argument.
  const std::string touch = FindOnPath("touch");
  ASSERT_FALSE(touch.empty());
  EXPECT_EQ(FindOnPath("no-such-program-zelmar"), "");
  TempFolder folder;
  const fs::path made = folder.path / "opened";
  EXPECT_TRUE(OpenDocumentWith(touch, made.string()));
  // The opener runs on its own; wait for its file without a time limit of ours.
  while (!fs::exists(made)) usleep(1000);
  // Although the opener runs detached, a program that cannot be started is still reported to the
  // caller.
  EXPECT_FALSE(OpenDocumentWith((folder.path / "missing-opener").string(), made.string()));
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  // A null value removes the variable for the scope. Only the pointer to the name is kept, so the
  // name must outlive the object, as a literal does.
  ScopedEnv(const char* name, const char* value) : name_(name) {
    const char* old = std::getenv(name);
    had_ = old != nullptr;
    // The old value is copied because a later setenv or unsetenv may invalidate the pointer from
    // getenv.
    if (had_) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  // Nested scopes on one variable unwind in reverse order, so each puts back what it found.
  ~ScopedEnv() {
    if (had_)
      setenv(name_, old_.c_str(), 1);
    else
      unsetenv(name_);
  }
  // A copy would restore the variable a second time, at the wrong moment.
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* name_;
  // Tells a variable that was unset from one that was set but empty.
  bool had_ = false;
  std::string old_;
};

TEST(HtmlCommand, OpensThePageWithXdgOpenOnlyWithADisplay) {
  TempFolder folder;
  const fs::path opener = folder.path / "xdg-open";
  // The stub opener records its argument in a file beside the page. It needs no PATH lookup of its
  // own: the shell is named by its full path and echo is built in.
  WriteAll(opener, "#!/bin/sh\necho \"$1\" > \"$1.opened\"\n");
  // Without the execute permission the stub could not be started.
  chmod(opener.c_str(), 0755);
  const std::string page = (folder.path / "p.html").string();
  std::string out;
  SetConsoleSinkForTesting(&out, false);
  {
    // With PATH reduced to the test folder only the stub can be found. WAYLAND_DISPLAY is removed
    // so that DISPLAY alone decides.
    ScopedEnv path("PATH", folder.path.c_str()), wayland("WAYLAND_DISPLAY", nullptr);
    {
      ScopedEnv display("DISPLAY", nullptr);
      OpenHtmlPage(page);
    }
    EXPECT_EQ(out, "    : " + page + "\n");
    out.clear();
    // Any value will do, since the stub never connects to a display.
    ScopedEnv display("DISPLAY", ":7");
    OpenHtmlPage(page);
    EXPECT_EQ(out, "");
  }
  {
    // A display, but no xdg-open anywhere in PATH: the path is shown.
    ScopedEnv path("PATH", (folder.path / "empty").c_str()), display("DISPLAY", ":7");
    OpenHtmlPage(page);
    // The output was still empty after the opener ran, so this line comes from the last call
    // alone.
    EXPECT_EQ(out, "    : " + page + "\n");
  }
  // The sink points at the local string, so it must be detached before the test ends. The waits
  // after it look for the file first and then for its content, because the shell creates the file
  // before echo fills it.
  SetConsoleSinkForTesting(nullptr, false);
  while (!fs::exists(page + ".opened")) usleep(1000);
  while (ReadAll(page + ".opened") != page + "\n") usleep(1000);
}
