/* collections_shared.h - the methods a dictionary and a set have alike,
   written once for both: a set is a dictionary whose entries have no value. */
#ifndef COLLECTIONS_SHARED_H
#define COLLECTIONS_SHARED_H

#include "collections.h"

typedef struct {
  /* The class group (found at import, so held by address). */
  ZelmarObject* const* cls;
  /* "collections\dictionary": the start of every message's function name. */
  const char* path;
  /* The class's word in messages: "dictionary", "set". */
  const char* noun;
  /* 1 when entries carry values. */
  int with_values;
} CoKind;

/* The store of this; 0 with "<path>:<method> works only on a <noun>". */
CoStore* co_this_store(const CoKind* kind, const char* method, int make);
/* Puts the key (with its value, or none for a set) into this's store,
   replacing an earlier value. 0 with an error pending. */
int co_put(const CoKind* kind, const char* method, ZelmarValue* key, ZelmarValue* value);

ZelmarValue* co_method_count(const CoKind* kind);
ZelmarValue* co_method_has(const CoKind* kind);
ZelmarValue* co_method_remove(const CoKind* kind);
/* A queue of the keys (a set's items) in insertion order. */
ZelmarValue* co_method_keys(const CoKind* kind, const char* method);
/* A queue of copies of a dictionary's values, in insertion order. */
ZelmarValue* co_method_values(const CoKind* kind);
/* Calls the popped callback with each key (and value), over snapshots. */
ZelmarValue* co_method_each(const CoKind* kind);
ZelmarValue* co_method_truth(const CoKind* kind);
ZelmarValue* co_method_copy(const CoKind* kind);
ZelmarValue* co_method_form(const CoKind* kind);
ZelmarValue* co_method_drop(void);

#endif /* COLLECTIONS_SHARED_H */
