// native.h - what native routines use: this, their arguments, placeholders.
#pragma once
#include <cstdint>

#include "core/call.h"
#include "core/context.h"
#include "core/descriptor.h"
#include "core/value.h"

namespace zelmar {

inline Value* This() { return Current->thisValue; }
inline int32_t ArgumentCount() { return Current->arguments->count; }
// Takes the first argument off the queue, or null when empty. It lives at
// least until the statement that called the routine ends.
Value* PopArgument();
// The first argument without taking it, or null.
Value* PeekArgument();

// Stands for a routine that a later part of the library supplies: raises
// "Not yet available: " with the function's path.
Value* NotYetAvailable();

// The descriptor tables of the builtin classes, the standard library and the
// preprocessor's symbols.
void DescribeInteger(TableBuilder& t);
void DescribeFloat(TableBuilder& t);
void DescribeQuad(TableBuilder& t);
void DescribeDouble(TableBuilder& t);
void DescribeBool(TableBuilder& t);
void DescribeString(TableBuilder& t);
void DescribeQueue(TableBuilder& t);
void DescribeBlock(TableBuilder& t);
void DescribePointer(TableBuilder& t);
void DescribeObject(TableBuilder& t);
void DescribeVariant(TableBuilder& t);
void DescribeReference(TableBuilder& t);
void DescribeStandardLibrary(TableBuilder& t);
void DescribePreprocessor(TableBuilder& t);

}  // namespace zelmar
