// unwind.h - whether an exception is unwinding the frames a guard was made in.
#pragma once
#include <exception>

namespace zelmar {

// Tells a clean-up guard whether an exception (memory ran out, see
// SurviveShortage) is unwinding the frames it was made in. Current may then
// name a context whose frame is gone, so the guard leaves what it holds be:
// leaked, not released under a dead frame. The count of exceptions in flight
// is taken when the guard is made: a host that calls in from a destructor
// while its own exception unwinds is not unwinding the guard's frames.
class UnwindWatch {
 public:
  UnwindWatch() : inFlight_(std::uncaught_exceptions()) {}
  bool Unwinding() const { return std::uncaught_exceptions() > inFlight_; }

 private:
  int inFlight_;
};

}  // namespace zelmar
