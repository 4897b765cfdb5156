/* zelmar_table.h - the host function table as plug-ins use it: the indexes of
   the routines they call and the types to call them by. A plug-in reaches the
   library only through the table it is handed in GetConnected. */
#ifndef ZELMAR_TABLE_H
#define ZELMAR_TABLE_H

#include "zelmar.h"

/* Fixed indexes into the host function table. */
enum {
  ZT_STANDARD_LIBRARY = 2,
  ZT_INTEGER_CLASS = 3,
  ZT_FLOAT_CLASS = 4,
  ZT_QUAD_CLASS = 5,
  ZT_DOUBLE_CLASS = 6,
  ZT_STRING_CLASS = 8,
  ZT_RAISE_ERROR = 16,
  ZT_VALUE_CLASS = 25,
  ZT_VALUE_Q = 29,
  ZT_VALUE_D = 30,
  ZT_VALUE_S = 32,
  ZT_PUSH_DUPLICATED_VALUE = 40,
  ZT_CREATE_S_VALUE = 46,
  ZT_PUSH_I_VALUE = 50,
  ZT_PUSH_Q_VALUE = 52,
  ZT_PUSH_D_VALUE = 53,
  ZT_PUSH_B_VALUE = 54,
  ZT_PUSH_S_VALUE = 55,
  ZT_PUSH_QUEUE_VALUE = 56,
  ZT_ARGUMENT_COUNT = 59,
  ZT_POP_VALUE_ADDRESS = 60,
  ZT_FIRST_ITEM = 70,
  ZT_NEXT_ITEM = 72,
  ZT_ITEM_VALUE = 74,
  ZT_APPEND_ITEM = 76,
  ZT_CREATE_GROUP = 79,
  ZT_CREATE_FUNCTION = 85,
  ZT_CALL_FUNCTION = 86, /* ZelmarCall */
  ZT_ARGUMENTS1 = 87,
  ZT_CREATE_Q_VARIABLE = 91,
  ZT_VARIABLE_MEMORY = 98,
  ZT_FIND_OBJECT = 117,
  ZT_FREE_OBJECT = 119,
  ZT_MAIN_OBJECT = 0
};

/* The table a plug-in was connected to; set by GetConnected. */
extern const ZelmarRoutine* zelmar_table;

/* The entries the library calls when a plug-in has them, after loading it:
   GetConnected first, with the host function table, then InitLibrary. */
void GetConnected(const ZelmarRoutine* table);
void InitLibrary(void);

/* The routines by their types, called through the table. */
#define ZT_CALL(index, type) ((type)zelmar_table[index])
#define zt_main() ZT_CALL(ZT_MAIN_OBJECT, ZelmarObject* (*)(void))()
#define zt_std() ZT_CALL(ZT_STANDARD_LIBRARY, ZelmarObject* (*)(void))()
#define zt_integer_class() ZT_CALL(ZT_INTEGER_CLASS, ZelmarObject* (*)(void))()
#define zt_float_class() ZT_CALL(ZT_FLOAT_CLASS, ZelmarObject* (*)(void))()
#define zt_quad_class() ZT_CALL(ZT_QUAD_CLASS, ZelmarObject* (*)(void))()
#define zt_double_class() ZT_CALL(ZT_DOUBLE_CLASS, ZelmarObject* (*)(void))()
#define zt_string_class() ZT_CALL(ZT_STRING_CLASS, ZelmarObject* (*)(void))()
#define zt_raise(message) ZT_CALL(ZT_RAISE_ERROR, int32_t (*)(const char*))(message)
#define zt_value_class(value) ZT_CALL(ZT_VALUE_CLASS, ZelmarObject* (*)(ZelmarValue*))(value)
#define zt_value_q(value) ZT_CALL(ZT_VALUE_Q, int64_t (*)(ZelmarValue*))(value)
#define zt_value_d(value) ZT_CALL(ZT_VALUE_D, double (*)(ZelmarValue*))(value)
#define zt_value_s(value) ZT_CALL(ZT_VALUE_S, const char* (*)(ZelmarValue*))(value)
#define zt_push_duplicated(value) ZT_CALL(ZT_PUSH_DUPLICATED_VALUE, ZelmarValue* (*)(ZelmarValue*))(value)
#define zt_create_s(text) ZT_CALL(ZT_CREATE_S_VALUE, ZelmarValue* (*)(const char*))(text)
#define zt_push_i(i) ZT_CALL(ZT_PUSH_I_VALUE, ZelmarValue* (*)(int32_t))(i)
#define zt_push_q(q) ZT_CALL(ZT_PUSH_Q_VALUE, ZelmarValue* (*)(int64_t))(q)
#define zt_push_d(d) ZT_CALL(ZT_PUSH_D_VALUE, ZelmarValue* (*)(double))(d)
#define zt_push_b(b) ZT_CALL(ZT_PUSH_B_VALUE, ZelmarValue* (*)(int32_t))(b)
#define zt_push_s(text) ZT_CALL(ZT_PUSH_S_VALUE, ZelmarValue* (*)(const char*))(text)
#define zt_push_queue() ZT_CALL(ZT_PUSH_QUEUE_VALUE, ZelmarValue* (*)(void))()
#define zt_argument_count() ZT_CALL(ZT_ARGUMENT_COUNT, int32_t (*)(void))()
#define zt_pop_value(out) ZT_CALL(ZT_POP_VALUE_ADDRESS, int32_t (*)(ZelmarValue**))(out)
#define zt_first_item(queue) ZT_CALL(ZT_FIRST_ITEM, ZelmarItem* (*)(ZelmarValue*))(queue)
#define zt_next_item(item) ZT_CALL(ZT_NEXT_ITEM, ZelmarItem* (*)(ZelmarItem*))(item)
#define zt_item_value(item) ZT_CALL(ZT_ITEM_VALUE, ZelmarValue* (*)(ZelmarItem*))(item)
#define zt_append(queue, element) ZT_CALL(ZT_APPEND_ITEM, int32_t (*)(ZelmarValue*, ZelmarValue*))(queue, element)
#define zt_create_group(name, parent) \
  ZT_CALL(ZT_CREATE_GROUP, ZelmarObject* (*)(const char*, ZelmarObject*))(name, parent)
#define zt_create_function(name, routine, parent) \
  ZT_CALL(ZT_CREATE_FUNCTION, ZelmarObject* (*)(const char*, ZelmarNativeRoutine, ZelmarObject*))(name, routine, parent)
#define zt_call(function, arguments, self) \
  ZT_CALL(ZT_CALL_FUNCTION, ZelmarValue* (*)(ZelmarObject*, ZelmarList*, ZelmarValue*))(function, arguments, self)
#define zt_arguments1(value) ZT_CALL(ZT_ARGUMENTS1, ZelmarList* (*)(ZelmarValue*))(value)
#define zt_create_q_variable(name, q, parent) \
  ZT_CALL(ZT_CREATE_Q_VARIABLE, ZelmarObject* (*)(const char*, int64_t, ZelmarObject*))(name, q, parent)
#define zt_variable_memory(variable) ZT_CALL(ZT_VARIABLE_MEMORY, void* (*)(ZelmarObject*))(variable)
#define zt_find(group, name) ZT_CALL(ZT_FIND_OBJECT, ZelmarObject* (*)(ZelmarObject*, const char*))(group, name)
#define zt_free(object) ZT_CALL(ZT_FREE_OBJECT, int32_t (*)(ZelmarObject*))(object)

#endif /* ZELMAR_TABLE_H */
