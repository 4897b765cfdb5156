// exports.h - what the export files share: handle casts and the string callback.
#pragma once
#include <string_view>

#include "api/library_life.h"
#include "core/list.h"
#include "core/object.h"
#include "core/value.h"
#include "zelmar.h"

namespace zelmar {

// The host's opaque handles are the library's own records.
inline Object* O(ZelmarObject* o) { return reinterpret_cast<Object*>(o); }
inline Value* V(ZelmarValue* v) { return reinterpret_cast<Value*>(v); }
inline Item* I(ZelmarItem* i) { return reinterpret_cast<Item*>(i); }
inline List* L(ZelmarList* l) { return reinterpret_cast<List*>(l); }
inline ZelmarObject* H(Object* o) { return reinterpret_cast<ZelmarObject*>(o); }
inline ZelmarValue* H(Value* v) { return reinterpret_cast<ZelmarValue*>(v); }
inline ZelmarItem* H(Item* i) { return reinterpret_cast<ZelmarItem*>(i); }
inline ZelmarList* H(List* l) { return reinterpret_cast<ZelmarList*>(l); }

// A text handed in by the host; a null pointer reads as the empty text.
inline std::string_view In(const char* text) { return text ? std::string_view(text) : std::string_view(); }

// A host's null where a value or object must be: readers give 0, writers do
// nothing, and exports that report failures raise this.
inline constexpr std::string_view kNoValue = "The host gave no value.";
inline constexpr std::string_view kNoFunction = "The host gave no function to call.";

// The routine ZelmarPopSValue hands each text to; null until the host sets one.
extern ZelmarStringCallback StringCallback;

// The address that ZelmarGetVirtualTable and ZelmarTable give for a group:
// its slot 5, followed by the other slots and then the host's extra bytes.
void* VirtualTableAddress(Object* group);

}  // namespace zelmar
