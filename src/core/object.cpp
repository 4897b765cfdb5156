// object.cpp - creating, finding, renaming and freeing objects.
#include "core/object.h"

#include <cstddef>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "core/context.h"
#include "core/fast_paths.h"
#include "core/library_state.h"
#include "core/name_table.h"
#include "core/special.h"
#include "core/token.h"
#include "core/value.h"
#include "platform/heap.h"
#include "platform/poison.h"

namespace zelmar {

Roots Root;
uint64_t SlotChanges = 0;
uint64_t GroupStamps = 0;

// A group's name index. Small groups are scanned; from kIndexThreshold children
// on, each name maps to its first child and the number of children bearing it,
// so FindObject stays constant-time and removal rescans only when a duplicate
// of the removed first child remains.
struct GroupIndex {
  NameTable entries;
  explicit GroupIndex(std::size_t expected) : entries(expected) {}
};

namespace {

constexpr int32_t kIndexThreshold = 16;

// Freed object records, kept for the next objects (see object.h), linked
// through their payload field. Sanitizer builds poison a kept record, so
// they keep the list aside, where no read of a record is needed.
#ifdef ZELMAR_ASAN
std::vector<Object*>& SpareRecords() { return Core.spareRecords; }
Object* TakeSpareRecord() {
  std::vector<Object*>& spare = SpareRecords();
  if (spare.empty()) return nullptr;
  Object* object = spare.back();
  spare.pop_back();
  return object;
}
void KeepSpareRecord(Object* object) { SpareRecords().push_back(object); }
// Retired records stay reachable, so that the leak checker does not report them.
void RetireRecord(Object* object) { Core.retiredRecords.push_back(object); }
#else
Object*& spareRecords = Core.spareRecordList;
Object* TakeSpareRecord() {
  Object* object = spareRecords;
  if (object) spareRecords = static_cast<Object*>(object->payload);
  return object;
}
void KeepSpareRecord(Object* object) {
  object->payload = spareRecords;
  spareRecords = object;
}
void RetireRecord(Object*) {}
#endif

// Gives every kept record back to the heap: a shutdown, once the tree is freed.
void FreeSpareRecords() {
#ifdef ZELMAR_ASAN
  for (std::vector<Object*>* kept : {&Core.spareRecords, &Core.retiredRecords}) {
    for (Object* object : *kept) {
      UnpoisonBytes(reinterpret_cast<char*>(object), sizeof(Object));
      FreeRecord(object);
    }
    std::vector<Object*>().swap(*kept);
  }
#else
  while (Object* object = TakeSpareRecord()) {
    UnpoisonBytes(reinterpret_cast<char*>(object), sizeof(Object));
    FreeRecord(object);
  }
#endif
}

// The aliases of each object that has any. An alias shares its primary's
// payload, so freeing the primary frees its aliases too; a name that stood
// for it then names nothing.
std::unordered_multimap<const Object*, Object*>& Aliases() {
  if (!Core.aliases) Core.aliases = new std::unordered_multimap<const Object*, Object*>;
  return *Core.aliases;
}

void ForgetAlias(Object* alias) {
  if (!alias->link->hasAliases) return;
  auto [first, last] = Aliases().equal_range(alias->link);
  for (auto it = first; it != last; ++it) {
    if (it->second == alias) {
      Aliases().erase(it);
      return;
    }
  }
}

void FreeAliasesOf(Object* primary) {
  primary->hasAliases = false;
  auto [first, last] = Aliases().equal_range(primary);
  std::vector<Object*> aliases;
  for (auto it = first; it != last; ++it) aliases.push_back(it->second);
  Aliases().erase(primary);
  for (Object* alias : aliases) FreeObject(alias);
}

// Everything of a kept record but its first word (kind and generation).
constexpr std::size_t kKeptBytes = 8;
static_assert(offsetof(Object, generation) + sizeof(uint32_t) <= kKeptBytes);

Object* NewObjectRecord() {
  Object* object = TakeSpareRecord();
  if (!object) return NewRecord<Object>();
  UnpoisonBytes(reinterpret_cast<char*>(object) + kKeptBytes, sizeof(Object) - kKeptBytes);
  uint32_t generation = object->generation;
  std::memset(static_cast<void*>(object), 0, sizeof(Object));
  object->generation = generation;
  return object;
}

void FreeObjectRecord(Object* object) {
  object->kind = ObjectKind{};
  // A record whose generation would wrap is retired, not reused: a value that
  // named it 2^32 frees ago would otherwise take the newcomer for its object.
  if (++object->generation != UINT32_MAX)
    KeepSpareRecord(object);
  else
    RetireRecord(object);
  PoisonBytes(reinterpret_cast<char*>(object) + kKeptBytes, sizeof(Object) - kKeptBytes);
}

void IndexAdd(GroupIndex* index, Object* child) {
  NameTable::Slot& entry = index->entries.Insert(child->name);
  if (!entry.first) entry.first = child;
  entry.count++;
}

void BuildIndex(GroupPayload* group) {
  group->index = new GroupIndex(static_cast<std::size_t>(group->children->count));
  for (Item* item = group->children->first; item; item = item->next)
    IndexAdd(group->index, static_cast<Object*>(item->data));
}

// Forgets `child` before it leaves the children list.
void IndexRemove(GroupIndex* index, Object* child) {
  NameTable::Slot* entry = index->entries.Find(child->name);
  if (!entry) return;
  if (--entry->count == 0) {
    index->entries.Erase(entry);
    return;
  }
  if (entry->first != child) return;
  for (Item* item = child->childNode->next; item; item = item->next) {
    auto* next = static_cast<Object*>(item->data);
    if (next->name == child->name) {
      entry->first = next;
      return;
    }
  }
}

void Register(Object* object, Object* parent) {
  // A child made through an alias belongs to the group the alias stands for:
  // the alias may go while the group and its children stay.
  parent = parent->primary();
  GroupPayload* group = parent->group();
  object->childNode = AppendItem(group->children, object);
  object->parent = parent;
  if (group->index)
    IndexAdd(group->index, object);
  else if (kFastPaths && group->children->count >= kIndexThreshold)
    BuildIndex(group);
  int slot = SpecialIndexOf(object->name);
  if (slot >= 0) {
    group->slots[slot] = object;
    ++SlotChanges;
  }
}

// Empties the slots that still hold a renamed child being freed.
[[gnu::noinline]] void ForgetSlotsOf(GroupPayload* group, const Object* object) {
  for (Object*& kept : group->slots)
    if (kept == object) {
      kept = nullptr;
      ++SlotChanges;
    }
}

[[gnu::always_inline]] inline void Detach(Object* object) {
  Object* parent = object->parent;
  if (!parent) return;
  GroupPayload* group = parent->group();
  int slot = SpecialIndexOf(object->name);
  if (slot >= 0) {
    group->slots[slot] = nullptr;
    ++SlotChanges;
  }
  // A slot keeps the child it was given when the child is renamed: such a
  // slot must not name the freed child either.
  if (group->slotKeepsRenamed) ForgetSlotsOf(group, object);
  if (group->index) IndexRemove(group->index, object);
  RemoveItem(group->children, object->childNode, nullptr);
  RenewStamp(group);
  object->parent = nullptr;
  object->childNode = nullptr;
}

// Groups are made and dropped with every call and instance: their payloads
// must come from the pools, not from malloc.
static_assert(sizeof(GroupPayload) <= heap_pool::kPooledMax, "a group's payload fits a pool");

GroupPayload* NewGroupPayload(std::size_t extraBytes) {
  auto* group = static_cast<GroupPayload*>(HeapAlloc(sizeof(GroupPayload) + extraBytes));
  group->children = NewList(sizeof(Object));
  group->extraSize = extraBytes;
  RenewStamp(group);
  return group;
}

void FreeGroupPayload(Object* object) {
  GroupPayload* group = object->group();
  // The index is dropped first so that freeing a large group is linear.
  delete group->index;
  group->index = nullptr;
  while (Item* item = group->children->first) FreeObject(static_cast<Object*>(item->data));
  FreeList(group->children, nullptr);
  HeapFree(group, sizeof(GroupPayload) + group->extraSize);
}

}  // namespace

Object* CreateObject(ObjectKind kind, std::string_view name, Object* parent) {
  Object* object = NewObjectRecord();
  object->kind = kind;
  object->name = InternName(name);
  if (parent) Register(object, parent);
  return object;
}

Object* CreateGroup(std::string_view name, Object* parent) { return CreateGroup(InternName(name), parent); }

Object* CreateGroup(Name* name, Object* parent) {
  // The payload exists before registration so that a group named like a special
  // method is complete when it enters its parent's slot.
  Object* group = NewObjectRecord();
  group->kind = ObjectKind::Group;
  group->name = name;
  group->payload = NewGroupPayload(0);
  if (parent) Register(group, parent);
  return group;
}

Object* CreateVirtualTable(int32_t extraBytes) {
  Object* group = NewObjectRecord();
  group->kind = ObjectKind::Group;
  group->name = InternName("value");
  group->payload = NewGroupPayload(extraBytes > 0 ? static_cast<std::size_t>(extraBytes) : 0);
  return group;
}

static Object* NewFunction(std::string_view name, Object* parent, FunctionPayload* payload) {
  Object* function = NewObjectRecord();
  function->kind = ObjectKind::Function;
  function->name = InternName(name);
  function->payload = payload;
  if (parent) Register(function, parent);
  return function;
}

Object* CreateFunction(std::string_view name, NativeRoutine entry, Object* parent) {
  auto* payload = NewRecord<FunctionPayload>();
  payload->functionKind = FunctionKind::Native;
  payload->entry = entry;
  if (Core.outsideGuard && entry) {
    payload->outsideEntry = entry;
    payload->entry = Core.outsideGuard;
  }
  return NewFunction(name, parent, payload);
}

void SetResultClass(FunctionPayload* function, Object* cls) {
  function->resultClass = cls;
  function->resultGeneration = cls ? cls->generation : 0;
}

Object* CreateScriptFunction(std::string_view name, Object* resultClass, Object* parent) {
  auto* payload = NewRecord<FunctionPayload>();
  payload->functionKind = FunctionKind::Scripted;
  SetResultClass(payload, resultClass);
  return NewFunction(name, parent, payload);
}

Object* CreateVariable(std::string_view name, Value* value, Object* parent) {
  return CreateVariable(InternName(name), value, parent);
}

Object* CreateVariable(Name* name, Value* value, Object* parent) {
  Object* variable = NewObjectRecord();
  variable->kind = ObjectKind::Variable;
  variable->name = name;
  auto* payload = NewRecord<VariablePayload>();
  payload->value = value;
  variable->payload = payload;
  if (value && !(value->scope & ScopeReference)) value->owner = variable;
  if (parent) Register(variable, parent);
  return variable;
}

Object* CreateVariantVariable(std::string_view name, Value* initial, Object* parent) {
  return CreateVariantVariable(InternName(name), initial, parent);
}

void RaiseDefinitionLost(std::string_view name) {
  RaiseError("The object of a definition was deleted while it was made: \"" + std::string(name) + "\"");
}

Object* CreateVariantVariable(Name* name, Value* initial, Object* parent) {
  // Copying the initial value may run its class's _new and _set, which may
  // delete the group the variable was to go in: its generation tells.
  uint32_t generation = parent ? parent->generation : 0;
  Value* value = CreateClassValue(Classes.variant, initial);
  if (parent && parent->generation != generation) {
    FreeValue(value);
    RaiseDefinitionLost(name->view());
    ReleaseName(name);
    return nullptr;
  }
  Object* variable = CreateVariable(name, value, parent);
  value->owner = variable;
  return variable;
}

Object* CreateVVariable(std::string_view name, Object* parent) {
  Value* value = NewValueRecord(Classes.variant);
  value->scope = ScopeReference;
  return CreateVariable(name, value, parent);
}

Object* CreateAlias(std::string_view name, Object* target, Object* parent) {
  return CreateAlias(InternName(name), target, parent);
}

Object* CreateAlias(Name* name, Object* target, Object* parent) {
  Object* primary = target->primary();
  Object* alias = NewObjectRecord();
  alias->kind = primary->kind;
  alias->name = name;
  alias->payload = primary->payload;
  alias->link = primary;
  if (parent) Register(alias, parent);
  // An alias that can not outlive its primary needs no record: the primary
  // is never freed, or the alias lies inside it (a call's self alias).
  if (!primary->standing && !IsInside(alias->parent, primary)) {
    Aliases().emplace(primary, alias);
    primary->hasAliases = true;
  }
  return alias;
}

Object* FindIndexedObject(GroupPayload* payload, const Name* name) {
  NameTable::Slot* entry = payload->index->entries.Find(name);
  return entry ? entry->first : nullptr;
}

Object* FindObject(Object* group, std::string_view name) {
  // A text that was never interned names no object.
  const Name* interned = LookupName(name);
  return interned ? FindObjectByName(group, interned) : nullptr;
}

static void FreePayload(Object* object) {
  switch (object->kind) {
    case ObjectKind::Group: FreeGroupPayload(object); break;
    case ObjectKind::Function: {
      FunctionPayload* function = object->function();
      if (function->functionKind == FunctionKind::Scripted && function->body) FreeTokenList(function->body);
      for (int i = 0; i < function->spareCount; ++i) FreeObject(function->spareLocals[i]);
      FreeRecord(function);
      break;
    }
    case ObjectKind::Variable: {
      VariablePayload* variable = object->variable();
      // Detached from the variable first, so that a _del that looks the
      // variable up finds no half-freed value.
      Value* value = variable->value;
      variable->value = nullptr;
      FreeValue(value);
      FreeRecord(variable);
      break;
    }
  }
}

// Frees the variables anywhere inside a group, and the values they hold,
// leaving its functions and groups. A _del run on the way may free siblings:
// each one is checked by its generation before it is freed.
static void FreeVariablesInside(Object* group) {
  std::vector<std::pair<Object*, uint32_t>> found;
  for (Item* item = group->group()->children->first; item; item = item->next) {
    auto* child = static_cast<Object*>(item->data);
    if (!child->link && !child->isFunction()) found.emplace_back(child, child->generation);
  }
  for (auto [child, generation] : found) {
    if (child->generation != generation) continue;
    if (child->isVariable())
      FreeObject(child);
    else
      FreeVariablesInside(child);
  }
}

void FreeObject(Object* object) {
  if (!object->link && object->isGroup() && object->group()->instances > 0) {
    // A class whose values live on waits for the last of them; those it
    // holds itself go first, or it would wait for ever.
    FreeVariablesInside(object);
    if (object->group()->instances > 0) {
      Detach(object);
      object->group()->orphaned = true;
      return;
    }
  }
  if (object->freeing) return;  // freed further up the stack already
  object->freeing = true;
  if (object->link)
    ForgetAlias(object);
  else if (object->hasAliases)
    FreeAliasesOf(object);
  if (!object->link) FreePayload(object);
  Detach(object);
  ReleaseName(object->name);
  FreeObjectRecord(object);
}

void ForgetObjectRecords() {
  FreeSpareRecords();
  delete Core.aliases;
  Core.aliases = nullptr;
}

bool IsInside(const Object* object, const Object* group) {
  for (const Object* o = object; o; o = o->parent)
    if (o == group) return true;
  return false;
}

bool ObjectInUse(const Object* object, bool classesWithValues) {
  if (object->freeing) return true;   // its free is under way
  if (object->link) return false;     // freeing an alias frees no payload
  if (object->standing) return true;  // the standing tree lives for the process
  // A body runs as a call, or as a block that borrows it (block call).
  if (object->isFunction())
    return object->function()->running > 0 || (object->function()->body && IsRunningList(object->function()->body));
  if (!object->isGroup()) return false;
  // The class of values that still live.
  if (classesWithValues && object->group()->instances > 0) return true;
  for (Item* item = object->group()->children->first; item; item = item->next)
    if (ObjectInUse(static_cast<Object*>(item->data), classesWithValues)) return true;
  return false;
}

void RenameObject(Object* object, std::string_view name) {
  // Slots stay as they are; only the index follows the new name.
  Object* parent = object->parent;
  if (parent) {
    for (Object* kept : parent->group()->slots)
      if (kept == object) parent->group()->slotKeepsRenamed = true;
    RenewStamp(parent->group());
  }
  GroupIndex* index = parent ? parent->group()->index : nullptr;
  if (index) IndexRemove(index, object);
  Name* renamed = InternName(name);
  ReleaseName(object->name);
  object->name = renamed;
  if (index) {
    // The first child of that name is the earliest in children order.
    NameTable::Slot& entry = index->entries.Insert(renamed);
    if (!entry.first) {
      entry.first = object;
      entry.count = 1;
    } else {
      entry.count++;
      for (Item* item = parent->group()->children->first; item; item = item->next) {
        auto* child = static_cast<Object*>(item->data);
        if (child->name == renamed) {
          entry.first = child;
          break;
        }
      }
    }
  }
}

void MoveChildToFront(Object* child) {
  Object* parent = child->parent;
  if (!parent) return;
  GroupPayload* group = parent->group();
  List* children = group->children;
  Item* node = child->childNode;
  if (children->first == node) return;
  ForgetCursor(children);
  RenewStamp(group);
  node->prev->next = node->next;
  if (node->next)
    node->next->prev = node->prev;
  else
    children->last = node->prev;
  node->prev = nullptr;
  node->next = children->first;
  children->first->prev = node;
  children->first = node;
  // The child may now be the first of its name: the index is made anew.
  if (group->index) {
    delete group->index;
    BuildIndex(group);
  }
}

std::string ObjectPathText(const Object* object) {
  if (object == Root.main) return "main";
  std::vector<const Object*> chain{object};
  for (const Object* p = object->parent; p && p != Root.main && p != Root.std && p != Root.stdClass; p = p->parent)
    chain.push_back(p);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (it != chain.rbegin()) path += '\\';
    path += (*it)->nameText();
  }
  return path;
}

}  // namespace zelmar
