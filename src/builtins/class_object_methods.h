// class_object_methods.h - the methods pointer and object values share: they
// inspect and edit the object held in the value's data.
#pragma once
#include "core/value.h"

namespace zelmar {

Value* ObjectName();
Value* ObjectRename();
Value* ObjectIsGroup();
Value* ObjectIsFunction();
Value* ObjectIsVariable();
Value* ObjectChildCount();
Value* ObjectNext();
Value* ObjectPrevious();
Value* ObjectImport();
Value* ObjectClear();
Value* ObjectBlock();
Value* ObjectPath();

// The object of the running pointer or object method's `this`. A value
// without one raises "A null pointer can not use" with the method's name and
// gives null.
Object* TargetObject();

}  // namespace zelmar
