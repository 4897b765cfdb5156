/* text_args.h - how the text plug-in takes its arguments: counted, checked
   by class, and refused with an error naming the function and what it wanted. */
#ifndef TEXT_ARGS_H
#define TEXT_ARGS_H

#include <stddef.h>
#include <stdint.h>

#include "text_table.h"

/* Whether the running function got between `least` and `most` arguments;
   raises "<function> expects ..." when not. */
int check_count(const char* function, int least, int most);

/* The short name of a value's class, for messages ("integer", "queue"). */
const char* class_name(ZelmarValue* value);
int is_class(ZelmarValue* value, int class_index);
int is_queue(ZelmarValue* value);

/* The text a string value holds (never null); it lives until the value is
   changed or freed, so callers read it before running anything else. */
const char* held_text(ZelmarValue* value);

/* Raises "<function> expects <what> as its <position> argument (got <class>)". */
void raise_expected(const char* function, const char* what, int position, ZelmarValue* got);

/* Each pops the next argument (position 1 for the first) and checks its class;
   0 with the error raised when it is not what the function takes. */
int take_text(const char* function, int position, const char** text, size_t* length);
int take_integer(const char* function, int position, int64_t* number);
int take_flag(const char* function, int position, int* flag);
/* A string to change in place: not a literal of the program. */
int take_string_operand(const char* function, ZelmarValue** value);

/* A fill character: a string of exactly one character. */
int take_fill(const char* function, int position, char* fill);

#endif /* TEXT_ARGS_H */
