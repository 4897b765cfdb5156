// library_life.h - shutting the library down and starting it again at the next export.
#pragma once

namespace zelmar {

// True from a shutdown until an export starts the library again.
extern bool LibraryStopped;

// The start and the stop of the layers above the api (the console's), handed
// in once at load, as the other hooks are. The start runs the whole start at
// load (StartLibrary among it); the stop frees the console's own state.
void SetLibraryLife(void (*startAll)(), void (*stopUpper)());

// Starts the library afresh after a shutdown, as at load.
void RestartLibrary();
// Every export calls this first: after a shutdown, the next export finds the
// library started again. One load and a branch not taken otherwise.
inline void StartIfStopped() {
  if (LibraryStopped) [[unlikely]]
    RestartLibrary();
}

// Frees everything the library made and returns it to its state before load;
// refused (false, with an error raised) while a script runs.
bool ShutdownLibrary();

}  // namespace zelmar
