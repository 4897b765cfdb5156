/* collections_hash.h - the hash table behind the dictionary and the set: keys
   (numbers by value, texts by their bytes) in insertion order, each with an
   optional value slot, in the plug-in's own memory. Knows nothing of the
   library: the classes fill keys and slots. */
#ifndef COLLECTIONS_HASH_H
#define COLLECTIONS_HASH_H

#include <stddef.h>
#include <stdint.h>

/* What a key holds: a whole number, a number with a fraction (or too large
   for 64 bits), or a text. */
enum { KEY_WHOLE, KEY_REAL, KEY_TEXT };

/* The classes a key or a value came as; HELD is any other class, whose
   value the library keeps (values only). 0 is an empty slot. */
enum { CLASS_NONE, CLASS_INTEGER, CLASS_QUAD, CLASS_FLOAT, CLASS_DOUBLE, CLASS_BOOL, CLASS_STRING, CLASS_HELD };

typedef struct {
  /* KEY_WHOLE, KEY_REAL or KEY_TEXT: which member below is the key. */
  uint8_t kind;
  /* The class the key came as (a CLASS_ code),
     so that keys() gives back the class that was given first. */
  uint8_t origin;
  /* Bytes of a text key; 0 for numbers. */
  uint32_t length;
  union {
    int64_t whole;    /* KEY_WHOLE */
    double real;      /* KEY_REAL */
    char* text;       /* KEY_TEXT: owned by the table once inserted, NUL-ended */
    const char* view; /* KEY_TEXT as read from a value: borrowed until inserted */
  };
} CoKey;

/* A stored value: a builtin scalar kept here, or an item of the table's
   keeper queue for any other class (set by the dictionary). */
typedef struct {
  /* Which member holds the value (a CLASS_ code). */
  uint8_t kind;
  /* Bytes of a text value. */
  uint32_t length;
  union {
    int64_t whole;
    double real;
    char* text; /* owned by the table */
    void* item; /* the keeper queue's item holding the library's copy */
  };
} CoSlot;

typedef struct {
  CoKey key;
  CoSlot value;
  /* The key's hash, kept so that growing never hashes a text again. */
  uint64_t hash;
  /* 0 once removed: the entry stays as a hole until the next compaction, so
     the order of the others holds. */
  uint8_t alive;
} CoEntry;

typedef struct {
  /* Entries in insertion order, holes included; `used` of `capacity`. */
  CoEntry* entries;
  size_t used, capacity;
  /* Entries alive. */
  size_t count;
  /* Open addressing: entry index, or EMPTY / GONE; 32 bits, so that more of
     a large index stays in the cache (a table holds at most INT32_MAX
     entries). `mask` + 1 slots, a power of two kept at least twice `used`. */
  int32_t* index;
  size_t mask;
} CoTable;

/* A zeroed table holds nothing and allocates on the first insert. */
void co_table_clear(CoTable* table);

/* A whole number is its own hash, so that keys that follow each other sit
   side by side in the index; the probe sequence takes in the higher bits. */
uint64_t co_key_hash(const CoKey* key);

/* The entry of the key, or -1. */
int64_t co_find(const CoTable* table, const CoKey* key, uint64_t hash);

/* The same, and when the key is missing the index slot a new entry for it
   would take (for co_insert_at). */
int64_t co_find_place(const CoTable* table, const CoKey* key, uint64_t hash, size_t* place);

/* A new entry for a key known to be missing, in the slot co_find_place gave
   (found again when the table had to grow, or SIZE_MAX to find one); as co_insert. */
int64_t co_insert_at(CoTable* table, const CoKey* key, uint64_t hash, size_t place);

/* The entry of the key, made when missing (the table then owns the key's
   text and *made is 1; otherwise the caller keeps it). -1 when memory runs
   out. A new entry's value slot is zeroed. */
int64_t co_insert(CoTable* table, const CoKey* key, uint64_t hash, int* made);

/* Takes the entry out; frees its key's text and a text value. */
void co_remove(CoTable* table, int64_t entry);

/* Frees what a slot owns (a text) and empties it. */
void co_slot_release(CoSlot* slot);

#endif /* COLLECTIONS_HASH_H */
