// name.h - interned object and token names.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelmar {

// One record per distinct name text. Objects and Name tokens hold counted
// references, so comparing two names is comparing two pointers and a group's
// index can key on the record.
struct Name {
  uint32_t refs;     // holders of this record; it is dropped at 0
  uint32_t length;   // bytes of text, without the NUL
  std::size_t hash;  // hash of the text, kept for the intern table
  int32_t special;   // the special-method slot the name stands for, or -1
  char text[1];      // NUL-terminated, `length` bytes
  std::string_view view() const { return {text, length}; }
};

// The record for `text` with one more reference (made when new).
Name* InternName(std::string_view text);
// The record for `text` if one exists, without taking a reference.
Name* LookupName(std::string_view text);
Name* RetainName(Name* name);
void ReleaseName(Name* name);

}  // namespace zelmar
