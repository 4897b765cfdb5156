// source_file.h - reading a script's source file for the lexer, with the
// errors a file can end in.
#pragma once
#include <string>

namespace zelmar {

// Reads a source file as the lexer wants it (platform/text_file.h). False,
// with the error raised, when it cannot be read ("File not found: ...") or
// when it is UTF-8 holding a character that Latin-1 has not.
bool ReadScriptFile(const char* path, std::string& out);
// The same for a script's bytes read elsewhere (standard input, a command
// line), named `name` in the errors: made source text in place.
bool PrepareScriptText(std::string& text, const char* name);

}  // namespace zelmar
