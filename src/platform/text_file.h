// text_file.h - reading and writing whole files: source text in text mode,
// and bytes as they are.
#pragma once
#include <string>
#include <string_view>

namespace zelmar {

// Reads a source file in text mode: a bare LF becomes CR LF, CR LF stays, so
// files written with either line end tokenize alike. False when the file
// cannot be opened or read.
bool ReadSourceFile(const char* path, std::string& out);
// Reads a file's bytes unchanged. False when it cannot be opened or read.
bool ReadBinaryFile(const char* path, std::string& out);
// Creates (or truncates) a file and writes `bytes`. False on any failure.
bool WriteBinaryFile(const char* path, std::string_view bytes);
// Creates an empty file when none is there; never touches an existing one.
// True when it made the file.
bool CreateFileIfMissing(const char* path);

}  // namespace zelmar
