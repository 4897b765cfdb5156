// pause.h - suspending the calling thread, and the terminal bell.
#pragma once
#include <cstdint>

namespace zelmar {

// Suspends the calling thread for the milliseconds given; 0 or less returns at once.
void PauseMilliseconds(int32_t milliseconds);

// Rings the terminal bell (when stdout is a terminal: a bell byte in a pipe
// or file would only corrupt the output), then pauses for the duration.
// A terminal bell has no pitch of its own, so no frequency is taken.
void SoundBell(int32_t milliseconds);

}  // namespace zelmar
