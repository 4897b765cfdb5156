// source_text.cpp - UTF-8 source decoded to Latin-1, and the "#!" line.
#include "platform/source_text.h"

#include <algorithm>
#include <cstring>

namespace zelmar {

namespace {

// The length of the UTF-8 sequence at p (its lead byte above 127) and its
// code point; 0 when the bytes are not well-formed UTF-8 (a stray
// continuation byte, a truncated sequence, an overlong form, a surrogate or a
// code point above U+10FFFF).
int Sequence(const unsigned char* p, const unsigned char* end, uint32_t& code) {
  unsigned char lead = *p;
  int length;
  uint32_t least;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
    least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    least = 0x10000;
  } else {
    return 0;
  }
  if (end - p < length) return 0;
  for (int i = 1; i < length; ++i) {
    if ((p[i] & 0xC0) != 0x80) return 0;
    code = (code << 6) | (p[i] & 0x3F);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

bool DecodeUtf8Source(std::string& text, OutsideLatin1& bad) {
  const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char* end = begin + text.size();
  // Most scripts are plain ASCII: nothing to do.
  const unsigned char* high = begin;
  while (high < end && *high < 0x80) ++high;
  if (high == end) return true;
  // Then the rest is checked: a single stray byte makes it Latin-1.
  const unsigned char* first = nullptr;  // the first character above 255
  uint32_t firstCode = 0;
  for (const unsigned char* p = high; p < end;) {
    if (*p < 0x80) {
      ++p;
      continue;
    }
    uint32_t code;
    int length = Sequence(p, end, code);
    if (!length) return true;  // not UTF-8: taken byte for byte
    bool mark = code == 0xFEFF && p == begin;
    if (code > 0xFF && !mark && !first) {
      first = p;
      firstCode = code;
    }
    p += length;
  }
  if (first) {
    bad = {static_cast<uint32_t>(1 + std::count(begin, first, '\n')), firstCode};
    return false;
  }
  std::string decoded;
  decoded.reserve(text.size());
  for (const unsigned char* p = begin; p < end;) {
    if (*p < 0x80) {
      decoded += static_cast<char>(*p++);
      continue;
    }
    uint32_t code;
    p += Sequence(p, end, code);
    if (code <= 0xFF) decoded += static_cast<char>(code);  // the mark goes
  }
  text.swap(decoded);
  return true;
}

void SkipInterpreterLine(std::string& text) {
  if (text.size() < 2 || text[0] != '#' || text[1] != '!') return;
  std::size_t end = text.find_first_of("\r\n");
  text.erase(0, end == std::string::npos ? text.size() : end);
}

}  // namespace zelmar
