// object.h - objects of the tree: groups, functions and variables, and aliases.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/list.h"
#include "core/name.h"

namespace zelmar {

struct Value;
struct GroupIndex;

enum class ObjectKind : uint8_t { Group = 1, Function = 2, Variable = 3 };

constexpr int kSlotCount = 36;

// A native routine takes no parameters: it reads `this` and its arguments from
// the current execution context and gives a value (as a rule a temporary) or null.
using NativeRoutine = Value* (*)();

struct GroupPayload {
  List* children;  // child objects in creation order
  // Renewed from GroupStamps whenever a child goes, is renamed or moves to
  // the front: the changes that can make a name find another child, or none.
  // Appending cannot (the first child of a name stays the first), so it
  // leaves the stamp. Unique over the whole run, so a memo that names this
  // payload and its stamp (eval/name_memo.h) is still true; a payload made
  // where a freed one was starts with a stamp no memo has.
  uint64_t stamp;
  GroupIndex* index;      // name -> first child, built once the group grows
  std::size_t extraSize;  // bytes in `extra` (CreateVirtualTable)
  // Values whose class this group is (value.h, SetValueClass). A group with
  // values can not be deleted; freed all the same (a call's local class, a
  // host's free), it is kept, detached and `orphaned`, until its last value
  // goes, so that no value is left with a freed class.
  int32_t instances;
  bool orphaned;
  // A child that a slot holds was renamed: the slot keeps it under its old
  // name, so freeing a child must search the slots for it (Detach).
  bool slotKeepsRenamed;
  // The virtual table: the child bearing each special name. The host's extra
  // bytes follow the last slot directly.
  Object* slots[kSlotCount];
  // A group made by CreateVirtualTable carries the host's extra bytes here.
  unsigned char extra[];
};

enum class FunctionKind : int32_t { Native = 0, Scripted = 1 };

// The spare local groups a function keeps. A recursion takes one at each
// level it goes down: below as many levels as there are spares, each call
// makes and frees a group of its own.
constexpr int kSpareLocals = 16;

struct FunctionPayload {
  FunctionKind functionKind;
  NativeRoutine entry;  // native
  // Native, made by a plug-in that reaches outside the process: its own
  // routine, which `entry` (the guard that the sandbox may refuse) calls.
  // Null for every other function, whose calls so pay nothing for it.
  NativeRoutine outsideEntry;
  List* body;           // scripted: the token list filled by the definition
  Object* resultClass;  // scripted: the declared result class, or null
  // The result class's generation when it was declared: the class may be
  // deleted while the function lives on (ResultClassOf).
  uint32_t resultGeneration;
  int32_t running;  // calls of the function under way (its body is in use)
  // Local groups of finished calls, emptied down to their self and super
  // aliases and kept for the next calls: making and freeing them is most of
  // the cost of a call. Freed with the function.
  int32_t spareCount;
  Object* spareLocals[kSpareLocals];
};

// Sets a scripted function's result class (or none).
void SetResultClass(FunctionPayload* function, Object* cls);
// The function's result class; null when it has none or it was deleted since.
inline Object* ResultClassOf(const FunctionPayload* function);

struct VariablePayload {
  Value* value;
};

// Objects and the values that name them. A pointer or object value, the
// memory of an instance, and a reference to any of them name an object that
// the script may delete while the value lives on. Such a value keeps, beside
// the object's address, the object's generation at the time it was named
// (Value::objectGeneration); every read of the object goes through
// NamedObject (value.h), which gives null when the generations differ, so a
// value whose object is gone behaves as a pointer with no object.
//
// For that, Object records are type-stable: freeing an object bumps its
// generation and keeps the record for the next object, never giving it back
// to the heap, so the generation stays readable for as long as any value may
// ask. Sanitizer builds poison a kept record but for its first word, so a
// stray read of a freed object is still reported.
//
// Why this and not reference counts or weak-link lists: naming an object and
// dropping a value cost nothing (no count to keep, no list to unlink), values
// that name no object are not touched at all, and a check is one load and a
// compare. A generation wraps after 2^32 frees of the same record; a value
// kept across that many would see the record's newest object.
struct Object {
  ObjectKind kind;
  // 1 + the index of a number class (integer, float, quad, double, boolean)
  // among the classes whose values the core makes directly; 0 for any other
  // object. Lets the hot paths recognise those classes with one load.
  uint8_t numberClass;
  // A group of the standing tree (main, std, pre, the class groups), made at
  // start-up and never freed: deleting one is refused, and the values of the
  // twelve builtin classes are not counted (GroupPayload::instances).
  bool standing : 1;
  bool hasAliases : 1;  // aliases stand for it somewhere (freed with it)
  // Set while FreeObject frees it: a _del run on the way may reach it and
  // try to free it again, which is refused (ObjectInUse).
  bool freeing : 1;
  uint32_t generation;  // bumped when the object is freed (see above)
  Name* name;           // counted reference into the intern table
  void* payload;        // shared with every alias of the object
  Object* parent;       // null for detached objects
  Item* childNode;      // the parent's item holding this object
  Object* link;         // the primary object of an alias, null otherwise

  bool isGroup() const { return kind == ObjectKind::Group; }
  bool isFunction() const { return kind == ObjectKind::Function; }
  bool isVariable() const { return kind == ObjectKind::Variable; }
  GroupPayload* group() const { return static_cast<GroupPayload*>(payload); }
  FunctionPayload* function() const { return static_cast<FunctionPayload*>(payload); }
  VariablePayload* variable() const { return static_cast<VariablePayload*>(payload); }
  Object* primary() { return link ? link : this; }
  const Object* primary() const { return link ? link : this; }
  std::string_view nameText() const { return name->view(); }
};

inline Object* ResultClassOf(const FunctionPayload* function) {
  Object* cls = function->resultClass;
  return cls && cls->generation == function->resultGeneration ? cls : nullptr;
}

// The standing roots made at start-up.
struct Roots {
  Object* main;      // user objects; the root context's group
  Object* std;       // the standard library
  Object* stdClass;  // the twelve class groups (detached)
  Object* pre;       // the preprocessor's symbols
};
extern Roots Root;
// Counts the changes of any group's special-method slots (a method named
// like _add defined or removed), so that a fast path which checks that a
// builtin class still holds its own methods need ask only after a change.
extern uint64_t SlotChanges;
// The last stamp given to a group (GroupPayload::stamp).
extern uint64_t GroupStamps;
inline void RenewStamp(GroupPayload* group) { group->stamp = ++GroupStamps; }

Object* CreateObject(ObjectKind kind, std::string_view name, Object* parent);
Object* CreateGroup(std::string_view name, Object* parent);
// A native function. While Core.outsideGuard is set (a plug-in that reaches
// outside the process starts), the function calls `entry` through that guard.
Object* CreateFunction(std::string_view name, NativeRoutine entry, Object* parent);
Object* CreateScriptFunction(std::string_view name, Object* resultClass, Object* parent);
Object* CreateVariable(std::string_view name, Value* value, Object* parent);
Object* CreateVariantVariable(std::string_view name, Value* initial, Object* parent);
Object* CreateVVariable(std::string_view name, Object* parent);
Object* CreateAlias(std::string_view name, Object* target, Object* parent);
// The same three with a name already interned: the object takes over the
// caller's reference (RetainName it first to keep one).
Object* CreateGroup(Name* name, Object* parent);
Object* CreateVariable(Name* name, Value* value, Object* parent);
Object* CreateAlias(Name* name, Object* target, Object* parent);
Object* CreateVariantVariable(Name* name, Value* initial, Object* parent);
Object* CreateVirtualTable(int32_t extraBytes);
// The error of a definition whose group or variable the code it ran deleted.
void RaiseDefinitionLost(std::string_view name);

// The first child of `group` named exactly `name`, or null.
Object* FindObject(Object* group, std::string_view name);
// Small groups are scanned here, in line: most lookups are in a call's local
// group or a small class. A grown group asks its index.
Object* FindIndexedObject(GroupPayload* payload, const Name* name);
inline Object* FindObjectByName(Object* group, const Name* name) {
  GroupPayload* payload = group->group();
  if (payload->index) return FindIndexedObject(payload, name);
  for (Item* item = payload->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    if (child->name == name) return child;
  }
  return nullptr;
}
void FreeObject(Object* object);
// Gives a live object a new identity, as if it were freed and made anew in
// its place: values that named it name nothing now. False, with nothing
// changed, when its generation would wrap: then it must really be freed.
inline bool RenewGeneration(Object* object) {
  if (object->generation + 2 == 0) return false;  // its free would retire the record
  ++object->generation;
  return true;
}
// Whether `object` is `group` or lies somewhere inside it (null: false).
// Frees the freed object records kept for reuse and the table of aliases
// (a shutdown, once the tree is freed).
void ForgetObjectRecords();
bool IsInside(const Object* object, const Object* group);
// Whether the variable `owner` (or null) lives somewhere inside `group`.
inline bool OwnedInside(const Object* owner, const Object* group) { return owner && IsInside(owner->parent, group); }
// True when freeing the object would free a function that is running, an
// object being freed, the standing tree or (when `classesWithValues`) a class
// that values still have: the object itself or one inside the group.
bool ObjectInUse(const Object* object, bool classesWithValues = true);
void RenameObject(Object* object, std::string_view name);
// Moves a child to the front of its parent's children, as if made first.
void MoveChildToFront(Object* child);

// The backslash path of an object inside the standing roots: "x" for x in
// main, "g\y", "math\sin"; "main" for main itself.
std::string ObjectPathText(const Object* object);

}  // namespace zelmar
