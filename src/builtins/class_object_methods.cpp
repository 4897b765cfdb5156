// class_object_methods.cpp - the methods pointer and object values share.
#include "builtins/class_object_methods.h"

#include <cstdint>
#include <string>

#include "builtins/class_support.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "eval/definitions.h"

namespace zelmar {

namespace {

// The group held by the running method's value, or null after raising `message`.
Object* TargetGroup(std::string_view message) {
  Object* object = TargetObject();
  if (object && !object->isGroup()) {
    RaiseError(message);
    return nullptr;
  }
  return object;
}

Value* KindIs(ObjectKind kind) {
  Object* object = TargetObject();
  return object ? PushBValue(object->kind == kind) : nullptr;
}

Object* Sibling(Object* object, bool following) {
  if (!object->parent || !object->childNode) return nullptr;
  Item* item = following ? object->childNode->next : object->childNode->prev;
  return item ? static_cast<Object*>(item->data) : nullptr;
}

}  // namespace

Object* TargetObject() {
  Value* self = ThisOf(Classes.pointer, Classes.object);
  if (!self) return nullptr;
  // A value whose object was freed is a null pointer.
  Object* object = NamedObject(self);
  if (!object) {
    RaiseError("A null pointer can not use \"" + std::string(RunningFunction->nameText()) + "()\"!");
    return nullptr;
  }
  return object;
}

Value* ObjectName() {
  Object* object = TargetObject();
  return object ? PushSValue(object->nameText()) : nullptr;
}

// The name is converted before the object is read again: a scripted _fSet
// may delete it meanwhile, and the pointer then names nothing.
Value* ObjectRename() {
  Value* source = TargetObject() ? PopArgument() : nullptr;
  if (!source) return nullptr;
  std::string name = ValueS(source);
  if (ErrorPending) return nullptr;
  if (Object* object = TargetObject()) RenameObject(object, name);
  return nullptr;
}

Value* ObjectIsGroup() { return KindIs(ObjectKind::Group); }
Value* ObjectIsFunction() { return KindIs(ObjectKind::Function); }
Value* ObjectIsVariable() { return KindIs(ObjectKind::Variable); }

Value* ObjectChildCount() {
  Object* group = TargetGroup("Only object groups can use \"childCount()\"!");
  return group ? PushIValue(group->group()->children->count) : nullptr;
}

Value* ObjectNext() {
  Object* object = TargetObject();
  return object ? PushPValue(Sibling(object, true)) : nullptr;
}

Value* ObjectPrevious() {
  Object* object = TargetObject();
  return object ? PushPValue(Sibling(object, false)) : nullptr;
}

// Aliases of the children of each argument group, made in this group. The
// child count is taken first: a group may import itself.
Value* ObjectImport() {
  if (!TargetGroup("Only groups can import objects.")) return nullptr;
  while (Value* argument = PopArgument()) {
    Object* source = ValueP(argument);
    if (ErrorPending) return nullptr;
    // The conversion may have run a script that deleted the group.
    Object* group = TargetGroup("Only groups can import objects.");
    if (!group) return nullptr;
    if (!source || !source->isGroup()) {
      RaiseError("Only groups can be imported.");
      return nullptr;
    }
    List* children = source->group()->children;
    Item* item = children->first;
    for (int32_t n = children->count; n > 0 && item; --n, item = item->next) {
      auto* child = static_cast<Object*>(item->data);
      CreateAlias(child->nameText(), child, group);
    }
  }
  return nullptr;
}

// Frees the group's children. Running code may depend on one (a running
// function, a group a context works in, a method's this): then nothing is
// freed and the error delete gives is raised. A child's _del may free the
// group itself: the pointer is read anew after each child.
Value* ObjectClear() {
  Object* group = TargetGroup("Only object groups can use \"clear()\"!");
  if (!group) return nullptr;
  for (Item* item = group->group()->children->first; item; item = item->next)
    if (RefusesDeleting(static_cast<Object*>(item->data), group)) return nullptr;
  while (group) {
    Item* item = group->group()->children->first;
    if (!item || !DeleteObject(static_cast<Object*>(item->data), group)) break;
    group = NamedObject(Current->thisValue);
    if (group && !group->isGroup()) group = nullptr;
  }
  return nullptr;
}

// A scripted function's body as a borrowed block; a native function's routine
// address as a quad (a plug-in's own routine, not the sandbox's guard).
Value* ObjectBlock() {
  Object* object = TargetObject();
  if (!object) return nullptr;
  if (!object->isFunction()) {
    RaiseError("Only functions contains a block.");
    return nullptr;
  }
  FunctionPayload* function = object->function();
  if (function->functionKind == FunctionKind::Native) {
    NativeRoutine routine = function->outsideEntry ? function->outsideEntry : function->entry;
    return PushQValue(static_cast<int64_t>(reinterpret_cast<intptr_t>(routine)));
  }
  // A body not yet filled reads as the empty block.
  if (!function->body) return PushClassValue(Classes.block, nullptr);
  return PushBlockValue(function->body, ScopeReference);
}

Value* ObjectPath() {
  Object* object = TargetObject();
  return object ? PushSValue(ObjectPathText(object)) : nullptr;
}

}  // namespace zelmar
