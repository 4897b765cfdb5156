// line_kinds.h - the eight kinds of console line: their markers and colours.
#pragma once
#include <cstdint>
#include <string_view>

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

// The console colours: 0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8 dark grey, 9 light blue ... 15 white; -1 the default.
constexpr int DefaultColour = -1;

struct KindStyle {
  std::string_view marker;  // at most three characters
  int front;
  int back;
};

// The marker and colours of a kind (Plain's for a kind outside the eight).
const KindStyle& StyleOf(LineKind kind);

}  // namespace zelmar
