// memory_reserve.h - a block held back so that running out of memory is an error, not the end.
#pragma once
#include <cstddef>

namespace zelmar {

// How an allocation that failed is survived. A reserve of kReserveSize bytes is
// held from start-up. When an allocation fails, the reserve is given back and
// the shortage hook is told (the library raises its out-of-memory error, so
// that the running script stops at its next check and lets go of what it
// built), and the allocation is tried again: it then succeeds, and so do the
// few more that the script makes before it stops. Only a failure while the
// reserve is spent, or a single request larger than the reserve, is thrown as
// std::bad_alloc. A run started from outside takes the reserve again, when
// memory allows (RestoreMemoryReserve).
//
// The library's own blocks (heap.h) go through ShortOfMemory directly; the
// standard containers reach it through a new-handler, installed while the
// library is loaded, that passes on to the host's own handler once the
// reserve is spent.
constexpr std::size_t kReserveSize = std::size_t(16) << 20;

// Takes the reserve and installs the new-handler.
void InstallMemoryReserve(void (*onShortage)());
// Called when `size` bytes could not be had: true when the reserve was given
// back (try again), false when there is nothing left to give.
bool ShortOfMemory(std::size_t size);
// Takes the reserve again after a shortage, when memory allows; cheap when
// it is in hand.
void RestoreMemoryReserve();
// Gives the reserve back for good and puts the host's new-handler back (a
// shutdown); InstallMemoryReserve takes it again.
void ReleaseMemoryReserve();

}  // namespace zelmar
