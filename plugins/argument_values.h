/* argument_values.h - arguments of the classes a plug-in function expects:
   the class of a value, and pops that raise an error naming the function and
   what it expected ("numbers\hex expects an integer or a quad as its first
   argument") instead of converting whatever came. */
#ifndef ARGUMENT_VALUES_H
#define ARGUMENT_VALUES_H

#include <stdint.h>

#include "zelmar_table.h"

/* The builtin classes the functions tell apart; every other is OTHER. */
typedef enum { KIND_INTEGER, KIND_QUAD, KIND_FLOAT, KIND_DOUBLE, KIND_STRING, KIND_QUEUE, KIND_OTHER } ValueKind;

ValueKind value_kind(ZelmarValue* value);
/* Whether a kind is one of the four number classes. */
int is_number_kind(ValueKind kind);

/* Raises: function, " expects ", what, " as its ", the ordinal of position
   (1: "first"), " argument". */
void raise_expects(const char* function, const char* what, int position);

/* Raises the function's path followed by rest (" can not ..."). */
void raise_function(const char* function, const char* rest);

/* Each pop takes the next argument. When none is left it raises "Missing
   argument for" the quoted function, and for one of another class
   raise_expects; both return 0 and store nothing. */
ZelmarValue* pop_argument(const char* function);
/* An integer or a quad, as 64 bits; *quad tells which (may be 0). */
int pop_whole(const char* function, int position, int64_t* out, int* quad);
/* Any of the four number classes, as a double; *kind tells which (may be 0). */
int pop_number(const char* function, int position, double* out, ValueKind* kind);
/* A string, as a malloc'd copy the caller frees. */
int pop_string(const char* function, int position, char** out);

#endif /* ARGUMENT_VALUES_H */
