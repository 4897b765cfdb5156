// exports_objects.cpp - naming, walking, finding, extracting and freeing objects.
#include <cstring>
#include <string>

#include "api/exports.h"
#include "api/host_checks.h"
#include "core/descriptor.h"
#include "core/error.h"

using namespace zelmar;

static ZelmarObject* ObjectOf(Item* item) { return item ? H(static_cast<Object*>(item->data)) : nullptr; }

// Reads past the aliases that follow an entry.
static void SkipAliases(const unsigned char*& p) {
  while (*p >= 33) p += std::strlen(reinterpret_cast<const char*>(p)) + 1;
}

// The name of the first function entry whose routine is 0, at any depth of the
// table, or null: ExtractObject would make a function that faults when called.
// Reads the table as ExtractObject does, without making anything.
static const char* EntryWithoutRoutine(const unsigned char*& p) {
  while (unsigned char kind = *p++) {
    auto* name = reinterpret_cast<const char*>(p);
    p += std::strlen(name) + 1;
    if (kind == EntryGroup) {
      if (const char* inner = EntryWithoutRoutine(p)) return inner;
    } else if (kind == EntryFunction) {
      NativeRoutine routine;
      std::memcpy(&routine, p, sizeof routine);
      if (!routine) return name;
      p += sizeof routine;
    } else {
      unsigned char type = *p++;  // any type past double is read as a bool
      p += type == ConstInteger || type == ConstFloat ? 4 : type <= ConstDouble ? 8 : 1;
    }
    SkipAliases(p);
  }
  return nullptr;
}

extern "C" {

// A null object has the empty name and no siblings; renaming it does nothing.
const char* ZelmarObjectName_(ZelmarObject* object) {
  StartIfStopped();
  return SetResultText(object ? O(object)->nameText() : std::string_view());
}

int32_t ZelmarRenameObject(ZelmarObject* object, const char* name) {
  StartIfStopped();
  if (object) RenameObject(O(object), In(name));
  return 0;
}

// A detached object has no siblings.
ZelmarObject* ZelmarNextObject(ZelmarObject* object) {
  StartIfStopped();
  Item* node = object ? O(object)->childNode : nullptr;
  return node ? ObjectOf(node->next) : nullptr;
}

ZelmarObject* ZelmarPreviousObject(ZelmarObject* object) {
  StartIfStopped();
  Item* node = object ? O(object)->childNode : nullptr;
  return node ? ObjectOf(node->prev) : nullptr;
}

// Nothing is found in no group, nor in a variable or function.
ZelmarObject* ZelmarFindObject(ZelmarObject* group, const char* name) {
  StartIfStopped();
  Object* g = O(group);
  return g && g->isGroup() ? H(FindObject(g, In(name))) : nullptr;
}

// A table with a function entry lacking its routine makes nothing at all.
const void* ZelmarExtractObject(ZelmarObject* group, const void* table) {
  StartIfStopped();
  if (!table || !ParentIsGroup(O(group))) return nullptr;  // no table, nothing past it
  auto* start = static_cast<const unsigned char*>(table);
  const unsigned char* scan = start;
  if (const char* name = EntryWithoutRoutine(scan)) {
    RaiseError("The host gave a function entry without a routine: \"" + std::string(name) + "\"");
    return nullptr;
  }
  return ExtractObject(O(group), start);
}

int32_t ZelmarFreeObject(ZelmarObject* object) {
  StartIfStopped();
  if (object) FreeObjectForHost(O(object));
  return 0;
}
}
