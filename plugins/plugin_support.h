/* plugin_support.h - what the plug-ins share: the connection to the host
   function table, taking text arguments, errors, and making their objects. */
#ifndef PLUGIN_SUPPORT_H
#define PLUGIN_SUPPORT_H

#include <stddef.h>

#include "zelmar_table.h"

/* The entries the library looks for; everything else stays hidden. */
#define PLUGIN_ENTRY __attribute__((visibility("default")))

/* Takes `count` arguments as texts (malloc'd copies, freed with
   free_texts). When fewer are given, raises "Missing argument for" the
   function's path and returns 0, taking none. */
int pop_texts(const char* function, char** texts, int count);
void free_texts(char** texts, int count);

/* Raises one error line: first, the quoted subject, then rest (may be ""). */
void raise_quoted(const char* first, const char* subject, const char* rest);

/* The group `name` of std, made on the first import; a later import finds it. */
ZelmarObject* plugin_group(const char* name);
/* A native function of the group, unless the group has it already. */
void plugin_function(ZelmarObject* group, const char* name, ZelmarNativeRoutine routine);

/* A new string value for a queue (persistent: the queue owns it). */
void append_text(ZelmarValue* queue, const char* text, size_t length);

#endif /* PLUGIN_SUPPORT_H */
