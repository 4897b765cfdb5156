// name.cpp - the intern table of names.
#include "core/name.h"

#include <cstdlib>
#include <cstring>
#include <functional>
#include <new>
#include <unordered_map>

#include "core/library_state.h"
#include "core/special.h"
#include "platform/memory_reserve.h"
#include "platform/run_budget.h"

namespace zelmar {

namespace {

using Table = std::unordered_map<std::string_view, Name*>;

Table& Names() {
  // Made on demand, so the first name interned after FreeEveryName simply starts a new table.
  if (!Core.names) Core.names = new Table(1024);
  return *Core.names;
}

// Every standing name, linked through their records.
StandingName* standingNames = nullptr;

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
  // sizeof(Name) already includes one byte of text, which leaves room for the NUL: "tree" needs 5
  // bytes and gets at least 1 + 4. A non-zero ShortOfMemory means try again.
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
  // An empty view may carry a null data pointer, which memcpy must not be given.
  if (!text.empty()) std::memcpy(name->text, text.data(), text.size());
  name->text[text.size()] = 0;
  // The key views the record's own copy of the text, so the caller's buffer may go afterwards.
  table.emplace(name->view(), name);
  return name;
}

Name* RetainName(Name* name) {
  name->refs++;
  return name;
}

void ReleaseName(Name* name) {
  if (!name || --name->refs) return;
  // Erased before the free, because the table's key points into the record.
  Names().erase(name->view());
  CountFreed(name);
  std::free(name);
}

StandingName::StandingName(std::string_view text) : text_(text), name_(InternName(text)), next_(standingNames) {
  standingNames = this;
}

void FreeEveryName() {
  // Reference counts are ignored below, so the standing names must drop their pointers first.
  for (StandingName* s = standingNames; s; s = s->next_) s->name_ = nullptr;
  if (!Core.names) return;
  for (auto& [text, name] : *Core.names) std::free(name);
  delete Core.names;
  Core.names = nullptr;
}

void InternStandingNames() {
  // Names that still have a record are skipped, so a repeated call takes no extra reference.
  for (StandingName* s = standingNames; s; s = s->next_)
    if (!s->name_) s->name_ = InternName(s->text_);
}

}  // namespace zelmar
