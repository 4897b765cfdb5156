// name.cpp - the intern table of names.
#include "core/name.h"

#include "core/special.h"
#include "platform/memory_reserve.h"
#include "platform/run_budget.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <unordered_map>

namespace zelmar {

namespace {

// Keys view the text inside the record they map to, so they live exactly as long
// as the entry.
using Table = std::unordered_map<std::string_view, Name*>;

Table& Names() {
  static Table* table = new Table(1024);  // never destroyed: names outlive static teardown
  return *table;
}

}  // namespace

Name* LookupName(std::string_view text) {
  Table& table = Names();
  auto found = table.find(text);
  return found == table.end() ? nullptr : found->second;
}

Name* InternName(std::string_view text) {
  Table& table = Names();
  auto found = table.find(text);
  if (found != table.end()) return RetainName(found->second);
  Name* name;
  while (!(name = static_cast<Name*>(std::malloc(sizeof(Name) + text.size()))))
    if (!ShortOfMemory(sizeof(Name) + text.size())) throw std::bad_alloc();
  if (!CountAllocated(name)) {  // past the run's memory budget
    std::free(name);
    throw std::bad_alloc();
  }
  name->refs = 1;
  name->length = static_cast<uint32_t>(text.size());
  name->hash = std::hash<std::string_view>{}(text);
  name->special = SpecialIndex(text);
  if (!text.empty()) std::memcpy(name->text, text.data(), text.size());
  name->text[text.size()] = 0;
  table.emplace(name->view(), name);
  return name;
}

Name* RetainName(Name* name) {
  name->refs++;
  return name;
}

void ReleaseName(Name* name) {
  if (!name || --name->refs) return;
  Names().erase(name->view());
  CountFreed(name);
  std::free(name);
}

}  // namespace zelmar
