// source_text.h - what a source file's bytes become before they are lexed:
// UTF-8 decoded to the run-time's Latin-1, and a "#!" line left out.
#pragma once
#include <cstdint>
#include <string>

namespace zelmar {

// The character of a UTF-8 text that Latin-1 cannot hold.
struct OutsideLatin1 {
  uint32_t line;  // 1 for the first
  uint32_t code;  // the character's code point
};

// A text that is valid UTF-8 and holds bytes above 127 is decoded in place to
// Latin-1 (a leading byte order mark is dropped); any other text is left byte
// for byte, so Latin-1 files read as before. False, with `bad` filled and the
// text left alone, when the UTF-8 holds a character above 255.
bool DecodeUtf8Source(std::string& text, OutsideLatin1& bad);

// Blanks a first line that starts with "#!" (a script run as a program),
// keeping its line end so the lines after it keep their numbers.
void SkipInterpreterLine(std::string& text);

}  // namespace zelmar
