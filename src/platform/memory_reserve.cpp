// memory_reserve.cpp - the reserve block and the new-handler that spends it.
#include "platform/memory_reserve.h"

#include <cstdlib>
#include <new>

namespace zelmar {

namespace {

void* reserve = nullptr;
void (*shortageHook)() = nullptr;
std::new_handler hostHandler = nullptr;

// Gives the reserve back. Released with free, a block this large goes back to
// the system (it was mapped on its own), so that any size of request up to it
// can be had again.
bool SpendReserve() {
  if (!reserve) return false;
  std::free(reserve);
  reserve = nullptr;
  if (shortageHook) shortageHook();
  return true;
}

// operator new calls this when it finds no memory, and tries again when it
// returns. With the reserve spent, the host's handler (if any) has its turn.
void NewHandler() {
  if (SpendReserve()) return;
  if (hostHandler) return hostHandler();
  throw std::bad_alloc();
}

void* TakeReserve() { return std::malloc(kReserveSize); }

}  // namespace

void InstallMemoryReserve(void (*onShortage)()) {
  shortageHook = onShortage;
  reserve = TakeReserve();
  std::new_handler previous = std::set_new_handler(NewHandler);
  if (previous != NewHandler) hostHandler = previous;
}

bool ShortOfMemory(std::size_t size) { return size <= kReserveSize && SpendReserve(); }

void ReleaseMemoryReserve() {
  std::free(reserve);
  reserve = nullptr;
  shortageHook = nullptr;
  // Gives the host's handler back, unless someone has set another since.
  if (std::get_new_handler() == NewHandler) std::set_new_handler(hostHandler);
  hostHandler = nullptr;
}

void RestoreMemoryReserve() {
  if (!reserve) reserve = TakeReserve();
}

}  // namespace zelmar
