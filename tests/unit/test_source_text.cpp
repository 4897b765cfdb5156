// What a source file's bytes become before lexing: UTF-8 decoded to Latin-1
// (or left alone when it is not UTF-8), and a "#!" line blanked.
#include <gtest/gtest.h>

#include <string>

#include "platform/source_text.h"

using namespace zelmar;

namespace {

struct DecodeCase {
  const char* name;
  std::string in;
  std::string out;  // what the text becomes when it decodes
  uint32_t badLine = 0;
  uint32_t badCode = 0;
};

class DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTest, Decodes) {
  const DecodeCase& c = GetParam();
  std::string text = c.in;
  OutsideLatin1 bad{0, 0};
  bool ok = DecodeUtf8Source(text, bad);
  if (c.badLine) {
    EXPECT_FALSE(ok);
    EXPECT_EQ(bad.line, c.badLine);
    EXPECT_EQ(bad.code, c.badCode);
    EXPECT_EQ(text, c.in);  // nothing is changed
  } else {
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, c.out);
  }
}

const DecodeCase kDecodeCases[] = {
    {"ascii_unchanged", "a = 1\r\n", "a = 1\r\n"},
    {"utf8_e_acute", "x = \"h\xC3\xA9llo\"", "x = \"h\xE9llo\""},
    {"utf8_top_of_latin1", "\xC3\xBF", "\xFF"},
    {"utf8_degree_and_squared", "a\xC2\xB0 b\xC2\xB2", "a\xB0 b\xB2"},
    {"byte_order_mark_dropped", "\xEF\xBB\xBFoutput 1", "output 1"},
    // Not UTF-8: every byte stays, so Latin-1 files read as before.
    {"latin1_unchanged", "x = \"h\xE9llo\"", "x = \"h\xE9llo\""},
    {"stray_continuation_is_latin1", "\x80\xC3\xA9", "\x80\xC3\xA9"},
    {"truncated_sequence_is_latin1", "ok \xC3", "ok \xC3"},
    {"overlong_is_latin1", "\xC0\xAF", "\xC0\xAF"},
    {"surrogate_is_latin1", "\xED\xA0\x80", "\xED\xA0\x80"},
    // UTF-8 with a character Latin-1 lacks: an error naming its line.
    {"euro_sign_line_3", "a = 1\r\nb = 2\r\nc = \"\xE2\x82\xAC\"\r\n", "", 3, 0x20AC},
    {"emoji_line_1_bare_lf", "x\xF0\x9F\x98\x80\n", "", 1, 0x1F600},
    {"first_bad_named", "\xC3\xA9\n\xE2\x82\xAC\n\xE2\x82\xAC", "", 2, 0x20AC},
};

INSTANTIATE_TEST_SUITE_P(SourceText, DecodeTest, testing::ValuesIn(kDecodeCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SourceText, InterpreterLineIsBlankedAndLinesKeepTheirNumbers) {
  const struct {
    std::string in, out;
  } cases[] = {
      {"#!/usr/bin/env zelmar\r\noutput 1\r\n", "\r\noutput 1\r\n"},
      {"#!zelmar", ""},
      // Only the first line, and only "#!": "#pi" and a later "#!" are the lexer's.
      {"output 1\r\n#!x\r\n", "output 1\r\n#!x\r\n"},
      {"#pi", "#pi"},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    SkipInterpreterLine(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}

}  // namespace
