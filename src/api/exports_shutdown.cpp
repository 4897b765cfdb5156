// exports_shutdown.cpp - ZelmarShutdown: everything the library made is freed.
#include "api/library_life.h"
#include "zelmar.h"

using namespace zelmar;

extern "C" {

int32_t ZelmarShutdown(void) { return ShutdownLibrary() ? 1 : 0; }
}
