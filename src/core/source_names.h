// source_names.h - the names of the sources token lists are made from (file
// paths, "<text>", "<console>", ...), each interned once under a small number.
#pragma once
#include <cstdint>
#include <string_view>

namespace zelmar {

// 0 stands for "no source known": tokens made by the run-time itself.
using SourceId = uint32_t;

// The names of the sources that are not files.
inline constexpr std::string_view kTextSourceName = "<text>";        // a text a host hands in
inline constexpr std::string_view kExecuteSourceName = "<execute>";  // a text run by execute
inline constexpr std::string_view kConsoleSourceName = "<console>";  // a statement typed in

// The number of a source name, made on first use. Names are kept for the
// life of the library: a token anywhere may still name its source, and the
// table grows only by distinct names.
SourceId InternSource(std::string_view name);
// The name of a source; empty for 0 or a number never given out.
std::string_view SourceName(SourceId id);
// Empties the table (a shutdown); the ids handed out before name nothing.
void ForgetSources();

}  // namespace zelmar
