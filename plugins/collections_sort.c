/* collections_sort.c - sort, sort!, reverse and reverse! of queues. The
   order is worked out on a private array of the items (their numbers and
   texts, or private copies that a comparison is given), then copies of the
   items are made in that order: the copy form gives a new queue of them,
   the in-place form gives them to the queue in place of its items. A
   comparison that changes the queue is found out before anything is
   written. */
#include <math.h>
#include <stdlib.h>
#include <string.h>

#include "collections.h"
#include "collections_classes.h"
#include "collections_merge.h"

/* One item's sort key in natural order, with its place in the queue. */
typedef struct {
  union {
    int64_t whole;
    double real;
    const char* text;
  };
  uint32_t place;
  /* KEY_WHOLE, KEY_REAL (NaN too) or KEY_TEXT. */
  uint8_t kind;
} SortKey;

/* Numbers by value (NaN after every number), texts by their bytes. */
static inline int key_less(const SortKey* a, const SortKey* b) {
  if (a->kind == KEY_TEXT) return strcmp(a->text, b->text) < 0;
  if (a->kind == KEY_WHOLE && b->kind == KEY_WHOLE) return a->whole < b->whole;
  long double x = a->kind == KEY_WHOLE ? (long double)a->whole : (long double)a->real;
  long double y = b->kind == KEY_WHOLE ? (long double)b->whole : (long double)b->real;
  if (isnan(x)) return 0;
  if (isnan(y)) return 1;
  return x < y;
}

static inline int whole_less(const SortKey* a, const SortKey* b) { return a->whole < b->whole; }

CO_MERGE_SORT(sort_keys, SortKey, key_less(a, b), void)
CO_MERGE_SORT(sort_wholes, SortKey, whole_less(a, b), void)

/* A comparison's run: the callback, the private copies it is given, and
   whether it failed (the sort then runs on without calling it). */
typedef struct {
  ZelmarValue* callback;
  ZelmarValue** copies;
  int failed;
} Comparison;

/* Whether b must come before a: a bool true, or a number below 0. */
static int called_less(Comparison* c, uint32_t a, uint32_t b) {
  if (c->failed) return 0;
  ZelmarValue* result = co_call_back(c->callback, c->copies[a], c->copies[b]);
  int code = result ? co_class_code(result) : CLASS_NONE;
  if (code == CLASS_BOOL) return zt_value_b(result) != 0;
  if (code != CLASS_NONE && code != CLASS_STRING && code != CLASS_HELD) return zt_value_d(result) < 0;
  c->failed = 1;
  if (result) zt_raise("collections\\sort: the comparison must give a bool or a number");
  return 0;
}

CO_MERGE_SORT(sort_called, uint32_t, called_less(context, *a, *b), Comparison)

/* The items of a queue: their records in order, and how many. */
typedef struct {
  ZelmarValue** records;
  uint32_t count;
} Items;

static int read_items(ZelmarValue* queue, Items* items) {
  int32_t count = zt_item_count(queue);
  items->count = (uint32_t)(count > 0 ? count : 0);
  items->records = malloc(((size_t)items->count + 1) *
                          sizeof *items->records); /* NOLINT(bugprone-sizeof-expression): an array of handles */
  if (!items->records) {
    zt_raise("Out of memory");
    return 0;
  }
  uint32_t i = 0;
  for (ZelmarItem* item = zt_first_item(queue); item && i < items->count; item = zt_next_item(item))
    items->records[i++] = zt_item_value(item);
  items->count = i;
  return 1;
}

/* Whether the queue still holds exactly these records, in this order. */
static int unchanged(ZelmarValue* queue, const Items* items) {
  if (zt_item_count(queue) != (int32_t)items->count) return 0;
  uint32_t i = 0;
  for (ZelmarItem* item = zt_first_item(queue); item; item = zt_next_item(item))
    if (i >= items->count || zt_item_value(item) != items->records[i++]) return 0;
  return i == items->count;
}

/* A persistent copy of an item: a reference stays a reference, numbers and
   texts are made directly, other classes are copied by their _set. */
static ZelmarValue* copy_item(ZelmarValue* record) {
  if (zt_value_scope(record) & CO_SCOPE_REFERENCE) return zt_create_reference(record);
  switch (co_class_code(record)) {
    case CLASS_INTEGER: return zt_create_i(zt_value_i(record));
    case CLASS_QUAD: return zt_create_q(zt_value_q(record));
    case CLASS_FLOAT: return zt_create_f((float)zt_value_d(record));
    case CLASS_DOUBLE: return zt_create_d(zt_value_d(record));
    case CLASS_BOOL: return zt_create_b(*(const int32_t*)zt_value_memory(record));
    case CLASS_STRING: return zt_create_s(*(const char* const*)zt_value_memory(record));
    default: return zt_duplicate(record);
  }
}

/* Persistent copies of the records in the order given, or 0 with an error
   (the copies made before it go with a temporary queue). */
static ZelmarValue** copies_in_order(const Items* items, const uint32_t* order) {
  ZelmarValue** copies =
      malloc(((size_t)items->count + 1) * sizeof *copies); /* NOLINT(bugprone-sizeof-expression): an array of handles */
  if (!copies) {
    zt_raise("Out of memory");
    return 0;
  }
  for (uint32_t i = 0; i < items->count; ++i) {
    copies[i] = copy_item(items->records[order[i]]);
    if (copies[i]) continue;
    ZelmarValue* discard = zt_push_queue();
    for (uint32_t j = 0; j < i; ++j) zt_append(discard, copies[j]);
    free(copies);
    return 0;
  }
  return copies;
}

/* Appends the copies to the queue, which then owns them; 0 with an error
   (the copies not taken go with a temporary queue). */
static int hand_over(ZelmarValue* queue, ZelmarValue** copies, uint32_t count) {
  uint32_t i = 0;
  while (i < count && co_append(queue, copies[i])) ++i;
  if (i < count) {
    ZelmarValue* discard = zt_push_queue();
    for (uint32_t j = i + 1; j < count; ++j) zt_append(discard, copies[j]);
  }
  free(copies);
  return i == count;
}

/* The copy form gives a new queue of the copies; the in-place form empties
   the queue and gives it the copies, so its own record stays and every
   variable and reference to it sees the new order. (Trading contents with
   another queue is refused: the call holds the queue as its argument.) */
static ZelmarValue* write_order(ZelmarValue* queue, const Items* items, const uint32_t* order, int in_place) {
  ZelmarValue** copies = copies_in_order(items, order);
  if (!copies) return 0;
  if (in_place) {
    zt_clear_queue(queue);
    if (zt_error()) {
      hand_over(zt_push_queue(), copies, items->count);
      return 0;
    }
    return hand_over(queue, copies, items->count) ? queue : 0;
  }
  ZelmarValue* target = zt_push_queue();
  return hand_over(target, copies, items->count) ? target : 0;
}

/* Pops the queue argument; 0 with an error. */
static int pop_queue(const char* function, ZelmarValue** queue) {
  if (zt_pop_value(queue) && zt_value_class(*queue) == co.queue) return 1;
  co_raise(function, "expects a queue as its first argument");
  return 0;
}

/* The natural order: numbers, or texts, never both. 0 with an error. */
static int natural_order(const char* function, const Items* items, uint32_t* order) {
  SortKey* keys = malloc(((size_t)items->count + 1) * 2 * sizeof *keys);
  if (!keys) {
    zt_raise("Out of memory");
    return 0;
  }
  int texts = 0, numbers = 0, reals = 0;
  for (uint32_t i = 0; i < items->count; ++i) {
    ZelmarValue* record = items->records[i];
    SortKey* k = &keys[i];
    k->place = i;
    switch (co_class_code(record)) {
      case CLASS_INTEGER:
      case CLASS_QUAD: k->kind = KEY_WHOLE, k->whole = zt_value_q(record), ++numbers; break;
      case CLASS_FLOAT:
      case CLASS_DOUBLE: k->kind = KEY_REAL, k->real = zt_value_d(record), ++numbers, ++reals; break;
      case CLASS_STRING: k->kind = KEY_TEXT, k->text = *(const char* const*)zt_value_memory(record), ++texts; break;
      default:
        free(keys);
        co_raise(function, "can order only numbers and strings without a comparison");
        return 0;
    }
  }
  if (texts && numbers) {
    free(keys);
    co_raise(function, "can not order numbers and strings together without a comparison");
    return 0;
  }
  if (numbers && !reals)
    sort_wholes(keys, keys + items->count, items->count, 0);
  else
    sort_keys(keys, keys + items->count, items->count, 0);
  for (uint32_t i = 0; i < items->count; ++i) order[i] = keys[i].place;
  free(keys);
  return 1;
}

/* The order a comparison gives, worked out on private copies, which the
   comparison may change as it likes. 0 with an error. */
static int called_order(ZelmarValue* callback, const Items* items, uint32_t* order) {
  ZelmarValue* copies = zt_push_queue();
  Comparison c = {callback, malloc(((size_t)items->count + 1) * sizeof(ZelmarValue*)), 0};
  uint32_t* spare = malloc(((size_t)items->count + 1) * sizeof *spare);
  int ok = c.copies && spare;
  if (!ok) zt_raise("Out of memory");
  for (uint32_t i = 0; ok && i < items->count; ++i) {
    ok = co_append(copies, zt_duplicate(items->records[i]));
    if (ok) c.copies[i] = zt_item_value(zt_last_item(copies));
    order[i] = i;
  }
  if (ok) sort_called(order, spare, items->count, &c);
  free(c.copies);
  free(spare);
  return ok && !c.failed && !zt_error();
}

/* sort / sort!: pops the queue and the comparison; the sorted copy, or the
   queue itself sorted. */
static ZelmarValue* sorted(const char* function, int in_place) {
  ZelmarValue* queue = 0;
  ZelmarValue* callback = 0;
  if (!pop_queue(function, &queue)) return 0;
  if (zt_argument_count() > 0) {
    zt_pop_value(&callback);
    if (!co_callable(callback, function, "expects a block or a function pointer (@f) as its comparison")) return 0;
  }
  Items items;
  if (!read_items(queue, &items)) return 0;
  uint32_t* order = malloc(((size_t)items.count + 1) * sizeof *order);
  ZelmarValue* result = 0;
  if (!order) {
    zt_raise("Out of memory");
  } else if (callback ? called_order(callback, &items, order) : natural_order(function, &items, order)) {
    if (unchanged(queue, &items))
      result = write_order(queue, &items, order, in_place);
    else
      co_raise(function, "stopped: the comparison changed the queue, which was left as it was");
  }
  free(order);
  free(items.records);
  return result;
}

static ZelmarValue* reversed(const char* function, int in_place) {
  ZelmarValue* queue = 0;
  if (!pop_queue(function, &queue)) return 0;
  Items items;
  if (!read_items(queue, &items)) return 0;
  uint32_t* order = malloc(((size_t)items.count + 1) * sizeof *order);
  ZelmarValue* result = 0;
  if (order) {
    for (uint32_t i = 0; i < items.count; ++i) order[i] = items.count - 1 - i;
    result = write_order(queue, &items, order, in_place);
  } else {
    zt_raise("Out of memory");
  }
  free(order);
  free(items.records);
  return result;
}

static ZelmarValue* sort_copy(void) { return sorted("collections\\sort", 0); }

/* The in-place forms give nothing. */
static ZelmarValue* sort_in_place(void) {
  sorted("collections\\sort!", 1);
  return 0;
}

static ZelmarValue* reverse_copy(void) { return reversed("collections\\reverse", 0); }

static ZelmarValue* reverse_in_place(void) {
  reversed("collections\\reverse!", 1);
  return 0;
}

void co_sort_functions(ZelmarObject* group) {
  plugin_function(group, "sort", sort_copy);
  plugin_function(group, "sort!", sort_in_place);
  plugin_function(group, "reverse", reverse_copy);
  plugin_function(group, "reverse!", reverse_in_place);
}
