// line_kinds.h - the markers and colours of the console line kinds.
#pragma once
#include <string_view>

#include "core/line_kind.h"

namespace zelmar {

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
