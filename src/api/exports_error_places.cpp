// exports_error_places.cpp - where the last error happened, for hosts.
#include "api/library_life.h"
#include "core/error.h"
#include "core/error_places.h"
#include "zelmar.h"

using namespace zelmar;

namespace {

const ErrorPlace* PlaceAt(int32_t index) {
  // With two places recorded, 0 and 1 pass, while 2 and -1 give null. The sign is tested before
  // the cast, which would turn -1 into a huge unsigned number.
  if (index < 0 || static_cast<std::size_t>(index) >= ErrorPlaces.size()) return nullptr;
  // The pointer leads into ErrorPlaces itself, not to a copy, so the exports below read it before
  // they return and do not keep it.
  return &ErrorPlaces[static_cast<std::size_t>(index)];
}

}  // namespace

extern "C" {

int32_t ZelmarErrorPlaceCount(void) {
  StartIfStopped();
  return static_cast<int32_t>(ErrorPlaces.size());
}

int32_t ZelmarErrorPlaceKind(int32_t index) {
  StartIfStopped();
  const ErrorPlace* place = PlaceAt(index);
  // An index out of range gives -1 here, but 0 from the line export and an empty text from the two
  // text exports.
  return place ? static_cast<int32_t>(place->kind) : -1;
}

const char* ZelmarErrorPlaceSource_(int32_t index) {
  StartIfStopped();
  const ErrorPlace* place = PlaceAt(index);
  return SetResultText(place ? SourceName(place->source) : std::string_view());
}

int32_t ZelmarErrorPlaceLine(int32_t index) {
  StartIfStopped();
  const ErrorPlace* place = PlaceAt(index);
  return place ? static_cast<int32_t>(place->line) : 0;
}

const char* ZelmarErrorPlaceName_(int32_t index) {
  StartIfStopped();
  const ErrorPlace* place = PlaceAt(index);
  return SetResultText(place ? std::string_view(place->name) : std::string_view());
}

const char* ZelmarErrorTrace_(void) {
  StartIfStopped();
  std::string text;
  for (const std::string& line : ErrorPlaceLines()) {
    // The break goes in front of a line once there is text, so "a" and "b" become "a\r\nb" with no
    // break at the end.
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return SetResultText(text);
}
}
