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

// A name the code compares records with (this, _new, the class names),
// interned when it is made and again when the library starts after a
// shutdown, which frees every name. Reads as the record itself.
class StandingName {
 public:
  explicit StandingName(std::string_view text);
  StandingName(const StandingName&) = delete;
  StandingName& operator=(const StandingName&) = delete;
  operator Name*() const { return name_; }

 private:
  friend void FreeEveryName();
  friend void InternStandingNames();
  std::string_view text_;  // the text, a literal that outlives the record
  Name* name_;             // the interned record; null from a shutdown to the next start
  StandingName* next_;     // the standing name made before this one
};

// Frees every name record, held or not, and the intern table (a shutdown,
// once nothing refers to names any more).
void FreeEveryName();
// Interns the standing names again after FreeEveryName.
void InternStandingNames();

}  // namespace zelmar
