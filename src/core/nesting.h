// nesting.h - a depth count that goes back down however its scope is left.
#pragma once

namespace zelmar {

// Counts one level of a guarded recursion (conversions, descriptions, nested
// lexing) for as long as it lives, so that an exception unwinding the
// recursion (memory ran out) leaves the count as it found it.
class Nesting {
 public:
  explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
  ~Nesting() { --depth_; }
  Nesting(const Nesting&) = delete;
  Nesting& operator=(const Nesting&) = delete;

 private:
  int& depth_;
};

}  // namespace zelmar
