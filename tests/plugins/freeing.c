/* freeing.c - a test plug-in whose InitLibrary frees std\import, the function
   that is starting it. */
#include "zelmar_table.h"

const ZelmarRoutine* zelmar_table = 0;

__attribute__((visibility("default"))) void GetConnected(const ZelmarRoutine* table) { zelmar_table = table; }

__attribute__((visibility("default"))) void InitLibrary(void) { zt_free(zt_find(zt_std(), "import")); }
