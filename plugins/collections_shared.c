/* collections_shared.c - the methods dictionaries and sets share. Whatever
   may run script code (copies of values of other classes, their _form, a
   callback) runs before a table is changed or with the table read afresh
   after it, so a script that changes the value meanwhile leaves it sound. */
#include "collections_shared.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* "<path>:<method>", the function's name in messages. */
static const char* name_of(const CoKind* kind, const char* method, char* buffer, size_t size) {
  snprintf(buffer, size, "%s:%s", kind->path, method);
  return buffer;
}

/* Raises "<path>:<method> works only on a <noun>"; apart, so that finding
   a store costs no room for the message. */
__attribute__((noinline, cold)) static void raise_not_this(const CoKind* kind, const char* method) {
  char name[96], rest[64];
  snprintf(rest, sizeof rest, "works only on a %s", kind->noun);
  co_raise(name_of(kind, method, name, sizeof name), rest);
}

CoStore* co_this_store(const CoKind* kind, const char* method, int make) {
  CoStore* store = co_store_of_this(*kind->cls, make);
  if (!store && !zt_error()) raise_not_this(kind, method);
  return store;
}

/* Pops one argument; raises "<path>:<method> expects <what>" when none. */
static ZelmarValue* pop_one(const CoKind* kind, const char* method, const char* what) {
  ZelmarValue* value = 0;
  if (zt_pop_value(&value)) return value;
  char name[96];
  co_raise(name_of(kind, method, name, sizeof name), what);
  return 0;
}

/* Lets a slot's value go: a kept value through the keeper. */
static void drop_slot(CoStore* store, CoSlot* slot) {
  if (slot->kind == CLASS_HELD) co_let_go(store, (ZelmarItem*)slot->item);
  co_slot_release(slot);
}

/* Enters the owned key with slot, replacing an earlier value; the key's
   text is the table's or freed. 0 when memory runs out. */
static int enter(CoStore* store, CoKey* key, CoSlot* slot) {
  int made = 0;
  int64_t e = co_insert(&store->table, key, co_key_hash(key), &made);
  if (e < 0) {
    if (key->kind == KEY_TEXT) free(key->text);
    drop_slot(store, slot);
    zt_raise("Out of memory");
    return 0;
  }
  if (!made && key->kind == KEY_TEXT) free(key->text);
  CoSlot old = store->table.entries[e].value;
  store->table.entries[e].value = *slot;
  drop_slot(store, &old);
  return 1;
}

int co_put(const CoKind* kind, const char* method, ZelmarValue* key_value, ZelmarValue* value) {
  CoKey key;
  if (!co_key_of(key_value, kind->path, method, &key)) return 0;
  CoStore* store = co_this_store(kind, method, 1);
  if (!store) return 0;
  CoSlot slot = {0};
  if (value && !co_slot_of(store, value, &slot)) return 0;
  uint64_t hash = co_key_hash(&key);
  size_t place;
  int64_t e = co_find_place(&store->table, &key, hash, &place);
  if (e >= 0) { /* the common case of a key there already: nothing to copy */
    CoSlot old = store->table.entries[e].value;
    store->table.entries[e].value = slot;
    drop_slot(store, &old);
    return 1;
  }
  if (!co_own_key(&key)) {
    drop_slot(store, &slot);
    return 0;
  }
  e = co_insert_at(&store->table, &key, hash, place);
  if (e < 0) {
    if (key.kind == KEY_TEXT) free(key.text);
    drop_slot(store, &slot);
    zt_raise("Out of memory");
    return 0;
  }
  store->table.entries[e].value = slot;
  return 1;
}

ZelmarValue* co_method_count(const CoKind* kind) {
  CoStore* store = co_this_store(kind, "count", 0);
  return store ? zt_push_i((int32_t)store->table.count) : 0;
}

ZelmarValue* co_method_truth(const CoKind* kind) {
  CoStore* store = co_this_store(kind, "_true?", 0);
  return store ? zt_push_b(store->table.count > 0) : 0;
}

/* The entry of the popped key in this's store, or -1; -2 with an error. */
static int64_t popped_entry(const CoKind* kind, const char* method, CoStore** store) {
  ZelmarValue* key_value = pop_one(kind, method, "expects a key");
  CoKey key;
  if (!key_value || !co_key_of(key_value, kind->path, method, &key)) return -2;
  *store = co_this_store(kind, method, 0);
  if (!*store) return -2;
  return co_find(&(*store)->table, &key, co_key_hash(&key));
}

ZelmarValue* co_method_has(const CoKind* kind) {
  CoStore* store;
  int64_t e = popped_entry(kind, "has?", &store);
  return e == -2 ? 0 : zt_push_b(e >= 0);
}

ZelmarValue* co_method_remove(const CoKind* kind) {
  CoStore* store;
  int64_t e = popped_entry(kind, "remove", &store);
  if (e == -2) return 0;
  if (e >= 0) {
    CoSlot slot = store->table.entries[e].value;
    store->table.entries[e].value.kind = CLASS_NONE; /* handed to slot */
    co_remove(&store->table, e);
    drop_slot(store, &slot);
  }
  return zt_push_b(e >= 0);
}

ZelmarValue* co_method_keys(const CoKind* kind, const char* method) {
  CoStore* store = co_this_store(kind, method, 0);
  if (!store) return 0;
  ZelmarValue* queue = zt_push_queue();
  /* Making numbers and texts runs no script: the table stays as it is. */
  for (size_t i = 0; i < store->table.used; ++i)
    if (store->table.entries[i].alive && !co_append(queue, co_create_key(&store->table.entries[i].key))) return 0;
  return queue;
}

/* A dictionary's values in insertion order; copies of kept values may run
   scripts, so the table is read afresh for each entry. */
static ZelmarValue* values_of(CoStore* store) {
  ZelmarValue* queue = zt_push_queue();
  for (size_t i = 0; i < store->table.used; ++i) {
    if (!store->table.entries[i].alive) continue;
    CoSlot slot = store->table.entries[i].value;
    if (!co_append(queue, co_slot_value(&slot, 1))) return 0;
  }
  return queue;
}

ZelmarValue* co_method_values(const CoKind* kind) {
  CoStore* store = co_this_store(kind, "values", 0);
  return store ? values_of(store) : 0;
}

ZelmarValue* co_method_each(const CoKind* kind) {
  ZelmarValue* callback = pop_one(kind, "each", "expects a block or a function pointer (@f)");
  char name[96];
  name_of(kind, "each", name, sizeof name);
  if (!callback || !co_callable(callback, name, "expects a block or a function pointer (@f)")) return 0;
  CoStore* store = co_this_store(kind, "each", 0);
  if (!store) return 0;
  /* Snapshots, so that the callback may change or even empty the value. */
  ZelmarValue* keys = co_method_keys(kind, "each");
  ZelmarValue* values = keys && kind->with_values ? values_of(store) : 0;
  if (!keys || (kind->with_values && !values)) return 0;
  ZelmarItem* v = values ? zt_first_item(values) : 0;
  for (ZelmarItem* k = zt_first_item(keys); k; k = zt_next_item(k)) {
    if (!co_call_back(callback, zt_item_value(k), v ? zt_item_value(v) : 0)) return 0;
    if (v) v = zt_next_item(v);
  }
  return 0;
}

ZelmarValue* co_method_copy(const CoKind* kind) {
  char name[96];
  name_of(kind, "_set", name, sizeof name);
  ZelmarValue* source = pop_one(kind, "_set", "expects a value to copy");
  if (!source) return 0;
  CoStore* from = co_store_of_value(source, *kind->cls);
  if (!from) {
    char rest[64];
    snprintf(rest, sizeof rest, "can only copy a %s", kind->noun);
    co_raise(name, rest);
    return 0;
  }
  CoStore* to = co_this_store(kind, "_set", 1);
  if (!to || to == from) return to ? source : 0;
  for (size_t i = 0; i < to->table.used; ++i)
    if (to->table.entries[i].alive && to->table.entries[i].value.kind == CLASS_HELD)
      co_let_go(to, (ZelmarItem*)to->table.entries[i].value.item);
  co_table_clear(&to->table);
  /* The key is copied before the value, whose copy may run a script that
     changes the source. */
  for (size_t i = 0; i < from->table.used; ++i) {
    if (!from->table.entries[i].alive) continue;
    CoEntry entry = from->table.entries[i];
    CoSlot slot = entry.value;
    if (!co_own_key(&entry.key)) return 0;
    int copied = 1;
    if (slot.kind == CLASS_STRING) {
      slot.text = malloc((size_t)slot.length + 1);
      if (slot.text)
        memcpy(slot.text, entry.value.text, (size_t)slot.length + 1);
      else
        copied = (zt_raise("Out of memory"), 0);
    } else if (slot.kind == CLASS_HELD) {
      slot.item = co_keep(to, zt_item_value((ZelmarItem*)entry.value.item));
      copied = slot.item != 0;
    }
    if (!copied) {
      if (entry.key.kind == KEY_TEXT) free(entry.key.text);
      return 0;
    }
    if (!enter(to, &entry.key, &slot)) return 0;
  }
  return source;
}

/* A growing text for _form. */
typedef struct {
  char* text;
  size_t length, capacity;
} Text;

static int put(Text* t, const char* more) {
  size_t n = strlen(more);
  if (t->length + n + 1 > t->capacity) {
    size_t capacity = (t->length + n + 1) * 2;
    char* grown = realloc(t->text, capacity);
    if (!grown) return 0;
    t->text = grown;
    t->capacity = capacity;
  }
  memcpy(t->text + t->length, more, n + 1);
  t->length += n;
  return 1;
}

/* The text of a value as output shows it (its class's _form): the
   operator << with no left operand; 0 with an error. */
static const char* text_of(ZelmarValue* value) {
  ZelmarValue* text = value ? zt_operate(ZELMAR_OP_CONCAT, 0, value) : 0;
  return text ? *(const char* const*)zt_value_memory(text) : 0;
}

static const char* slot_text(const CoSlot* slot) {
  if (slot->kind == CLASS_STRING) return slot->text;
  if (slot->kind == CLASS_HELD) return text_of(zt_item_value((ZelmarItem*)slot->item));
  return text_of(co_slot_value(slot, 0));
}

/* {key: value, ...} for a dictionary, {item, ...} for a set. */
ZelmarValue* co_method_form(const CoKind* kind) {
  CoStore* store = co_this_store(kind, "_form", 0);
  if (!store) return 0;
  Text t = {0, 0, 0};
  int ok = put(&t, "{");
  for (size_t i = 0, n = 0; ok && i < store->table.used; ++i) {
    if (!store->table.entries[i].alive) continue;
    if (n++) ok = put(&t, ", ");
    const CoKey* key = &store->table.entries[i].key;
    const char* key_text = key->kind == KEY_TEXT ? key->text : text_of(co_push_key(key));
    ok = ok && key_text && put(&t, key_text);
    if (ok && kind->with_values) {
      CoSlot slot = store->table.entries[i].value;
      const char* value_text = slot_text(&slot);
      if (!value_text) {
        free(t.text);
        return 0;
      }
      ok = put(&t, ": ") && put(&t, value_text);
    }
  }
  ok = ok && put(&t, "}");
  if (!ok && zt_error()) {
    free(t.text);
    return 0;
  }
  ZelmarValue* result = ok ? zt_push_s(t.text) : (zt_raise("Out of memory"), (ZelmarValue*)0);
  free(t.text);
  return result;
}

ZelmarValue* co_method_drop(void) {
  co_store_drop_this();
  return 0;
}
