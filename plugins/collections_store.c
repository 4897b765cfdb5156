/* collections_store.c - the stores of dictionary and set values: found by
   the group each value has as its data, and the keeper queues that hold the
   library's copies of values the plug-in cannot keep itself. */
#include <stdlib.h>
#include <string.h>

#include "collections.h"

/* Value groups to stores: open addressing on the group's address. A
   removed entry keeps its place as GONE so that later ones stay found. */
#define GONE ((void*)1)
typedef struct {
  void* group; /* 0 empty, GONE removed */
  CoStore* store;
} MapEntry;

static MapEntry* map;
static size_t map_mask, map_used;
/* What every read of a value without a store sees. */
static CoStore empty_store;
/* The store found last: a script mostly works on one value at a time, and
   then finds its store without a search. 0 when none; a store that goes is
   never left here. */
static CoStore* latest;

static size_t spot(const void* group) {
  uintptr_t x = (uintptr_t)group;
  x ^= x >> 29;
  x *= 0xbf58476d1ce4e5b9ULL;
  return (size_t)(x ^ (x >> 32));
}

static MapEntry* find_entry(const void* group) {
  if (!map) return 0;
  for (size_t at = spot(group) & map_mask;; at = (at + 1) & map_mask) {
    if (map[at].group == group) return &map[at];
    if (!map[at].group) return 0;
  }
}

static int grow_map(void) {
  size_t slots = map ? (map_mask + 1) * 2 : 64;
  MapEntry* grown = calloc(slots, sizeof *grown);
  if (!grown) return 0;
  size_t used = 0;
  for (size_t i = 0; map && i <= map_mask; ++i) {
    if (!map[i].group || map[i].group == GONE) continue;
    size_t at = spot(map[i].group) & (slots - 1);
    while (grown[at].group) at = (at + 1) & (slots - 1);
    grown[at] = map[i];
    ++used;
  }
  free(map);
  map = grown;
  map_mask = slots - 1;
  map_used = used;
  return 1;
}

__attribute__((noinline)) static CoStore* add_store(void* group) {
  if ((!map || (map_used + 1) * 2 > map_mask + 1) && !grow_map()) return 0;
  CoStore* store = calloc(1, sizeof *store);
  if (!store) return 0;
  size_t at = spot(group) & map_mask;
  while (map[at].group && map[at].group != GONE) at = (at + 1) & map_mask;
  if (!map[at].group) ++map_used;
  map[at].group = group;
  map[at].store = store;
  store->group = group;
  return latest = store;
}

/* The store of a group other than the latest's, or 0 when it has none;
   apart, so that the common case stays short. */
__attribute__((noinline)) static CoStore* search_store(const void* group) {
  MapEntry* e = find_entry(group);
  if (!e) return 0;
  return latest = e->store;
}

/* The store of a group, or 0 when it has none. */
static CoStore* store_of_group(const void* group) {
  if (latest && latest->group == group) return latest;
  return search_store(group);
}

CoStore* co_store_of_value(ZelmarValue* value, ZelmarObject* cls) {
  if (!value || zt_value_class(value) != cls) return 0;
  CoStore* store = store_of_group(zt_value_memory(value));
  return store ? store : &empty_store;
}

CoStore* co_store_of_this(ZelmarObject* cls, int make) {
  ZelmarValue* self = zt_this();
  void* group = self && zt_value_class(self) == cls ? zt_value_memory(self) : 0;
  if (!group) return 0;
  CoStore* store = store_of_group(group);
  if (store) return store;
  if (!make) return &empty_store;
  store = add_store(group);
  if (!store) zt_raise("Out of memory");
  return store;
}

void co_store_empty(CoStore* store) {
  co_table_clear(&store->table);
  store->spares = 0;
  /* Last: the values' _del may run scripts, which find the store empty. */
  if (store->keeper) zt_clear_queue(store->keeper);
}

/* The kept values' _del may run scripts that use the value again and so
   make it a new store: that one goes too, so no store outlives its group. */
void co_store_drop_this(void) {
  ZelmarValue* self = zt_this();
  void* group = self ? zt_value_memory(self) : 0;
  for (MapEntry* e = group ? find_entry(group) : 0; e; e = find_entry(group)) {
    CoStore* store = e->store;
    e->group = GONE;
    e->store = 0;
    if (latest == store) latest = 0;
    co_store_empty(store);
    free(store->spare);
    free(store);
  }
}

void co_stores_forget(void) {
  for (size_t i = 0; map && i <= map_mask; ++i) {
    CoStore* store = map[i].store;
    if (!store) continue;
    co_table_clear(&store->table);
    free(store->spare);
    free(store);
  }
  free(map);
  map = 0;
  map_mask = map_used = 0;
  latest = 0;
}

/* The keeper is a queue variable of the value's own group, under a name no
   path can spell: the library frees it with the group, after _del, also
   when it shuts down with the value still there. A new variable holds a
   number; trading contents with a new queue makes it hold a queue. */
static int make_keeper(CoStore* store) {
  ZelmarObject* variable = zt_create_q_variable(" kept values", 0, (ZelmarObject*)store->group);
  if (!variable || !co_swap_contents(zt_variable_value(variable), zt_push_queue())) return 0;
  store->keeper = zt_variable_value(variable);
  return 1;
}

/* A spare item takes the copy by trading contents with it, so the item's
   record stays and the filler it held goes with the running statement. */
ZelmarItem* co_keep(CoStore* store, ZelmarValue* value) {
  if (store->spares) {
    ZelmarValue* copy = zt_push_duplicate(value);
    if (!copy) return 0;
    ZelmarItem* item = store->spare[store->spares - 1];
    if (!co_swap_contents(zt_item_value(item), copy)) return 0;
    store->spares -= 1;
    return item;
  }
  if (!store->keeper && !make_keeper(store)) return 0;
  ZelmarValue* copy = zt_duplicate(value);
  if (!copy) return 0;
  zt_append(store->keeper, copy);
  if (zt_error()) return 0;
  return zt_last_item(store->keeper);
}

void co_let_go(CoStore* store, ZelmarItem* item) {
  if (!co_swap_contents(zt_item_value(item), zt_push_b(0))) return;
  if (store->spares == store->spare_capacity) {
    size_t capacity = store->spare_capacity ? store->spare_capacity * 2 : 8;
    ZelmarItem** grown =
        realloc(store->spare, capacity * sizeof *grown); /* NOLINT(bugprone-sizeof-expression): an array of handles */
    if (!grown) return;                                  /* the item stays with its filler until the store goes */
    store->spare = grown;
    store->spare_capacity = capacity;
  }
  store->spare[store->spares++] = item;
}

/* The library closes its plug-ins when it shuts down: what the plug-in
   allocated goes with it (the values it kept live in the values' groups,
   which the library frees). */
__attribute__((destructor)) static void forget_at_unload(void) { co_stores_forget(); }
