// charset.cpp - Latin-1 to UTF-8 and back.
#include "console/charset.h"

#include <cstdint>

namespace zelmar {

// Converts between one-byte Latin-1 and UTF-8, and lowers ASCII capitals. Latin1ToUtf8 widens each
// byte through AppendLatin1AsUtf8, while Utf8ToLatin1 has DecodeAt check each sequence and copies
// the raw byte when there is none.
void AppendLatin1AsUtf8(std::string& out, unsigned char c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else {
    // The top two bits go into the lead byte and the low six into the second: 0xE9 becomes 0xC3
    // 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Latin1ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) AppendLatin1AsUtf8(out, static_cast<unsigned char>(c));
  return out;
}

static bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Decodes one well-formed sequence at text[i]: its length, or 0 when the bytes
// there are not one (overlong forms, surrogates and values above U+10FFFF too).
static size_t DecodeAt(std::string_view text, size_t i, uint32_t* code) {
  auto at = [&](size_t k) { return static_cast<unsigned char>(text[i + k]); };
  unsigned char lead = at(0);
  size_t length;
  uint32_t value, minimum;
  // 0xC0 and 0xC1 could only begin overlong forms of ASCII, so two-byte leads start at 0xC2.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07, minimum = 0x10000;
  } else {
    return 0;
  }
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if (!IsContinuation(at(k))) return 0;
    value = (value << 6) | (at(k) & 0x3F);
  }
  // The bytes 0xE0 0x80 0x80 decode to 0, below the minimum 0x800, and are refused as overlong.
  if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return 0;
  *code = value;
  return length;
}

std::string Utf8ToLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto c = static_cast<unsigned char>(text[i]);
    uint32_t code = 0;
    // Length 0 stands for ASCII as well as a malformed start; one byte is then consumed, so the
    // next gets its own try.
    size_t length = c < 0x80 ? 0 : DecodeAt(text, i, &code);
    if (length == 0) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    out += code <= 0xFF ? static_cast<char>(code) : '?';
    i += length;
  }
  return out;
}

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return lower;
}

}  // namespace zelmar
