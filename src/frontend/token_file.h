// token_file.h - token files (".zrt"): finished token lists stored as bytes.
//
// A token file is the records of a list's tokens in order, each a kind byte
// and its payload, a bracket's nested records following its index byte and
// ending with their ListEnd record; no header. Reading checks every record:
// a damaged file is refused with an error naming it, and nothing of it is
// kept. Writing a list read from a file gives the file's bytes back.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/list.h"

namespace zelmar {

// Class codes of literal values in token files.
enum TokenFileClass : unsigned char {
  FileInteger = 0,
  FileFloat = 1,
  FileQuad = 2,
  FileDouble = 3,
  FileString = 4,
  FileBool = 5
};

// A read position in a token file's bytes.
struct TokenReader {
  const unsigned char* data = nullptr;
  std::size_t size = 0;
  std::size_t pos = 0;
  std::string_view fileName;  // for messages
};

enum class RecordsEnd { EndOfFile, ListEnd, Failed };

// Appends records to `tokens` until the end of the bytes or a ListEnd record
// of this list's own level; nested brackets are read whole. Failed, with the
// error raised, for a damaged record.
RecordsEnd ReadTokenRecords(TokenReader& reader, List* tokens);
// Reads a whole token file's bytes into `tokens`. False, with the error raised
// and the list as it was, when they are damaged.
bool ReadTokenBytes(std::string_view bytes, List* tokens, std::string_view fileName);
// Reads a token file into `tokens`: false when it cannot be opened. When it is
// damaged the result is true, the error is raised and the list is as it was, so
// callers test ErrorPending as after any call.
bool ReadTokenFile(const char* path, List* tokens);

// The bytes of a token list. False, with the error raised, when a literal has
// no encoding (only integer, float, quad, double, string and bool have one) or
// the list is not a finished one.
bool EncodeTokens(const List* tokens, std::string& out);
// Writes a token file; nothing is written when the list cannot be encoded.
bool WriteTokenFile(const char* path, const List* tokens);

// Reads a source file, tokenizes it and writes the token file: the console
// host program's COMPILE. False, with the error raised, on any failure.
bool CompileSourceFile(const char* sourcePath, const char* tokenPath);

}  // namespace zelmar
