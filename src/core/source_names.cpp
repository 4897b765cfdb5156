// source_names.cpp - the interned table of source names.
#include "core/source_names.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "core/library_state.h"

namespace zelmar {

namespace {

// Numbers each distinct source name through two tables in Core, made on first use: InternSource
// looks in the map and adds to both, and SourceName reads the deque by position.
std::deque<std::string>& Names() {
  if (!Core.sourceNames) Core.sourceNames = new std::deque<std::string>;
  return *Core.sourceNames;
}
std::unordered_map<std::string_view, SourceId>& Numbers() {
  if (!Core.sourceNumbers) Core.sourceNumbers = new std::unordered_map<std::string_view, SourceId>;
  return *Core.sourceNumbers;
}

}  // namespace

SourceId InternSource(std::string_view name) {
  auto& numbers = Numbers();
  if (auto found = numbers.find(name); found != numbers.end()) return found->second;
  auto& names = Names();
  names.emplace_back(name);
  // Counted after the append, so the first name gets 1 and sits at index 0.
  auto id = static_cast<SourceId>(names.size());
  // The key views the deque's own copy, which later appends do not move, so `name` need not
  // outlive the call.
  numbers.emplace(names.back(), id);
  return id;
}

void ForgetSources() {
  delete Core.sourceNumbers;
  delete Core.sourceNames;
  Core.sourceNumbers = nullptr;
  Core.sourceNames = nullptr;
}

std::string_view SourceName(SourceId id) {
  auto& names = Names();
  if (id == 0 || id > names.size()) return {};
  return names[id - 1];
}

}  // namespace zelmar
