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
  if (key->kind == KEY_WHOLE) return (uint64_t)key->whole;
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

/* The probe sequence: the slot of the hash's low bits first, then steps
   that take in its higher bits a few at a time, so that keys alike in their
   low bits (multiples of a power of two) soon part. Once the bits are used
   up, at * 5 + 1 visits every slot, so a free one is always reached. */
typedef struct {
  size_t at;
  uint64_t perturb;
} Probe;

static Probe probe_start(uint64_t hash, size_t mask) { return (Probe){hash & mask, hash}; }

static void probe_next(Probe* p, size_t mask) {
  p->perturb >>= 5;
  p->at = (p->at * 5 + 1 + (size_t)p->perturb) & mask;
}

int64_t co_find_place(const CoTable* table, const CoKey* key, uint64_t hash, size_t* place) {
  *place = SIZE_MAX;
  if (!table->index) return -1;
  for (Probe p = probe_start(hash, table->mask);; probe_next(&p, table->mask)) {
    int32_t e = table->index[p.at];
    if (e == EMPTY) {
      if (*place == SIZE_MAX) *place = p.at;
      return -1;
    }
    if (e == GONE) {
      if (*place == SIZE_MAX) *place = p.at;
    } else if (table->entries[e].hash == hash && same_key(&table->entries[e].key, key)) {
      return e;
    }
  }
}

/* co_find for a whole number, whose hash is the number itself: one
   comparison an entry. */
static int64_t find_whole(const CoTable* table, int64_t whole) {
  for (Probe p = probe_start((uint64_t)whole, table->mask);; probe_next(&p, table->mask)) {
    int32_t e = table->index[p.at];
    if (e == EMPTY) return -1;
    if (e >= 0 && table->entries[e].key.whole == whole && table->entries[e].key.kind == KEY_WHOLE) return e;
  }
}

int64_t co_find(const CoTable* table, const CoKey* key, uint64_t hash) {
  if (!table->index) return -1;
  if (key->kind == KEY_WHOLE) return find_whole(table, key->whole);
  for (Probe p = probe_start(hash, table->mask);; probe_next(&p, table->mask)) {
    int32_t e = table->index[p.at];
    if (e == EMPTY) return -1;
    if (e >= 0 && table->entries[e].hash == hash && same_key(&table->entries[e].key, key)) return e;
  }
}

/* The first slot of the hash's sequence that holds no entry. */
static size_t free_slot(const int32_t* index, size_t mask, uint64_t hash) {
  Probe p = probe_start(hash, mask);
  while (index[p.at] >= 0) probe_next(&p, mask);
  return p.at;
}

/* The most entries a table holds: the index counts them in 32 bits. */
#define MOST_ENTRIES ((size_t)INT32_MAX)

/* Room for one more entry: holes squeezed out when they are many, the
   arrays grown when full, the index rebuilt. 1 when there was room already,
   2 when the index was rebuilt, 0 when memory runs out. */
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
  if (capacity > MOST_ENTRIES) capacity = MOST_ENTRIES;
  if (t->used + 1 > capacity) return 0;
  if (capacity != t->capacity) {
    CoEntry* grown = realloc(t->entries, capacity * sizeof *grown);
    if (!grown) return 0;
    t->entries = grown;
    t->capacity = capacity;
  }
  size_t slots = 16;
  while (slots < capacity * 2) slots *= 2;
  int32_t* index = malloc(slots * sizeof *index);
  if (!index) return 0;
  memset(index, 0xff, slots * sizeof *index); /* every slot EMPTY (-1) */
  for (size_t i = 0; i < t->used; ++i) index[free_slot(index, slots - 1, t->entries[i].hash)] = (int32_t)i;
  free(t->index);
  t->index = index;
  t->mask = slots - 1;
  return 2;
}

int64_t co_insert(CoTable* table, const CoKey* key, uint64_t hash, int* made) {
  *made = 0;
  size_t place;
  int64_t found = co_find_place(table, key, hash, &place);
  if (found >= 0) return found;
  *made = 1;
  return co_insert_at(table, key, hash, place);
}

int64_t co_insert_at(CoTable* table, const CoKey* key, uint64_t hash, size_t place) {
  int room = make_room(table);
  if (!room) return -1;
  if (room == 2 || place > table->mask) place = free_slot(table->index, table->mask, hash);
  int64_t e = (int64_t)table->used++;
  CoEntry* entry = &table->entries[e];
  entry->key = *key;
  memset(&entry->value, 0, sizeof entry->value);
  entry->hash = hash;
  entry->alive = 1;
  table->index[place] = (int32_t)e;
  table->count += 1;
  return e;
}

void co_remove(CoTable* table, int64_t entry) {
  CoEntry* e = &table->entries[entry];
  for (Probe p = probe_start(e->hash, table->mask);; probe_next(&p, table->mask)) {
    if (table->index[p.at] == entry) {
      table->index[p.at] = GONE;
      break;
    }
  }
  release_entry(e);
  table->count -= 1;
}
