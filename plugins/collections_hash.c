/* collections_hash.c - the dictionary's and the set's hash table: a dense
   array of entries in insertion order and an open-addressed index into it. */
#include "collections_hash.h"

#include <stdlib.h>
#include <string.h>

#define EMPTY (-1)
#define GONE (-2)

static uint64_t mix(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  return x ^ (x >> 33);
}

uint64_t co_key_hash(const CoKey* key) {
  if (key->kind == KEY_WHOLE) return mix((uint64_t)key->whole);
  if (key->kind == KEY_REAL) {
    uint64_t bits;
    memcpy(&bits, &key->real, sizeof bits);
    return mix(bits ^ 0x9e3779b97f4a7c15ULL);
  }
  uint64_t h = 14695981039346656037ULL; /* FNV-1a */
  for (uint32_t i = 0; i < key->length; ++i) h = (h ^ (unsigned char)key->text[i]) * 1099511628211ULL;
  return mix(h ^ 0x632be59bd9b4e019ULL);
}

static int same_key(const CoKey* a, const CoKey* b) {
  if (a->kind != b->kind) return 0;
  if (a->kind == KEY_WHOLE) return a->whole == b->whole;
  if (a->kind == KEY_REAL) return a->real == b->real;
  return a->length == b->length && memcmp(a->text, b->text, a->length) == 0;
}

void co_slot_release(CoSlot* slot) {
  if (slot->kind == CLASS_STRING) free(slot->text);
  memset(slot, 0, sizeof *slot);
}

static void release_entry(CoEntry* e) {
  if (e->key.kind == KEY_TEXT) free(e->key.text);
  co_slot_release(&e->value);
  e->alive = 0;
}

void co_table_clear(CoTable* table) {
  for (size_t i = 0; i < table->used; ++i)
    if (table->entries[i].alive) release_entry(&table->entries[i]);
  free(table->entries);
  free(table->index);
  memset(table, 0, sizeof *table);
}

int64_t co_find(const CoTable* table, const CoKey* key, uint64_t hash) {
  if (!table->index) return -1;
  for (size_t at = hash & table->mask;; at = (at + 1) & table->mask) {
    int64_t e = table->index[at];
    if (e == EMPTY) return -1;
    if (e >= 0 && table->entries[e].hash == hash && same_key(&table->entries[e].key, key)) return e;
  }
}

static void place(int64_t* index, size_t mask, uint64_t hash, int64_t entry) {
  size_t at = hash & mask;
  while (index[at] != EMPTY) at = (at + 1) & mask;
  index[at] = entry;
}

/* Room for one more entry: holes squeezed out when they are many, the
   arrays grown when full, the index rebuilt. 0 when memory runs out. */
static int make_room(CoTable* t) {
  if (t->used < t->capacity && (t->used + 1) * 2 <= t->mask + 1) return 1;
  if (t->count < t->used / 2) { /* more holes than entries: compact */
    size_t kept = 0;
    for (size_t i = 0; i < t->used; ++i)
      if (t->entries[i].alive) t->entries[kept++] = t->entries[i];
    t->used = kept;
  }
  size_t capacity = t->capacity;
  if (t->used + 1 > capacity) capacity = capacity ? capacity * 2 : 8;
  if (capacity != t->capacity) {
    CoEntry* grown = realloc(t->entries, capacity * sizeof *grown);
    if (!grown) return 0;
    t->entries = grown;
    t->capacity = capacity;
  }
  size_t slots = 16;
  while (slots < capacity * 2) slots *= 2;
  int64_t* index = malloc(slots * sizeof *index);
  if (!index) return 0;
  for (size_t i = 0; i < slots; ++i) index[i] = EMPTY;
  for (size_t i = 0; i < t->used; ++i) place(index, slots - 1, t->entries[i].hash, (int64_t)i);
  free(t->index);
  t->index = index;
  t->mask = slots - 1;
  return 1;
}

int64_t co_insert(CoTable* table, const CoKey* key, uint64_t hash, int* made) {
  *made = 0;
  int64_t found = co_find(table, key, hash);
  if (found >= 0) return found;
  *made = 1;
  return co_insert_new(table, key, hash);
}

int64_t co_insert_new(CoTable* table, const CoKey* key, uint64_t hash) {
  if (!make_room(table)) return -1;
  int64_t e = (int64_t)table->used++;
  CoEntry* entry = &table->entries[e];
  memset(entry, 0, sizeof *entry);
  entry->key = *key;
  entry->hash = hash;
  entry->alive = 1;
  place(table->index, table->mask, hash, e);
  table->count += 1;
  return e;
}

void co_remove(CoTable* table, int64_t entry) {
  CoEntry* e = &table->entries[entry];
  for (size_t at = e->hash & table->mask;; at = (at + 1) & table->mask) {
    if (table->index[at] == entry) {
      table->index[at] = GONE;
      break;
    }
  }
  release_entry(e);
  table->count -= 1;
}
