// formatting.h - the display text of values and the outline of objects.
#pragma once
#include <string>

namespace zelmar {

struct Object;
struct Value;

// The text of a value: its class's _form converted with ValueS, else the
// outline of the object it holds, else the short class name and "()". An
// error in _form gives "" with the error pending.
std::string FormValue(Value* v);

// An object as an indented outline (two blanks a level): groups with their
// children, aliases with " -> " and their target, variables with their class
// and value, functions with "()".
std::string DescribeObject(const Object* object, int level);

}  // namespace zelmar
