// class_object.cpp - the object class: a value that owns an anonymous group,
// a record of named members built at run time.
#include "builtins/class_object_methods.h"
#include "builtins/class_support.h"
#include "core/error.h"
#include "core/formatting.h"
#include "core/object.h"

namespace zelmar {

namespace {

Value* Self() { return ThisOf(Classes.object); }

// The group goes with the value, unless the script has freed it already.
void FreeOwnedGroup(Value* self) {
  if (!(self->scope & ScopeReference))
    if (Object* group = NamedObject(self)) FreeObject(group);
  NameObject(self, nullptr);
}

Value* New() {
  Value* self = Self();
  if (!self) return nullptr;
  FreeOwnedGroup(self);
  NameObject(self, CreateGroup("", nullptr));
  self->scope = (self->scope & ~ScopeReference) | ScopeBuiltin | ScopeObject;
  return nullptr;
}

Value* Del() {
  Value* self = Self();
  if (self) FreeOwnedGroup(self);
  return nullptr;
}

// The outline of the group, named by the group's own (usually empty) name.
Value* Form() {
  Object* group = Self() ? TargetObject() : nullptr;
  if (!group) return nullptr;
  std::string text = DescribeObject(group, 0);
  return ErrorPending ? nullptr : PushSValue(text);
}

}  // namespace

void DescribeObject(TableBuilder& t) {
  t.Function("name", ObjectName)
      .Function("rename", ObjectRename)
      .Function("group?", ObjectIsGroup)
      .Function("function?", ObjectIsFunction, {"func?"})
      .Function("variable?", ObjectIsVariable, {"var?"})
      .Function("childCount", ObjectChildCount)
      .Function("next", ObjectNext)
      .Function("previous", ObjectPrevious, {"prev"})
      .Function("clear", ObjectClear)
      .Function("import", ObjectImport, {"imp"})
      .Function("block", ObjectBlock)
      .Function("path", ObjectPath)
      .Function("_new", New)
      // _def names the group, with the routine of rename.
      .Function("_def", ObjectRename)
      .Function("_del", Del)
      .Function("_form", Form);
}

}  // namespace zelmar
