// definitions.h - defining objects from the tokens after a new name; classes.
#pragma once
#include <string_view>

#include "core/object.h"
#include "core/value.h"

namespace zelmar {

// Makes the object that the tokens after the undefined `name` describe, in
// `group`: a variable, typed variable, pointer, alias, group, function or array.
// `interned`, when given, is the name's record (it saves looking the text up).
Object* Define(std::string_view name, Object* group, const Name* interned = nullptr);
// Reads a class after a Dot: a builtin class name, a path, or a computed group.
Object* ReadClass();
// The builtin class for "int", "string", "ptr", ... or null.
Object* BuiltinClassByName(std::string_view text);
// Forgets the class names' records a shutdown frees (the next use interns them again).
void ForgetBuiltinClassNames();
// A Dot after a value: the value converted to the class that follows.
Value* ConvertValue(Value* v);
// The keywords define, defined? and delete after the value so far.
Value* KeywordDefine(Value* v);
Value* KeywordDefined(Value* v);
Value* KeywordDelete(Value* v);
// Frees an object unless running code depends on it (a running function, a
// group a context works in or `from`, the group paths are read from, a
// variable holding a running method's this or a call's argument); then raises
// "The object is in use and can not be deleted: " and gives false.
bool DeleteObject(Object* o, const Object* from);
// The test of DeleteObject alone: true, with the error raised, when running
// code depends on the object (`from` may be null). A class whose values still
// live counts as in use unless `classesWithValues` is false (the host may free
// one: it waits, detached, for its values).
bool RefusesDeleting(const Object* o, const Object* from, bool classesWithValues = true);

}  // namespace zelmar
