// exports_objects.cpp - naming, walking, finding, extracting and freeing objects.
#include "api/exports.h"

#include "core/descriptor.h"
#include "core/error.h"

using namespace zelmar;

static ZelmarObject* ObjectOf(Item* item) { return item ? H(static_cast<Object*>(item->data)) : nullptr; }

extern "C" {

// A null object has the empty name and no siblings; renaming it does nothing.
const char* ZelmarObjectName_(ZelmarObject* object) {
  return SetResultText(object ? O(object)->nameText() : std::string_view());
}

int32_t ZelmarRenameObject(ZelmarObject* object, const char* name) {
  if (object) RenameObject(O(object), In(name));
  return 0;
}

// A detached object has no siblings.
ZelmarObject* ZelmarNextObject(ZelmarObject* object) {
  Item* node = object ? O(object)->childNode : nullptr;
  return node ? ObjectOf(node->next) : nullptr;
}

ZelmarObject* ZelmarPreviousObject(ZelmarObject* object) {
  Item* node = object ? O(object)->childNode : nullptr;
  return node ? ObjectOf(node->prev) : nullptr;
}

ZelmarObject* ZelmarFindObject(ZelmarObject* group, const char* name) {
  return H(FindObject(O(group), In(name)));
}

const void* ZelmarExtractObject(ZelmarObject* group, const void* table) {
  if (!table) return nullptr;  // no table, nothing past it
  return ExtractObject(O(group), static_cast<const unsigned char*>(table));
}

int32_t ZelmarFreeObject(ZelmarObject* object) {
  if (object) FreeObject(O(object));
  return 0;
}

}
