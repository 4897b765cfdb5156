// conversions.h - any value as a native number, flag, text or object.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace zelmar {

struct Object;
struct Value;

// A value of a class the conversion does not know is converted through its
// class's _fSet; when that fails the result is 0, false, "" or null with the
// error pending. A null value converts to the same empty results.
int32_t ValueI(Value* v);
int64_t ValueQ(Value* v);
float ValueF(Value* v);
double ValueD(Value* v);
int32_t ValueB(Value* v);
std::string ValueS(Value* v);
Object* ValueP(Value* v);

// Nearest integer, halves to the even neighbour; NaN or out of range gives the
// most negative integer of the width (what the processor's conversion gives).
int32_t RoundToInt32(long double x);
int64_t RoundToInt64(long double x);
// Blanks, one sign, then "$" hex, "%" binary or decimal digits, up to the
// first other character; accumulated in 64 bits, wrapping.
int64_t ParseInteger(std::string_view text);
// The atof rule: white space, sign, digits, point, exponent; 0 when nothing
// parses. Independent of the C locale.
double ParseDecimal(std::string_view text);
// The number with `decimals` fixed decimals, as the C format "%.*f" prints it,
// independent of the C locale.
std::string FixedText(double x, int decimals);

}  // namespace zelmar
