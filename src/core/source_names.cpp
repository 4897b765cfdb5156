// source_names.cpp - the interned table of source names.
#include "core/source_names.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace zelmar {

namespace {

// A deque keeps every name at its address, so the map's views stay valid.
std::deque<std::string>& Names() {
  static std::deque<std::string> names;
  return names;
}
std::unordered_map<std::string_view, SourceId>& Numbers() {
  static std::unordered_map<std::string_view, SourceId> numbers;
  return numbers;
}

}  // namespace

SourceId InternSource(std::string_view name) {
  auto& numbers = Numbers();
  if (auto found = numbers.find(name); found != numbers.end()) return found->second;
  auto& names = Names();
  names.emplace_back(name);
  auto id = static_cast<SourceId>(names.size());
  numbers.emplace(names.back(), id);
  return id;
}

std::string_view SourceName(SourceId id) {
  auto& names = Names();
  if (id == 0 || id > names.size()) return {};
  return names[id - 1];
}

}  // namespace zelmar
