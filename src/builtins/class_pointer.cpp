// class_pointer.cpp - the pointer class: a value that refers to an object of
// the tree without owning it.
#include <string>

#include "builtins/class_object_methods.h"
#include "builtins/class_support.h"
#include "core/conversions.h"
#include "core/error.h"
#include "core/object.h"
#include "core/special.h"

namespace zelmar {

namespace {

// Def, Set and Eq pop their argument only once this has given a value, so a null here leaves the
// argument queue as it was.
Value* Self() { return ThisOf(Classes.pointer); }

bool HoldsObject(const Value* v) { return v->cls == Classes.pointer || v->cls == Classes.object; }

Value* New() {
  Value* self = Self();
  // Assigns the whole scope word, so flags that were set before are dropped.
  if (self) self->scope = ScopeBuiltin | ScopeObject;
  return nullptr;
}

// Unlike Set, this sends a source of whatever class through ValueP. If that conversion raises an
// error, the pointer keeps the object it named before.
Value* Def() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  Object* object = ValueP(source);
  if (!ErrorPending) NameObject(self, object);
  return nullptr;
}

Value* IsTrue() {
  Value* self = Self();
  return self ? PushBValue(NamedObject(self) != nullptr) : nullptr;
}

Value* Set() {
  Value* self = Self();
  Value* source = self ? PopArgument() : nullptr;
  if (!source) return nullptr;
  if (HoldsObject(source))
    NameObject(self, NamedObject(source));
  else if (source->cls == Classes.integer) {
    // Only 0 means anything: the null pointer.
    if (FirstWord(source) == 0) NameObject(self, nullptr);
  } else {
    return HandOverInPlace(SlotFSet, source);
  }
  // An integer other than 0, say 5, ends here too: the pointer stays as it was and the source is
  // still the result.
  return source;
}

Value* Eq() {
  Value* self = Self();
  Value* other = self ? PopArgument() : nullptr;
  if (!other) return nullptr;
  // Identity is compared, not content: two null pointers are equal, two objects that look alike
  // are not.
  if (HoldsObject(other)) return PushBValue(NamedObject(self) == NamedObject(other));
  return HandOverEq(other);
}

// Steps to the following or preceding sibling; null past the end.
Value* Step(bool following) {
  // Self comes first so that only pointers step, although TargetObject accepts object values as
  // well.
  Object* object = Self() ? TargetObject() : nullptr;
  // Without a parent or a node in its list there are no siblings to walk, and the pointer stays
  // where it is.
  if (!object || !object->parent || !object->childNode) return nullptr;
  Item* item = following ? object->childNode->next : object->childNode->prev;
  NameObject(This(), item ? static_cast<Object*>(item->data) : nullptr);
  return nullptr;
}

Value* Inc() { return Step(true); }
Value* Dec() { return Step(false); }

Value* Form() {
  Value* self = Self();
  if (!self) return nullptr;
  Object* object = NamedObject(self);
  return PushSValue(object ? "@" + ObjectPathText(object) : std::string("<NULL>"));
}

// Walks down from the object: integers pick children by position, strings by
// name; a step that finds nothing gives the integer 0.
Value* Args() {
  // Each argument moves one level down: with an integer and then a string, the first pass picks a
  // child by position and the second looks up the name inside that child.
  Object* object = TargetObject();
  if (!object) return nullptr;
  if (!object->isGroup()) {
    RaiseError("Only object groups can use \"_args()\"!");
    return nullptr;
  }
  while (Value* step = PopArgument()) {
    // Arguments of other classes are skipped and do not end the walk.
    if (step->cls != Classes.integer && step->cls != Classes.string) continue;
    Object* next = nullptr;
    // Tested again on each pass because a step may have landed on an object that is no group;
    // `next` then stays null and the result is 0.
    if (object->isGroup()) {
      if (step->cls == Classes.integer) {
        Item* item = ItemAt(object->group()->children, FirstWord(step));
        next = item ? static_cast<Object*>(item->data) : nullptr;
      } else {
        next = FindObject(object, StringText(step));
      }
    }
    // Returns at once, so the arguments after a failed step are not popped.
    if (!next) return PushIValue(0);
    object = next;
  }
  // Without a usable step this is the starting object itself.
  return PushPValue(object);
}

}  // namespace

void DescribePointer(TableBuilder& t) {
  t.Function("name", ObjectName)
      .Function("rename", ObjectRename)
      .Function("group?", ObjectIsGroup)
      .Function("function?", ObjectIsFunction, {"func?"})
      .Function("variable?", ObjectIsVariable, {"var?"})
      .Function("childCount", ObjectChildCount)
      .Function("next", ObjectNext)
      .Function("previous", ObjectPrevious, {"prev"})
      .Function("import", ObjectImport, {"imp"})
      .Function("clear", ObjectClear)
      .Function("block", ObjectBlock)
      .Function("path", ObjectPath)
      .Function("_new", New)
      .Function("_def", Def)
      .Function("_true?", IsTrue)
      .Function("_set", Set)
      .Function("_eq", Eq)
      .Function("_inc", Inc)
      .Function("_dec", Dec)
      .Function("_form", Form)
      .Function("_args", Args, {"get"});
}

}  // namespace zelmar
