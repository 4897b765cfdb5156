// exports_objects.cpp - exports over objects of the tree.
#include "zelmar.h"

#include "core/error.h"
#include "core/object.h"

using namespace zelmar;

static Object* O(ZelmarObject* o) { return reinterpret_cast<Object*>(o); }
static ZelmarObject* H(Object* o) { return reinterpret_cast<ZelmarObject*>(o); }

extern "C" {

ZelmarObject* ZelmarMainObject(void) { return H(Root.main); }
ZelmarObject* ZelmarStandardLibrary(void) { return H(Root.std); }

ZelmarObject* ZelmarFindObject(ZelmarObject* group, const char* name) {
  return H(FindObject(O(group), name ? name : ""));
}

const char* ZelmarObjectName_(ZelmarObject* object) { return SetResultText(O(object)->nameText()); }

}
