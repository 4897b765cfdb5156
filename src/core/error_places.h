// error_places.h - where the pending (or last) error happened: the failing
// statement, then the call of each function the error left on its way out.
//
// The message text hosts read stays as it is; the places are kept beside it
// and read with their own calls. They are recorded when an error starts (the
// first RaiseError while none is pending) and for every "In function:" line,
// and stay readable until the next error starts.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/source_names.h"

namespace zelmar {

struct Context;

enum class PlaceKind : uint8_t {
  Statement = 0,  // where the error started
  Call = 1,       // a call the error left: `name` is the function's path
  Include = 2,    // an include it left: `name` is the file
  Opening = 3,    // the bracket a wrong closing one did not match: `name` is it
};

struct ErrorPlace {
  SourceId source;  // 0 when nothing placed it (a call from a host)
  uint32_t line;    // 0 when the source has no lines (a token file)
  PlaceKind kind;
  std::string name;
};

extern std::vector<ErrorPlace> ErrorPlaces;

// The context a lexer runs in while it lexes (null when none does): an error
// raised there, and not in code the preprocessor runs, stands where the
// lexer is (token.h's TokenPlaceNow).
extern Context* LexingContext;

// Forgets the last error's places and records where a new one starts.
void NoteErrorStart();
// Records the call of `function` that an error is leaving.
void NoteErrorCall(std::string_view function);
// Records the include of `file` that an error is leaving (the lexer of the
// including text stands on the directive again).
void NoteErrorInclude(std::string_view file);
// Records where the bracket `opening` stands that a closing one failed to match.
void NoteErrorOpening(uint32_t source, uint32_t line, std::string_view opening);
// "name:line", "name" without a line, or empty when the place is unknown.
std::string PlaceText(const ErrorPlace& place);
// The places as the console and the zelmar program print them, one line per
// place, innermost first: "  at rules.zs:7", "  at rules.zs:12 calling \"check\"",
// "  at main.zs:2 including \"rules.zs\"".
std::vector<std::string> ErrorPlaceLines();

}  // namespace zelmar
