// line_kind.h - the eight kinds of console line, numbered as scripts and hosts know them.
#pragma once
#include <cstdint>

namespace zelmar {

// Any int32 converts to a LineKind (scripts and hosts pass any number); a kind
// outside Plain..Status is written as Plain.
enum class LineKind : int32_t {
  Plain = 0,         // banners, tutorial text
  Heading = 1,       // object descriptions, tutorial titles
  Continuation = 2,  // "...": further lines of multi-line input
  ListItem = 3,      // " - ": the ".help" summary
  Output = 4,        // ">>>": script output
  Input = 5,         // "<<<": input prompts, the first line of typed code
  Error = 6,         // "<!>": error reports, refused answers
  Status = 7,        // "-->": command progress and questions
};

}  // namespace zelmar
