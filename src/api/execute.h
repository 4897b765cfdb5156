// execute.h - the execution entry points: run a text or a file and hand back its result.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/object.h"
#include "core/source_names.h"
#include "core/value.h"

namespace zelmar {

// Each runs `text` with names looked up and defined in `group` (null: the
// current one); shareTemporaries lets the result live on in the caller.
Value* Execute(const char* text, Object* group, bool shareTemporaries);
Value* ExecuteCommands(const char* text, Object* group, bool shareTemporaries);
int32_t ExecuteI(const char* text, Object* group, bool shareTemporaries);
int64_t ExecuteQ(const char* text, Object* group, bool shareTemporaries);
float ExecuteF(const char* text, Object* group, bool shareTemporaries);
double ExecuteD(const char* text, Object* group, bool shareTemporaries);
std::string ExecuteS(const char* text, Object* group, bool shareTemporaries);
// Whether a path names a token file: its extension is "zrt".
bool IsTokenFilePath(const char* path);
// Runs a script file: a token file for the extension "zrt", source otherwise.
// 1 when the file was read and run (even if the run failed), 0 otherwise.
int32_t ExecuteFile(const char* path);
// Names the source of the texts run while it lives ("<console>" for the
// statements typed in); texts are "<text>" otherwise.
class TextSource {
 public:
  explicit TextSource(std::string_view name);
  ~TextSource();
  TextSource(const TextSource&) = delete;
  TextSource& operator=(const TextSource&) = delete;

 private:
  SourceId outer_;
};

// The object named by the path in `text`, resolved from `group`.
Object* ResolvePathText(const char* text, Object* group, int mode, Value** thisOut, bool raise);

}  // namespace zelmar
