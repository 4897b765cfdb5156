/* connected.c - a test plug-in that tells what it was handed: InitLibrary
   makes main\pluginTable, the table address GetConnected received (which
   InitLibrary needs, so it must come first), and counts its starts in
   main\pluginStarts. */
#include "zelmar_table.h"

const ZelmarRoutine* zelmar_table = 0;

__attribute__((visibility("default"))) void GetConnected(const ZelmarRoutine* table) { zelmar_table = table; }

__attribute__((visibility("default"))) void InitLibrary(void) {
  ZelmarObject* main = zt_main();
  ZelmarObject* starts = zt_find(main, "pluginStarts");
  if (!starts) starts = zt_create_q_variable("pluginStarts", 0, main);
  ++*(int64_t*)zt_variable_memory(starts);
  if (!zt_find(main, "pluginTable")) zt_create_q_variable("pluginTable", (int64_t)(intptr_t)zelmar_table, main);
}
