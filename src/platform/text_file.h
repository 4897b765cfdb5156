// text_file.h - reading and writing whole files: source text in text mode,
// and bytes as they are.
#pragma once
#include <string>
#include <string_view>

#include "platform/source_text.h"

namespace zelmar {

// How reading a source file went.
enum class SourceFile {
  Read,
  Unreadable,     // it cannot be opened or read
  OutsideLatin1,  // UTF-8 with a character the run-time's Latin-1 lacks
};

// Reads a source file in text mode: UTF-8 becomes Latin-1 and a "#!" first
// line is blanked (source_text.h), a bare LF becomes CR LF, CR LF stays, so
// files written with either line end tokenize alike. For OutsideLatin1,
// `bad` says where.
SourceFile ReadSourceFile(const char* path, std::string& out, OutsideLatin1& bad);
// The same for bytes read elsewhere (standard input); `bytes` is used up.
SourceFile MakeSourceText(std::string& bytes, std::string& out, OutsideLatin1& bad);
// Whether `path` names a pipe, a socket or a device: reading one may block
// or never end.
bool IsPipeOrDevice(const char* path);
// Reads a file's bytes unchanged. False when it cannot be opened or read.
bool ReadBinaryFile(const char* path, std::string& out);
// Creates (or truncates) a file and writes `bytes`. False on any failure.
bool WriteBinaryFile(const char* path, std::string_view bytes);
// Creates an empty file when none is there; never touches an existing one.
// True when it made the file.
bool CreateFileIfMissing(const char* path);

}  // namespace zelmar
