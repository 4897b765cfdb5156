// charset.h - conversion between the library's Latin-1 texts and the terminal's UTF-8.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// Appends the UTF-8 form of the Latin-1 byte `c` to `out`.
void AppendLatin1AsUtf8(std::string& out, unsigned char c);
// Every byte is a Latin-1 character: the one for byte b is U+00b.
std::string Latin1ToUtf8(std::string_view text);
// UTF-8 back to Latin-1: a character above U+00FF becomes "?"; a byte that does
// not begin a well-formed UTF-8 sequence is kept as it is (a terminal that
// sends Latin-1 still gives the characters typed).
std::string Utf8ToLatin1(std::string_view text);
// The text with its ASCII capitals made small: for answers and names that
// are compared without regard to case.
std::string LowerCase(std::string_view text);

}  // namespace zelmar
