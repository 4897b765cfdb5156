/* collections.c - the collections plug-in: std\collections with sort,
   sort!, reverse and reverse! for queues and the classes dictionary (alias
   dict) and set. This file connects them and holds what they share: the
   library's classes, calls back into scripts, errors. */
#include "collections.h"

#include <stdlib.h>
#include <string.h>

#include "collections_classes.h"

CoLibrary co;

void co_raise(const char* function, const char* rest) {
  size_t length = strlen(function) + strlen(rest) + 2;
  char* message = malloc(length);
  if (!message) {
    zt_raise(function);
    return;
  }
  strcpy(message, function);
  strcat(message, " ");
  strcat(message, rest);
  zt_raise(message);
  free(message);
}

int co_class_code(ZelmarValue* value) {
  ZelmarObject* cls = zt_value_class(value);
  if (cls == co.integer) return CLASS_INTEGER;
  if (cls == co.string) return CLASS_STRING;
  if (cls == co.quad) return CLASS_QUAD;
  if (cls == co.doubled) return CLASS_DOUBLE;
  if (cls == co.floating) return CLASS_FLOAT;
  if (cls == co.boolean) return CLASS_BOOL;
  return CLASS_HELD;
}

static int is_block(ZelmarValue* value) {
  return co.block_call && zt_find(zt_value_class(value), "call") == co.block_call;
}

int co_callable(ZelmarValue* callback, const char* function, const char* what) {
  if (callback && (zt_value_class(callback) == co.pointer || is_block(callback))) return 1;
  co_raise(function, what);
  return 0;
}

/* A block runs through its class's `call` with the block as this and the
   arguments as its queue, so that it pops them; a function pointer calls
   the function it points to (an object that is no function is refused by
   the call itself). */
ZelmarValue* co_call_back(ZelmarValue* callback, ZelmarValue* a, ZelmarValue* b) {
  ZelmarList* arguments = b ? zt_arguments2(a, b) : zt_arguments1(a);
  if (is_block(callback)) return zt_call(co.block_call, arguments, callback);
  return zt_call(zt_value_p(callback), arguments, 0);
}

/* std\swapHeaders gives no word when it declines (a reference, a value a
   walk holds): the classes trading places is what tells it did its work
   (the records given here are always of two classes). */
int co_try_swap(ZelmarValue* a, ZelmarValue* b) {
  ZelmarObject* before = zt_value_class(b);
  zt_call(co.swap_headers, zt_arguments2(a, b), 0);
  if (zt_error()) return 0;
  return zt_value_class(a) == before ? 1 : -1;
}

int co_swap_contents(ZelmarValue* a, ZelmarValue* b) {
  int swapped = co_try_swap(a, b);
  if (swapped < 0) zt_raise("collections: a value in use could not be replaced");
  return swapped > 0;
}

/* The library's classes, found afresh at each import: a library started
   anew has new ones, and the stores of before went with their values. */
static void find_library(void) {
  ZelmarObject* std = zt_std();
  if (co.std && co.std != std) co_stores_forget();
  co.std = std;
  co.integer = zt_integer_class();
  co.quad = zt_quad_class();
  co.floating = zt_float_class();
  co.doubled = zt_double_class();
  co.boolean = zt_bool_class();
  co.string = zt_string_class();
  co.pointer = zt_pointer_class();
  co.queue = zt_value_class(zt_push_queue());
  co.block_call = zt_find(zt_find(std, "block"), "call");
  co.swap_headers = zt_find(std, "swapHeaders");
}

/* A class group of the plug-in; its _new is scripted (an empty body), so
   that each value gets a group of its own as its data, which stays with
   the value through references and copies and identifies its store. */
static ZelmarObject* plugin_class(ZelmarObject* group, const char* name, const char* alias) {
  ZelmarObject* cls = zt_find(group, name);
  if (cls) return cls;
  cls = zt_create_group(name, group);
  char text[160];
  strcpy(text, "std\\collections\\");
  strcat(text, name);
  strcat(text, "\\_new() {}");
  if (alias) {
    strcat(text, "\r\nstd\\collections\\");
    strcat(text, alias);
    strcat(text, " -> std\\collections\\");
    strcat(text, name);
  }
  zt_execute_commands(text);
  return cls;
}

PLUGIN_ENTRY void InitLibrary(void) {
  find_library();
  ZelmarObject* group = plugin_group("collections");
  co_sort_functions(group);
  co.dictionary = plugin_class(group, "dictionary", "dict");
  co_dictionary_methods(co.dictionary);
  co.set = plugin_class(group, "set", 0);
  co_set_methods(co.set);
}
