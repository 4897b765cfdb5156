/* raising.c - a test plug-in whose InitLibrary raises an error. */
#include "zelmar_table.h"

const ZelmarRoutine* zelmar_table = 0;

__attribute__((visibility("default"))) void GetConnected(const ZelmarRoutine* table) { zelmar_table = table; }

__attribute__((visibility("default"))) void InitLibrary(void) { zt_raise("The raising plug-in refuses to start"); }
