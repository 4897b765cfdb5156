// error_places.cpp - recording where an error started and which calls it left.
#include "core/error_places.h"

#include <new>

#include "core/context.h"
#include "core/token.h"

namespace zelmar {

std::vector<ErrorPlace> ErrorPlaces;
Context* LexingContext = nullptr;

namespace {

// The place of the token a context read last: the one before its position,
// or the list's last when it has read them all. Evaluate reads a token
// before it acts on it, so this is the token that was being acted on. Tokens
// the run-time made itself (the separators that end a function's body) have
// no place: the nearest token before them tells.
TokenPlace LastRead(const Context* c) {
  if (!c->block) return {0, 0};
  const Item* item = c->position ? c->position->prev : c->block->last;
  if (!item && c->position) item = c->position;
  for (int steps = 0; item && steps < 8; item = item->prev, ++steps)
    if (TokenPlace place = PlaceOf(static_cast<const Token*>(item->data)); place.source) return place;
  return {0, 0};
}

// The place the running code stands at: the lexer's while a lexer runs and no
// code is run from it, else the innermost context whose token has a source.
TokenPlace PlaceNow() {
  if (LexingContext && LexingContext == Current && TokenPlaceNow.source) return TokenPlaceNow;
  for (const Context* c = Current; c; c = c->outer) {
    if (TokenPlace place = LastRead(c); place.source) return place;
    // Only contexts that read on in the outer run may stand for it: a
    // called function's own body tells where the call is.
    if (!c->continuesOuter) break;
  }
  if (TokenPlaceNow.source) return TokenPlaceNow;
  return {0, 0};
}

// Raising never fails: a place there is no memory for is left out.
void Add(TokenPlace place, PlaceKind kind, std::string_view name) {
  try {
    ErrorPlaces.push_back({place.source, place.line, kind, std::string(name)});
  } catch (const std::bad_alloc&) {
  }
}

}  // namespace

void NoteErrorStart() {
  ErrorPlaces.clear();
  Add(PlaceNow(), PlaceKind::Statement, {});
}

void NoteErrorCall(std::string_view function) { Add(PlaceNow(), PlaceKind::Call, function); }
void NoteErrorInclude(std::string_view file) { Add(PlaceNow(), PlaceKind::Include, file); }
void NoteErrorOpening(uint32_t source, uint32_t line, std::string_view opening) {
  Add({source, line}, PlaceKind::Opening, opening);
}

std::string PlaceText(const ErrorPlace& place) {
  std::string text(SourceName(place.source));
  if (!text.empty() && place.line) text += ':' + std::to_string(place.line);
  return text;
}

std::vector<std::string> ErrorPlaceLines() {
  std::vector<std::string> lines;
  // A runaway recursion leaves thousands of equal calls: they stand once,
  // with their count.
  std::size_t repeats = 0;
  auto noteRepeats = [&] {
    if (repeats) lines.push_back("  ... the line above " + std::to_string(repeats) + " more times");
    repeats = 0;
  };
  for (const ErrorPlace& place : ErrorPlaces) {
    std::string where = PlaceText(place);
    // The failing statement's place says nothing when it is unknown.
    if (where.empty() && place.kind == PlaceKind::Statement) continue;
    std::string line = "  at " + (where.empty() ? std::string("an unknown place") : where);
    if (place.kind == PlaceKind::Call) line += " calling \"" + place.name + "\"";
    if (place.kind == PlaceKind::Include) line += " including \"" + place.name + "\"";
    if (place.kind == PlaceKind::Opening) line += " opening \"" + place.name + "\"";
    if (!lines.empty() && lines.back() == line) {
      ++repeats;
      continue;
    }
    noteRepeats();
    lines.push_back(std::move(line));
  }
  noteRepeats();
  return lines;
}

}  // namespace zelmar
