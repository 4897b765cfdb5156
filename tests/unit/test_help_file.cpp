// Help files: reading entries from text and writing them back byte for byte.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/help_file.h"

using namespace zelmar;

namespace {

using Entries = std::vector<HelpEntry>;

// One row of the reading table. The name becomes part of the generated test's name, so it must be
// unique and hold only characters that gtest accepts there. The entries are compared in order,
// path first and description second.
struct ReadCase {
  const char* name;
  std::string text;
  Entries entries;
};

// gtest finds this by argument-dependent lookup, so a case prints as its name instead of as raw
// bytes.
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

// Descriptions come back with their lines joined by CR LF, whatever line ends the text had. In
// TrailingEmptyLinesKeptBeforeNext the lines after the path are "x", "" and "", which join to
// "x\r\n\r\n"; the line end before the next #ABOUT belongs to the last empty line.
const ReadCase kReadCases[] = {
    {"Empty", "", {}},
    {"OneEntry", "#ABOUT\r\nstd\\swap\r\nExchanges two values.", {{"std\\swap", "Exchanges two values."}}},
    {"EmptyLineInside", "#ABOUT\r\nmain\r\na\r\n\r\nb", {{"main", "a\r\n\r\nb"}}},
    {"LeadingEmptyLinesDropped", "#ABOUT\r\nmain\r\n\r\n\r\na\r\nb", {{"main", "a\r\nb"}}},
    {"TrailingEmptyLinesKeptBeforeNext",
     "#ABOUT\r\na\r\nx\r\n\r\n\r\n#ABOUT\r\nb\r\ny",
     {{"a", "x\r\n\r\n"}, {"b", "y"}}},
    {"LinesBeforeFirstAboutIgnored", "title\r\n\r\nmore\r\n#ABOUT\r\nmain\r\nd", {{"main", "d"}}},
    {"NoAboutAtAll", "just text\r\nand more", {}},
    {"LoneLf", "#ABOUT\nmain\na\n\nb", {{"main", "a\r\n\r\nb"}}},
    {"LoneCr", "#ABOUT\rmain\ra\r\rb", {{"main", "a\r\n\r\nb"}}},
    {"MixedLineEnds", "#ABOUT\r\nmain\na\rb\r\nc", {{"main", "a\r\nb\r\nc"}}},
    {"LineEndAfterLastLineIsNoLine", "#ABOUT\r\nmain\r\na\r\n", {{"main", "a"}}},
    {"EmptyDescriptions", "#ABOUT\r\na\r\n\r\n#ABOUT\r\nb", {{"a", ""}, {"b", ""}}},
    {"AboutAsLastLineGivesEmptyPath", "#ABOUT\r\na\r\nx\r\n#ABOUT", {{"a", "x"}, {"", ""}}},
    {"LineAfterAboutIsAlwaysThePath", "#ABOUT\r\n#ABOUT\r\nx", {{"#ABOUT", "x"}}},
    {"AboutMustMatchExactly", "#ABOUT\r\na\r\n #ABOUT\r\n#about\r\n#ABOUTX", {{"a", " #ABOUT\r\n#about\r\n#ABOUTX"}}},
    {"BytesKept", "#ABOUT\r\nstr\\_eq\r\n\xe4\xf6\xfc\t<x>", {{"str\\_eq", "\xe4\xf6\xfc\t<x>"}}},
};

class ReadHelp : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadHelp, GivesTheEntries) { EXPECT_EQ(ReadHelpFile(GetParam().text), GetParam().entries); }

INSTANTIATE_TEST_SUITE_P(Cases, ReadHelp, ::testing::ValuesIn(kReadCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(WriteHelp, NoEntriesIsEmpty) { EXPECT_EQ(WriteHelpFile({}), ""); }

TEST(WriteHelp, EntriesJoinedWithoutFinalLineEnd) {
  // The entry in the middle has no description but still gets an empty line of its own, hence the
  // two line ends after its path.
  Entries entries = {{"std\\dup", "Copies.\r\nExample: dup(x)"}, {"pre\\hl", ""}, {"main", "Top."}};
  EXPECT_EQ(WriteHelpFile(entries),
            "#ABOUT\r\nstd\\dup\r\nCopies.\r\nExample: dup(x)\r\n"
            "#ABOUT\r\npre\\hl\r\n\r\n"
            "#ABOUT\r\nmain\r\nTop.");
}

// Texts in the written form read back to entries that write the same bytes.
TEST(WriteHelp, RoundTripsWrittenTexts) {
  // Only texts that already use CR LF and have nothing before the first #ABOUT can come back
  // unchanged. The fourth ends in a line end because its last description is empty.
  const std::string texts[] = {
      "",
      "#ABOUT\r\nmain\r\na\r\n\r\nb",
      "#ABOUT\r\na\r\nx\r\n\r\n\r\n#ABOUT\r\nb\r\ny",
      "#ABOUT\r\na\r\n\r\n#ABOUT\r\nb\r\n",
      "#ABOUT\r\nint\\_add\r\nAdds.\r\n#ABOUT\r\nint\\_sub\r\nSubtracts.",
  };
  for (const std::string& text : texts) EXPECT_EQ(WriteHelpFile(ReadHelpFile(text)), text) << text;
}

TEST(WriteHelp, RoundTripsEntries) {
  // The line end closing b's description survives because another entry follows; in the last entry
  // it would be lost.
  Entries entries = {{"a", "one"}, {"b", "two\r\n\r\nlines\r\n"}, {"c", ""}, {"d", "last\r\n  indented"}};
  EXPECT_EQ(ReadHelpFile(WriteHelpFile(entries)), entries);
}

// What the format cannot hold: the losses are the documented ones, nothing else.
TEST(WriteHelp, FormatLimits) {
  // Empty lines between the path and the first text line are dropped on reading.
  EXPECT_EQ(ReadHelpFile(WriteHelpFile({{"a", "\r\nx"}})), (Entries{{"a", "x"}}));
  // As the last entry, this text ends in a line end, which starts no further line.
  EXPECT_EQ(ReadHelpFile(WriteHelpFile({{"a", "x\r\n"}})), (Entries{{"a", "x"}}));
  EXPECT_EQ(ReadHelpFile(WriteHelpFile({{"a", "x\ny"}})), (Entries{{"a", "x\r\ny"}}));
  // A description line that is exactly #ABOUT starts a new entry on reading, so "y" turns into a
  // path.
  EXPECT_EQ(ReadHelpFile(WriteHelpFile({{"a", "x\r\n#ABOUT\r\ny"}})), (Entries{{"a", "x"}, {"y", ""}}));
}

}  // namespace
