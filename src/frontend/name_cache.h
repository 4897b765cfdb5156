// name_cache.h - the names one Tokenize call has met, so repeats skip the intern table.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

#include "core/name.h"

namespace zelmar {

// A direct-mapped cache in front of InternName, sized to the text (a short
// text gets a few slots, a long one up to kMaxSlots) and made at the first
// name. It holds one reference to each name it keeps, so a cached name stays
// valid even when the token that held it goes (a joined name replaces its parts).
class NameCache {
 public:
  explicit NameCache(std::size_t textLength);
  NameCache(const NameCache&) = delete;
  NameCache& operator=(const NameCache&) = delete;
  ~NameCache();
  // The interned record of `word`, with one new reference for the caller.
  Name* Get(std::string_view word);

 private:
  static constexpr std::size_t kMinSlots = 16;
  static constexpr std::size_t kMaxSlots = 1024;
  std::size_t size_;          // a power of two
  std::vector<Name*> slots_;  // empty until the first name
};

}  // namespace zelmar
