/* collections_set.c - the class collections\set: numbers and texts, each
   once, in the order they were first added. */
#include "collections_classes.h"
#include "collections_shared.h"

/* Binds the shared store methods to the set class: the wrappers below take no arguments, as
   registration needs, and hand this descriptor on. Its final 0 makes each and _form pass over
   values. */
static const CoKind set = {&co.set, "collections\\set", "set", 0};

/* add(items...) and set(items...): each item that is not there yet. */
static ZelmarValue* add_all(const char* method) {
  while (zt_argument_count() > 0) {
    ZelmarValue* item = 0;
    zt_pop_value(&item);
    /* Value 0 leaves the entry's slot empty. An item already present keeps its entry and place, so
       3, 5, 3 gives two entries. A failure stops the loop with the error pending, and items added
       before it stay. */
    if (!co_put(&set, method, item, 0)) return 0;
  }
  return 0;
}

static ZelmarValue* set_add(void) {
  if (zt_argument_count() == 0) {
    zt_raise("collections\\set:add expects an item");
    return 0;
  }
  return add_all("add");
}

/* Unlike add, accepts no items: the loop then never runs. */
static ZelmarValue* set_define(void) { return add_all("_def"); }
static ZelmarValue* set_has(void) { return co_method_has(&set); }
static ZelmarValue* set_remove(void) { return co_method_remove(&set); }
static ZelmarValue* set_items(void) { return co_method_keys(&set, "items"); }
static ZelmarValue* set_count(void) { return co_method_count(&set); }
static ZelmarValue* set_each(void) { return co_method_each(&set); }
static ZelmarValue* set_truth(void) { return co_method_truth(&set); }
static ZelmarValue* set_copy(void) { return co_method_copy(&set); }
static ZelmarValue* set_form(void) { return co_method_form(&set); }

void co_set_methods(ZelmarObject* cls) {
  plugin_function(cls, "add", set_add);
  plugin_function(cls, "has?", set_has);
  plugin_function(cls, "remove", set_remove);
  plugin_function(cls, "items", set_items);
  plugin_function(cls, "count", set_count);
  plugin_function(cls, "each", set_each);
  plugin_function(cls, "_def", set_define);
  /* Registered without a wrapper, since dropping the store needs no descriptor. */
  plugin_function(cls, "_del", co_method_drop);
  plugin_function(cls, "_set", set_copy);
  plugin_function(cls, "_form", set_form);
  plugin_function(cls, "_true?", set_truth);
}
