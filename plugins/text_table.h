/* text_table.h - the host table routines the text plug-in calls beyond those
   every plug-in shares (zelmar_table.h): classes, reading values, items. */
#ifndef TEXT_TABLE_H
#define TEXT_TABLE_H

#include "zelmar_table.h"

/* Fixed indexes into the host function table. */
enum {
  ZT_BOOL_CLASS = 7,
  ZT_ERROR = 14,
  ZT_VALUE_MEMORY = 26,
  ZT_VALUE_SCOPE = 34,
  ZT_SET_VALUE = 37,
  ZT_OPERATE_VALUE = 38,
  ZT_ITEM_COUNT = 69,
  ZT_OBJECT_NAME = 113
};

/* The operator index of "<<", which gives a value's text as output prints it. */
#define ZT_CONCATENATE 19

#define zt_error() ZT_CALL(ZT_ERROR, int32_t (*)(void))()
#define zt_class(index) ZT_CALL(index, ZelmarObject* (*)(void))()
#define zt_value_memory(value) ZT_CALL(ZT_VALUE_MEMORY, void* (*)(ZelmarValue*))(value)
#define zt_value_scope(value) ZT_CALL(ZT_VALUE_SCOPE, int32_t (*)(ZelmarValue*))(value)
#define zt_set_value(target, source) ZT_CALL(ZT_SET_VALUE, int32_t (*)(ZelmarValue*, ZelmarValue*))(target, source)
#define zt_operate(op, left, right) \
  ZT_CALL(ZT_OPERATE_VALUE, ZelmarValue* (*)(int32_t, ZelmarValue*, ZelmarValue*))(op, left, right)
#define zt_item_count(queue) ZT_CALL(ZT_ITEM_COUNT, int32_t (*)(ZelmarValue*))(queue)
#define zt_object_name(object) ZT_CALL(ZT_OBJECT_NAME, const char* (*)(ZelmarObject*))(object)

#endif /* TEXT_TABLE_H */
