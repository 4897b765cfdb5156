// outside_calls.h - the functions of plug-ins that reach outside the process
// (the environment, the working folder, the process): refused while the
// sandbox refuses the system, also when they were imported before it was set.
#pragma once

namespace zelmar {

struct Value;

// While it stands, every native function made (a plug-in's start) is called
// through the guard that asks the sandbox; `on` false leaves them as they are.
// Scopes nest: an import inside a plug-in's start puts the outer state back.
class OutsideReach {
 public:
  explicit OutsideReach(bool on);
  ~OutsideReach();
  OutsideReach(const OutsideReach&) = delete;
  OutsideReach& operator=(const OutsideReach&) = delete;

 private:
  Value* (*outer_)();  // the guard of the enclosing scope, or null
};

}  // namespace zelmar
