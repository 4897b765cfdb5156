// fresh_library.cpp - every test starts on a library as at load: before each
// test, the library is shut down and started again through its state record,
// so that no test sees what another left (the suite runs in one process, in
// any order).
#include <gtest/gtest.h>

#include "api/library_life.h"
#include "core/error.h"

namespace zelmar {
namespace {

class FreshLibrary : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    if (!ShutdownLibrary()) {
      // A test before this one left a script running: say so, start anyway.
      ADD_FAILURE() << "The library could not be shut down: " << TakeErrorText();
      return;
    }
    RestartLibrary();
  }
};

// Registered as the binary loads, before gtest's main runs the tests.
const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new FreshLibrary);
  return true;
}();

}  // namespace
}  // namespace zelmar
