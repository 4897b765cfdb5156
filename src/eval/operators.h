// operators.h - applying an operator to two values through their classes.
#pragma once
#include <cstdint>

namespace zelmar {

struct Value;

// Applies operator `op` (an OperatorTable index) to a left and a right value,
// either of which may be null. Gives the result, or null with an error pending.
Value* OperateValue(int op, Value* left, Value* right);
// The result of +, - or * on two integers, wrapped as the integer class's
// own methods wrap it; false when op is another or its method was replaced.
bool CombineIntegers(int op, int32_t a, int32_t b, int32_t* result);
// Applies an assigning operator (=, +=, -=, *=) to an integer value with an
// integer, as the integer class's own methods do; false, with nothing
// changed, when op is another or the method it needs was replaced.
bool AssignInteger(int op, Value* target, int32_t b);
// The truth of comparison `op` between two integers, computed as the integer
// class's own methods compute it; false when op is no comparison or a method
// it needs was replaced (then OperateValue must call it).
bool CompareIntegers(int op, int32_t a, int32_t b, bool* truth);
// The same three for two doubles, as the double class's own methods compute
// them (+, -, * and / in IEEE double arithmetic; the assigning forms also /=).
bool CombineDoubles(int op, double a, double b, double* result);
bool CompareDoubles(int op, double a, double b, bool* truth);
bool AssignDouble(int op, Value* target, double b);
// The same for quads, by a quad or an integer widened to one (64-bit two's
// complement, truncating division, as the quad class's own methods compute),
// and for an integer by a quad when `integerLeft` is set: the integer
// class's own methods compute that in the same 64 bits, to a quad.
// AssignQuad does `=` only when `assigns` is set (a quad assigned a quad:
// the quad class's _set); the other forms change the quad in place.
bool CombineQuads(int op, int64_t a, int64_t b, int64_t* result, bool integerLeft = false);
bool CompareQuads(int op, int64_t a, int64_t b, bool* truth, bool integerLeft = false);
bool AssignQuad(int op, Value* target, int64_t b, bool assigns);
// "// x" of a double x, as the double class's own _pow takes it (x ** 0.5);
// false when that method was replaced.
bool RootOfDouble(double x, double* result);
// Notes the integer, quad and double classes' own methods, once their tables are read
// (start-up).
void RememberIntegerMethods();

}  // namespace zelmar
