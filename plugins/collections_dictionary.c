/* collections_dictionary.c - the class collections\dictionary (alias dict):
   keys that are numbers or texts, each with a copy of a value, in insertion
   order. */
#include <stdio.h>

#include "collections_classes.h"
#include "collections_shared.h"

static const CoKind dictionary = {&co.dictionary, "collections\\dictionary", "dictionary", 1};

/* set(key, value): stores a copy of the value under the key. */
static ZelmarValue* dictionary_set(void) {
  ZelmarValue* key = 0;
  ZelmarValue* value = 0;
  if (!zt_pop_value(&key) || !zt_pop_value(&value)) {
    zt_raise("collections\\dictionary:set expects a key and a value");
    return 0;
  }
  co_put(&dictionary, "set", key, value);
  return 0;
}

/* get(key [, default]): a copy of the key's value; the default when the key
   is missing, and without one an error. */
static ZelmarValue* dictionary_get(void) {
  ZelmarValue* key_value = 0;
  if (!zt_pop_value(&key_value)) {
    zt_raise("collections\\dictionary:get expects a key");
    return 0;
  }
  ZelmarValue* fallback = 0; /* stays 0 without a second argument */
  zt_pop_value(&fallback);
  CoKey key;
  if (!co_key_of(key_value, "collections\\dictionary", "get", &key)) return 0;
  CoStore* store = co_this_store(&dictionary, "get", 0);
  if (!store) return 0;
  int64_t e = co_find(&store->table, &key, co_key_hash(&key));
  if (e >= 0) return co_slot_value(&store->table.entries[e].value, 0);
  if (fallback) return zt_push_duplicate(fallback);
  raise_quoted("collections\\dictionary:get found no key ", zt_value_s(key_value), "");
  return 0;
}

static ZelmarValue* dictionary_has(void) { return co_method_has(&dictionary); }
static ZelmarValue* dictionary_remove(void) { return co_method_remove(&dictionary); }
static ZelmarValue* dictionary_keys(void) { return co_method_keys(&dictionary, "keys"); }
static ZelmarValue* dictionary_values(void) { return co_method_values(&dictionary); }
static ZelmarValue* dictionary_count(void) { return co_method_count(&dictionary); }
static ZelmarValue* dictionary_each(void) { return co_method_each(&dictionary); }
static ZelmarValue* dictionary_truth(void) { return co_method_truth(&dictionary); }
static ZelmarValue* dictionary_copy(void) { return co_method_copy(&dictionary); }
static ZelmarValue* dictionary_form(void) { return co_method_form(&dictionary); }

/* dictionary(key, value, ...): the pairs given, in order. */
static ZelmarValue* dictionary_define(void) {
  if (zt_argument_count() % 2) {
    zt_raise("collections\\dictionary expects keys and values in pairs");
    return 0;
  }
  while (zt_argument_count() > 0) {
    ZelmarValue* key = 0;
    ZelmarValue* value = 0;
    zt_pop_value(&key);
    zt_pop_value(&value);
    if (!co_put(&dictionary, "_def", key, value)) return 0;
  }
  return 0;
}

void co_dictionary_methods(ZelmarObject* cls) {
  plugin_function(cls, "set", dictionary_set);
  plugin_function(cls, "get", dictionary_get);
  plugin_function(cls, "has?", dictionary_has);
  plugin_function(cls, "remove", dictionary_remove);
  plugin_function(cls, "keys", dictionary_keys);
  plugin_function(cls, "values", dictionary_values);
  plugin_function(cls, "count", dictionary_count);
  plugin_function(cls, "each", dictionary_each);
  plugin_function(cls, "_def", dictionary_define);
  plugin_function(cls, "_del", co_method_drop);
  plugin_function(cls, "_set", dictionary_copy);
  plugin_function(cls, "_form", dictionary_form);
  plugin_function(cls, "_true?", dictionary_truth);
}
