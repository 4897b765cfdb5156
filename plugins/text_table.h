/* text_table.h - the host table routines the text plug-in calls beyond those
   every plug-in shares (zelmar_table.h): classes, reading values, items. */
#ifndef TEXT_TABLE_H
#define TEXT_TABLE_H

#include "zelmar_table.h"

/* Fixed indexes into the host function table. */
enum {
  ZT_INTEGER_CLASS = 3,
  ZT_FLOAT_CLASS = 4,
  ZT_QUAD_CLASS = 5,
  ZT_DOUBLE_CLASS = 6,
  ZT_BOOL_CLASS = 7,
  ZT_ERROR = 14,
  ZT_STRING_CLASS = 8,
  ZT_VALUE_CLASS = 25,
  ZT_VALUE_MEMORY = 26,
  ZT_VALUE_Q = 29,
  ZT_VALUE_D = 30,
  ZT_VALUE_SCOPE = 34,
  ZT_SET_VALUE = 37,
  ZT_OPERATE_VALUE = 38,
  ZT_PUSH_I_VALUE = 50,
  ZT_ITEM_COUNT = 69,
  ZT_FIRST_ITEM = 70,
  ZT_NEXT_ITEM = 72,
  ZT_ITEM_VALUE = 74,
  ZT_OBJECT_NAME = 113
};

/* The operator index of "<<", which gives a value's text as output prints it. */
#define ZT_CONCATENATE 19

#define zt_error() ZT_CALL(ZT_ERROR, int32_t (*)(void))()
#define zt_class(index) ZT_CALL(index, ZelmarObject* (*)(void))()
#define zt_value_class(value) ZT_CALL(ZT_VALUE_CLASS, ZelmarObject* (*)(ZelmarValue*))(value)
#define zt_value_memory(value) ZT_CALL(ZT_VALUE_MEMORY, void* (*)(ZelmarValue*))(value)
#define zt_value_q(value) ZT_CALL(ZT_VALUE_Q, int64_t (*)(ZelmarValue*))(value)
#define zt_value_d(value) ZT_CALL(ZT_VALUE_D, double (*)(ZelmarValue*))(value)
#define zt_value_scope(value) ZT_CALL(ZT_VALUE_SCOPE, int32_t (*)(ZelmarValue*))(value)
#define zt_set_value(target, source) \
  ZT_CALL(ZT_SET_VALUE, int32_t (*)(ZelmarValue*, ZelmarValue*))(target, source)
#define zt_operate(op, left, right) \
  ZT_CALL(ZT_OPERATE_VALUE, ZelmarValue* (*)(int32_t, ZelmarValue*, ZelmarValue*))(op, left, right)
#define zt_push_i(i) ZT_CALL(ZT_PUSH_I_VALUE, ZelmarValue* (*)(int32_t))(i)
#define zt_item_count(queue) ZT_CALL(ZT_ITEM_COUNT, int32_t (*)(ZelmarValue*))(queue)
#define zt_first_item(queue) ZT_CALL(ZT_FIRST_ITEM, ZelmarItem* (*)(ZelmarValue*))(queue)
#define zt_next_item(item) ZT_CALL(ZT_NEXT_ITEM, ZelmarItem* (*)(ZelmarItem*))(item)
#define zt_item_value(item) ZT_CALL(ZT_ITEM_VALUE, ZelmarValue* (*)(ZelmarItem*))(item)
#define zt_object_name(object) ZT_CALL(ZT_OBJECT_NAME, const char* (*)(ZelmarObject*))(object)

#endif /* TEXT_TABLE_H */
