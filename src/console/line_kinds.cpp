// line_kinds.cpp - the marker and colour table of the console line kinds.
#include "console/line_kinds.h"

namespace zelmar {

static constexpr KindStyle kStyles[] = {
    {"", 0, -1},      // Plain
    {"", 0, 8},       // Heading
    {"...", 0, 15},   // Continuation
    {" - ", 15, 8},   // ListItem
    {">>>", 14, 9},   // Output
    {"<<<", 0, 15},   // Input
    {"<!>", 14, 12},  // Error
    {"-->", 14, 8},   // Status
};

const KindStyle& StyleOf(LineKind kind) {
  auto index = static_cast<int32_t>(kind);
  if (index < 0 || index >= static_cast<int32_t>(std::size(kStyles))) index = 0;
  return kStyles[index];
}

}  // namespace zelmar
