// text_file.cpp - whole-file reading and writing through stdio.
#include "platform/text_file.h"

#include <cstdio>

namespace zelmar {

bool ReadBinaryFile(const char* path, std::string& out) {
  out.clear();
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  char chunk[65536];
  std::size_t n;
  while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) out.append(chunk, n);
  bool ok = !std::ferror(file);
  std::fclose(file);
  return ok;
}

bool ReadSourceFile(const char* path, std::string& out) {
  std::string bytes;
  if (!ReadBinaryFile(path, bytes)) {
    out.clear();
    return false;
  }
  out.clear();
  out.reserve(bytes.size() + bytes.size() / 32);
  char previous = 0;
  for (char c : bytes) {
    if (c == '\n' && previous != '\r') out += '\r';
    out += c;
    previous = c;
  }
  return true;
}

bool WriteBinaryFile(const char* path, std::string_view bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

}  // namespace zelmar
