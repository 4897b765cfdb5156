// startup.h - building the standing tree when the library is loaded.
#pragma once

namespace zelmar {

// Builds main, std, stdClass with the twelve classes, and pre; runs once, at
// load (later calls do nothing).
void StartLibrary();

}  // namespace zelmar
