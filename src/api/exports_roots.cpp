// exports_roots.cpp - the standing roots and the builtin class groups.
#include "api/exports.h"

using namespace zelmar;

extern "C" {

// The root's own record is handed out, not a copy, so changes made through the handle reach the
// library itself.
ZelmarObject* ZelmarMainObject(void) { return H(Root.main); }
ZelmarObject* ZelmarPreprozessorObject(void) { return H(Root.pre); }
ZelmarObject* ZelmarStandardLibrary(void) { return H(Root.std); }

// These are the same records a value's cls points to, so a host can test a value's class by
// comparing the handle from ZelmarValueClass with one of these.
ZelmarObject* ZelmarIntegerClass(void) { return H(Classes.integer); }
ZelmarObject* ZelmarFloatClass(void) { return H(Classes.floating); }
ZelmarObject* ZelmarQuadClass(void) { return H(Classes.quad); }
ZelmarObject* ZelmarDoubleClass(void) { return H(Classes.doubleClass); }
ZelmarObject* ZelmarBoolClass(void) { return H(Classes.boolean); }
ZelmarObject* ZelmarStringClass(void) { return H(Classes.string); }
ZelmarObject* ZelmarPointerClass(void) { return H(Classes.pointer); }
ZelmarObject* ZelmarObjectClass(void) { return H(Classes.object); }

}
