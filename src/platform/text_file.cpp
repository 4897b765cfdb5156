// text_file.cpp - whole-file reading and writing through stdio.
#include "platform/text_file.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <new>

namespace zelmar {

// The most bytes a whole-file read takes: a device that never ends (or a
// file too large to be a script) is a failure, not a process out of memory.
constexpr std::size_t kMaxFileBytes = std::size_t{1} << 30;

// Reads an open file whole. A file too large for memory is a failure.
static bool ReadOpenFile(std::FILE* file, std::string& out) {
  try {
    // One read when the size is known; chunks for whatever comes after it.
    if (std::fseek(file, 0, SEEK_END) == 0) {
      long size = std::ftell(file);
      std::rewind(file);
      if (size > static_cast<long>(kMaxFileBytes)) return false;
      if (size > 0) {
        out.resize(static_cast<std::size_t>(size));
        out.resize(std::fread(out.data(), 1, out.size(), file));
      }
    }
    char chunk[65536];
    std::size_t n;
    while ((n = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
      if (out.size() + n > kMaxFileBytes) {
        out.clear();
        return false;
      }
      out.append(chunk, n);
    }
  } catch (const std::bad_alloc&) {
    out.clear();
    return false;
  }
  return !std::ferror(file);
}

bool ReadBinaryFile(const char* path, std::string& out) {
  out.clear();
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  // A folder opens for reading on Linux, and its size means nothing.
  struct stat info;
  bool ok = fstat(fileno(file), &info) == 0 && !S_ISDIR(info.st_mode) && ReadOpenFile(file, out);
  std::fclose(file);
  return ok;
}

// Whether a text holds a line feed without a carriage return before it.
static bool HasBareLineFeed(const std::string& text) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) {
    if (lf == text.data() || lf[-1] != '\r') return true;
    p = lf + 1;
  }
  return false;
}

SourceFile ReadSourceFile(const char* path, std::string& out, OutsideLatin1& bad) {
  std::string bytes;
  out.clear();
  if (!ReadBinaryFile(path, bytes)) return SourceFile::Unreadable;
  return MakeSourceText(bytes, out, bad);
}

SourceFile MakeSourceText(std::string& bytes, std::string& out, OutsideLatin1& bad) {
  out.clear();
  try {
    if (!DecodeUtf8Source(bytes, bad)) return SourceFile::OutsideLatin1;
  } catch (const std::bad_alloc&) {
    return SourceFile::Unreadable;
  }
  SkipInterpreterLine(bytes);
  if (!HasBareLineFeed(bytes)) {
    out.swap(bytes);
    return SourceFile::Read;
  }
  // Copies runs up to each LF, adding the CR that a bare LF lacks.
  out.clear();
  try {
    out.reserve(bytes.size() + bytes.size() / 16);
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
      const auto* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
      if (!lf) {
        out.append(p, end);
        break;
      }
      out.append(p, lf);
      if (lf == bytes.data() || lf[-1] != '\r') out += '\r';
      out += '\n';
      p = lf + 1;
    }
  } catch (const std::bad_alloc&) {
    out.clear();
    return SourceFile::Unreadable;
  }
  return SourceFile::Read;
}

bool WriteBinaryFile(const char* path, std::string_view bytes) {
  std::FILE* file = std::fopen(path, "wb");
  if (!file) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0) ok = false;
  return ok;
}

bool CreateFileIfMissing(const char* path) {
  std::FILE* file = std::fopen(path, "wbx");  // "x": fails when the file exists
  if (!file) return false;
  return std::fclose(file) == 0;
}

bool IsPipeOrDevice(const char* path) {
  struct stat info;
  return stat(path, &info) == 0 &&
         (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode) || S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode));
}

}  // namespace zelmar
