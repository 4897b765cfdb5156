/* plugin_support.c - helpers the plug-ins share, all through the host table. */
#include "plugin_support.h"

#include <stdlib.h>
#include <string.h>

/* Copies script arguments into C strings, raises quoted errors and registers groups and functions
   for the plug-ins. GetConnected stores the host's table here, and the helpers that call the host
   depend on it, so it must run before InitLibrary. Argument texts are copied as they are popped,
   because the next one may overwrite the host's text. */
const ZelmarRoutine* zelmar_table = 0;

PLUGIN_ENTRY void GetConnected(const ZelmarRoutine* table) { zelmar_table = table; }

static char* copy_text(const char* text, size_t length) {
  char* copy = malloc(length + 1);
  if (!copy) return 0;
  memcpy(copy, text, length);
  copy[length] = 0;
  return copy;
}

void free_texts(char** texts, int count) {
  for (int i = 0; i < count; ++i) free(texts[i]);
}

int pop_texts(const char* function, char** texts, int count) {
  if (zt_argument_count() < count) {
    raise_quoted("Missing argument for ", function, "");
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    ZelmarValue* value = 0;
    zt_pop_value(&value);
    /* The text of ValueS_ lives only until the next text-returning call. */
    const char* text = zt_value_s(value);
    texts[i] = copy_text(text, strlen(text));
    if (!texts[i]) {
      /* Only the copies before i exist: a failure at i = 2 frees texts[0] and texts[1], so callers
         must not free them again after a 0. */
      free_texts(texts, i);
      zt_raise("Out of memory");
      return 0;
    }
  }
  return 1;
}

void raise_quoted(const char* first, const char* subject, const char* rest) {
  /* The 3 extra bytes hold the two quotes and the terminating zero. */
  size_t length = strlen(first) + strlen(subject) + strlen(rest) + 3;
  char* message = malloc(length);
  if (!message) {
    zt_raise(first);
    return;
  }
  strcpy(message, first);
  strcat(message, "\"");
  strcat(message, subject);
  strcat(message, "\"");
  strcat(message, rest);
  zt_raise(message);
  free(message);
}

ZelmarObject* plugin_group(const char* name) {
  ZelmarObject* group = zt_find(zt_std(), name);
  return group ? group : zt_create_group(name, zt_std());
}

void plugin_function(ZelmarObject* group, const char* name, ZelmarNativeRoutine routine) {
  if (!zt_find(group, name)) zt_create_function(name, routine, group);
}

/* Takes exactly length bytes, so text may be an unterminated slice, as regex_split passes. */
void append_text(ZelmarValue* queue, const char* text, size_t length) {
  char* copy = copy_text(text, length);
  if (!copy) {
    zt_raise("Out of memory");
    return;
  }
  zt_append(queue, zt_create_s(copy));
  free(copy);
}
