/* collections.h - what the parts of the collections plug-in share: the host
   routines they call beyond plugin_support's, the library's classes they
   recognise, the stores of dictionaries and sets, keys and values, calls
   back into scripts. */
#ifndef COLLECTIONS_H
#define COLLECTIONS_H

#include "collections_hash.h"
#include "plugin_support.h"

/* Host-table routines of the plug-in, by their fixed indexes. */
#define zt_bool_class() ZT_CALL(7, ZelmarObject* (*)(void))()
#define zt_pointer_class() ZT_CALL(9, ZelmarObject* (*)(void))()
#define zt_this() ZT_CALL(11, ZelmarValue* (*)(void))()
#define zt_memory() ZT_CALL(12, void* (*)(void))()
#define zt_error() ZT_CALL(14, int32_t (*)(void))()
#define zt_execute_commands(text) ZT_CALL(23, ZelmarValue* (*)(const char*))(text)
#define zt_value_memory(v) ZT_CALL(26, void* (*)(ZelmarValue*))(v)
#define zt_value_i(v) ZT_CALL(27, int32_t (*)(ZelmarValue*))(v)
#define zt_value_b(v) ZT_CALL(31, int32_t (*)(ZelmarValue*))(v)
#define zt_value_p(v) ZT_CALL(33, ZelmarObject* (*)(ZelmarValue*))(v)
#define zt_value_scope(v) ZT_CALL(34, int32_t (*)(ZelmarValue*))(v)
#define zt_operate(op, l, r) ZT_CALL(38, ZelmarValue* (*)(int32_t, ZelmarValue*, ZelmarValue*))(op, l, r)
#define zt_duplicate(v) ZT_CALL(39, ZelmarValue* (*)(ZelmarValue*))(v)
#define zt_push_duplicate(v) ZT_CALL(40, ZelmarValue* (*)(ZelmarValue*))(v)
#define zt_create_i(i) ZT_CALL(41, ZelmarValue* (*)(int32_t))(i)
#define zt_create_f(f) ZT_CALL(42, ZelmarValue* (*)(float))(f)
#define zt_create_q(q) ZT_CALL(43, ZelmarValue* (*)(int64_t))(q)
#define zt_create_d(d) ZT_CALL(44, ZelmarValue* (*)(double))(d)
#define zt_create_b(b) ZT_CALL(45, ZelmarValue* (*)(int32_t))(b)
#define zt_create_reference(v) ZT_CALL(49, ZelmarValue* (*)(ZelmarValue*))(v)
#define zt_push_f(f) ZT_CALL(51, ZelmarValue* (*)(float))(f)
#define zt_item_count(q) ZT_CALL(69, int32_t (*)(ZelmarValue*))(q)
#define zt_last_item(q) ZT_CALL(71, ZelmarItem* (*)(ZelmarValue*))(q)
#define zt_clear_queue(q) ZT_CALL(75, int32_t (*)(ZelmarValue*))(q)
#define zt_variable_value(v) ZT_CALL(97, ZelmarValue* (*)(ZelmarObject*))(v)
#define zt_arguments2(a, b) ZT_CALL(88, ZelmarList* (*)(ZelmarValue*, ZelmarValue*))(a, b)

/* ZELMAR_SCOPE_REFERENCE of a value's scope. */
#define CO_SCOPE_REFERENCE 1

/* The library's objects the plug-in works with, found at each import. */
typedef struct {
  /* std when they were found: another std means the library started afresh
     and every store of before is gone with the values that held them. */
  ZelmarObject* std;
  /* The builtin classes, recognised by identity. */
  ZelmarObject *integer, *quad, *floating, *doubled, *boolean, *string, *pointer, *queue;
  /* The block class's `call`: a block is a value whose class has it. */
  ZelmarObject* block_call;
  /* std\swapHeaders, which trades two records' contents without a copy. */
  ZelmarObject* swap_headers;
  /* The plug-in's two classes. */
  ZelmarObject *dictionary, *set;
} CoLibrary;

extern CoLibrary co;

/* The CLASS_ code of a value's class: CLASS_HELD for any class but the
   builtin numbers, bool and string. */
int co_class_code(ZelmarValue* value);

/* ---- Stores: what a dictionary or set value holds ---------------------- */

/* The table of a dictionary or set, and the keeper: a queue in the value's
   group holding the library's copies of values of other classes (queues,
   blocks, instances), whose items are reused once their value is gone. */
typedef struct {
  CoTable table;
  /* The value's group (its data), which holds the keeper. */
  void* group;
  /* The keeper queue, made on the first held value; 0 until then. */
  ZelmarValue* keeper;
  /* Keeper items whose value was let go of, ready to take another. */
  ZelmarItem** spare;
  size_t spares, spare_capacity;
} CoStore;

/* The store of `this` when it is a value of the class; with make, one is
   made for a value that has none yet (without, such a value reads as an
   empty store). 0 when this is no value of the class (no error), or with
   "Out of memory" pending. */
CoStore* co_store_of_this(ZelmarObject* cls, int make);
/* The store of another value of the class, or 0 (never made, no error). */
CoStore* co_store_of_value(ZelmarValue* value, ZelmarObject* cls);
/* Lets the store of `this` go (its _del). */
void co_store_drop_this(void);
/* Forgets every store (the library started afresh: their values are gone). */
void co_stores_forget(void);

/* Keeps the library's copy of value in the store's keeper: the item, or 0
   with an error pending. */
ZelmarItem* co_keep(CoStore* store, ZelmarValue* value);
/* Lets the kept value of item go (freed when the running statement ends). */
void co_let_go(CoStore* store, ZelmarItem* item);
/* Empties a store: its table and every kept value. */
void co_store_empty(CoStore* store);

/* ---- Keys and values --------------------------------------------------- */

/* The key a value makes: numbers by value (1, 1.0 and a quad 1 are one key),
   texts by their bytes. Other classes and NaN raise "<function> expects a
   number or a string as a key" (or "... can not take NaN as a key"), the
   function named "<path>:<method>". A text key borrows the value's text; 0
   with an error. */
int co_key_of(ZelmarValue* value, const char* path, const char* method, CoKey* key);
/* Gives a borrowed text key a malloc'd copy of its own; 0 with an error. */
int co_own_key(CoKey* key);
/* A persistent value of the key, in the class it came as. */
ZelmarValue* co_create_key(const CoKey* key);
/* The same as a temporary. */
ZelmarValue* co_push_key(const CoKey* key);
/* Fills slot from value; a held value is kept in the store. 0 with an
   error pending. */
int co_slot_of(CoStore* store, ZelmarValue* value, CoSlot* slot);
/* A temporary copy of the slot's value; a persistent one with persistent. */
ZelmarValue* co_slot_value(const CoSlot* slot, int persistent);
/* Appends a persistent value to a queue; 0 with an error pending. */
int co_append(ZelmarValue* queue, ZelmarValue* value);

/* ---- Calls back into scripts ------------------------------------------- */

/* Whether value can be called back: a pointer to a function (@f) or a block.
   Otherwise raises "<function> expects <what>". */
int co_callable(ZelmarValue* callback, const char* function, const char* what);
/* Calls it with one or two arguments (b may be 0); its result, or 0 with an
   error pending. */
ZelmarValue* co_call_back(ZelmarValue* callback, ZelmarValue* a, ZelmarValue* b);
/* Trades the contents (class, data, scope) of two records: 1 when done, 0
   with an error pending, -1 when declined for a record that a reference or
   a walk holds (no error). */
int co_try_swap(ZelmarValue* a, ZelmarValue* b);
/* The same, declining raised as an error; 0 with an error pending. */
int co_swap_contents(ZelmarValue* a, ZelmarValue* b);

/* Raises function + " " + rest. */
void co_raise(const char* function, const char* rest);

#endif /* COLLECTIONS_H */
