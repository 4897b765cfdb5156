// startup.h - building the standing tree when the library is loaded.
#pragma once

namespace zelmar {

// Starts the layers up to this one: installs their hooks and builds main,
// std, stdClass with the twelve classes, and pre. Runs once, at load, from
// the console's start-up (console/library_attach.cpp); later calls do nothing.
void StartLibrary();
// Frees what StartLibrary built and everything a run has put in it since:
// the tree, the root context's records, the values the host still owns. A
// shutdown, when no script runs; StartLibrary may then run again.
void StopLibrary();

}  // namespace zelmar
