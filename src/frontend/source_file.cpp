// source_file.cpp - a source file read for the lexer, or its error.
#include "frontend/source_file.h"

#include <cstdio>

#include "core/error.h"
#include "platform/text_file.h"

namespace zelmar {

namespace {

// Turns the outcome of reading or converting script text into a plain true or false, raising the
// matching error on failure. Both entry points go through one helper, so a file and text from
// elsewhere fail with the same messages.
bool Report(SourceFile result, const OutsideLatin1& bad, const char* path) {
  switch (result) {
    case SourceFile::Read: return true;
    case SourceFile::Unreadable: RaiseError(std::string("File not found: \"") + path + "\""); return false;
    case SourceFile::OutsideLatin1: break;
  }
  char code[16];
  std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(bad.code));
  RaiseError(std::string("A character of the file is not in Latin-1: ") + code + " in line " +
             std::to_string(bad.line) + " of \"" + path + "\"");
  return false;
}

}  // namespace

bool ReadScriptFile(const char* path, std::string& out) {
  OutsideLatin1 bad{0, 0};
  // `bad` goes in by reference, so Report sees what the read filled in, whatever order the
  // arguments are evaluated in.
  return Report(ReadSourceFile(path, out, bad), bad, path);
}

bool PrepareScriptText(std::string& text, const char* name) {
  OutsideLatin1 bad{0, 0};
  std::string out;
  // The converted text is built apart and swapped in only after success.
  if (!Report(MakeSourceText(text, out, bad), bad, name)) return false;
  text.swap(out);
  return true;
}

}  // namespace zelmar
