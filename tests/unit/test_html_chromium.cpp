// HTML generator in a real browser: headless Chromium loads each page, and the
// text it shows is the script's text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "console/charset.h"
#include "console/html_styles.h"
#include "console/html_writer.h"
#include "core/error.h"
#include "platform/open_document.h"
#include "platform/text_file.h"

using namespace zelmar;
namespace fs = std::filesystem;

namespace {

// An edge-case script: markup characters, Latin-1, tabs, every piece kind,
// and a string left open at the end.
const char kEdgeCases[] =
    "' <b>bold?</b> & &nbsp; \"q\"\r\n"
    "x = 0$101 + 0#ff * 3.14 - 90\xB0 \xB2\r\n"
    "\tif (a <= b) { out \"<i>\xE4\xF6\xFC \xA9 \x80\" } 'tab\r\n"
    "#pi; a::b:c@d\\\\e...f..g.h, '{ block\r\n  comment }'\r\n"
    "^~`\r\n"
    "s = \"not closed";

struct Page {
  fs::path html;
  std::string expected;  // the text a browser shows, UTF-8, line ends as LF
  std::string dom;
};

// What a reader sees of a source: CR LF as a line end, a TAB as eight blanks.
std::string VisibleText(const std::string& source) {
  std::string text;
  for (std::size_t i = 0; i < source.size(); ++i) {
    if (source[i] == '\r') {
      text += '\n';
      if (i + 1 < source.size() && source[i + 1] == '\n') ++i;
    } else if (source[i] == '\t') {
      text += "        ";
    } else {
      text += source[i];
    }
  }
  // A browser reads the references &#128; to &#159; as the Windows-1252
  // characters of those bytes; 0x80 is the one the edge cases use.
  std::string shown = Latin1ToUtf8(text);
  for (std::size_t at; (at = shown.find("\xC2\x80")) != std::string::npos;) shown.replace(at, 2, "\xE2\x82\xAC");
  return shown;
}

// The text of the page's body as the DOM holds it: the newlines of the
// markup dropped, <br> as a line end, other tags removed, entities decoded.
std::string DomText(const std::string& dom) {
  const std::size_t face = dom.find("<font face=");
  const std::size_t start = dom.find('>', face);
  const std::size_t end = dom.rfind("</font>");
  if (face == std::string::npos || start == std::string::npos || end == std::string::npos || end < start)
    return "<no page>";
  std::string text;
  for (std::size_t i = start + 1; i < end;) {
    const char c = dom[i];
    if (c == '\n') {
      ++i;
    } else if (c == '<') {
      const std::size_t close = dom.find('>', i);
      if (dom.compare(i, 4, "<br>") == 0) text += '\n';
      i = close == std::string::npos ? end : close + 1;
    } else if (c == '&') {
      const std::size_t semi = dom.find(';', i);
      const std::string name = dom.substr(i + 1, semi - i - 1);
      if (name == "nbsp")
        text += ' ';
      else if (name == "lt")
        text += '<';
      else if (name == "gt")
        text += '>';
      else if (name == "amp")
        text += '&';
      else if (name == "quot")
        text += '"';
      else if (name.starts_with('#'))
        AppendLatin1AsUtf8(text, static_cast<unsigned char>(std::stoi(name.substr(1))));
      else
        text += "&" + name + ";";
      i = semi + 1;
    } else {
      text += c;
      ++i;
    }
  }
  return text;
}

struct PipeCloser {
  void operator()(FILE* f) const { pclose(f); }
};

}  // namespace

TEST(HtmlInChromium, PagesShowTheScriptsText) {
  const std::string chromium = FindOnPath("chromium");
  if (chromium.empty()) GTEST_SKIP() << "chromium is not installed: the pages are not checked in a browser";
  char name[] = "/tmp/zelmar_chromium_XXXXXX";
  const fs::path folder = mkdtemp(name);
  const fs::path root = ZELMAR_SOURCE_DIR;
  std::vector<fs::path> sources = {root / "tests/scripts/std.txt"};
  for (const auto& entry : fs::directory_iterator(root / "examples"))
    if (entry.path().extension() == ".zs") sources.push_back(entry.path());
  {
    FILE* edge = std::fopen((folder / "edge.zs").c_str(), "wb");
    ASSERT_TRUE(edge);
    std::fputs(kEdgeCases, edge);
    std::fclose(edge);
  }
  sources.push_back(folder / "edge.zs");

  std::vector<Page> pages;
  for (const fs::path& source : sources) {
    Page page;
    page.html = folder / (std::to_string(pages.size()) + ".html");
    std::string text;
    OutsideLatin1 bad{};
    ASSERT_EQ(ReadSourceFile(source.c_str(), text, bad), SourceFile::Read) << source;
    page.expected = VisibleText(text);
    ASSERT_EQ(WriteHTML(source.c_str(), page.html.c_str()), 1) << source;
    pages.push_back(page);
  }
  ASSERT_TRUE(ErrorPending);  // the edge-case script's open string
  TakeErrorText();

  // All browsers run at once, each with its own profile; then their DOMs are read.
  std::vector<std::unique_ptr<FILE, PipeCloser>> runs;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const std::string command = "'" + chromium + "' --headless --no-sandbox --disable-gpu --user-data-dir='" +
                                (folder / ("profile" + std::to_string(i))).string() + "' --dump-dom 'file://" +
                                pages[i].html.string() + "' 2>/dev/null";
    runs.emplace_back(popen(command.c_str(), "r"));
    ASSERT_TRUE(runs.back());
  }
  for (std::size_t i = 0; i < pages.size(); ++i) {
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, runs[i].get())) > 0;)
      pages[i].dom.append(buffer, got);
  }
  runs.clear();
  for (std::size_t i = 0; i < pages.size(); ++i) {
    EXPECT_NE(pages[i].dom.find("<body>"), std::string::npos) << sources[i] << " did not load";
    EXPECT_EQ(DomText(pages[i].dom), pages[i].expected) << sources[i];
  }
  fs::remove_all(folder);
}
