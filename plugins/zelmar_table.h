/* zelmar_table.h - the host function table as plug-ins use it: the indexes of
   the routines they call and the types to call them by. A plug-in reaches the
   library only through the table it is handed in GetConnected. */
#ifndef ZELMAR_TABLE_H
#define ZELMAR_TABLE_H

#include "zelmar.h"

/* Fixed indexes into the host function table. */
enum {
  ZT_STANDARD_LIBRARY = 2,
  ZT_RAISE_ERROR = 16,
  ZT_VALUE_S = 32,
  ZT_CREATE_S_VALUE = 46,
  ZT_PUSH_B_VALUE = 54,
  ZT_PUSH_S_VALUE = 55,
  ZT_PUSH_QUEUE_VALUE = 56,
  ZT_ARGUMENT_COUNT = 59,
  ZT_POP_VALUE_ADDRESS = 60,
  ZT_APPEND_ITEM = 76,
  ZT_CREATE_GROUP = 79,
  ZT_CREATE_FUNCTION = 85,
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
#define zt_raise(message) ZT_CALL(ZT_RAISE_ERROR, int32_t (*)(const char*))(message)
#define zt_value_s(value) ZT_CALL(ZT_VALUE_S, const char* (*)(ZelmarValue*))(value)
#define zt_create_s(text) ZT_CALL(ZT_CREATE_S_VALUE, ZelmarValue* (*)(const char*))(text)
#define zt_push_b(b) ZT_CALL(ZT_PUSH_B_VALUE, ZelmarValue* (*)(int32_t))(b)
#define zt_push_s(text) ZT_CALL(ZT_PUSH_S_VALUE, ZelmarValue* (*)(const char*))(text)
#define zt_push_queue() ZT_CALL(ZT_PUSH_QUEUE_VALUE, ZelmarValue* (*)(void))()
#define zt_argument_count() ZT_CALL(ZT_ARGUMENT_COUNT, int32_t (*)(void))()
#define zt_pop_value(out) ZT_CALL(ZT_POP_VALUE_ADDRESS, int32_t (*)(ZelmarValue**))(out)
#define zt_append(queue, element) \
  ZT_CALL(ZT_APPEND_ITEM, int32_t (*)(ZelmarValue*, ZelmarValue*))(queue, element)
#define zt_create_group(name, parent) \
  ZT_CALL(ZT_CREATE_GROUP, ZelmarObject* (*)(const char*, ZelmarObject*))(name, parent)
#define zt_create_function(name, routine, parent)                                         \
  ZT_CALL(ZT_CREATE_FUNCTION, ZelmarObject* (*)(const char*, ZelmarNativeRoutine,        \
                                                ZelmarObject*))(name, routine, parent)
#define zt_create_q_variable(name, q, parent) \
  ZT_CALL(ZT_CREATE_Q_VARIABLE, ZelmarObject* (*)(const char*, int64_t, ZelmarObject*))(name, q, parent)
#define zt_variable_memory(variable) \
  ZT_CALL(ZT_VARIABLE_MEMORY, void* (*)(ZelmarObject*))(variable)
#define zt_find(group, name) \
  ZT_CALL(ZT_FIND_OBJECT, ZelmarObject* (*)(ZelmarObject*, const char*))(group, name)
#define zt_free(object) ZT_CALL(ZT_FREE_OBJECT, int32_t (*)(ZelmarObject*))(object)

#endif /* ZELMAR_TABLE_H */
