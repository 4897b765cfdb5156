/* text_args.c - taking and checking the text plug-in's arguments. */
#include "text_args.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Pops a routine's arguments from the host one at a time and checks each, raising an error that
   names the function and what it wanted. A routine calls check_count first, then the take
   functions in argument order; a pop lowers zt_argument_count, which is how callers tell whether
   an optional argument is left. A 0 result means the error is already raised, so the caller just
   cleans up and returns. */
static const char* ordinal(int position) {
  static const char* const names[] = {"first", "second", "third", "fourth", "fifth"};
  return position >= 1 && position <= 5 ? names[position - 1] : "next";
}

/* Counts what is still waiting, so it has to run before the first pop. A most above 1000 is worded
   as no upper limit, though the count is still held to it. */
int check_count(const char* function, int least, int most) {
  int count = zt_argument_count();
  if (count >= least && count <= most) return 1;
  char message[200];
  if (least == most)
    snprintf(message, sizeof message, "%s expects %d argument%s, got %d", function, least, least == 1 ? "" : "s",
             count);
  else if (most > 1000)
    snprintf(message, sizeof message, "%s expects at least %d argument%s, got %d", function, least,
             least == 1 ? "" : "s", count);
  else
    snprintf(message, sizeof message, "%s expects %d to %d arguments, got %d", function, least, most, count);
  zt_raise(message);
  return 0;
}

const char* class_name(ZelmarValue* value) {
  ZelmarObject* cls = zt_value_class(value);
  return cls ? zt_object_name(cls) : "nothing";
}

int is_class(ZelmarValue* value, int class_index) { return zt_value_class(value) == zt_class(class_index); }

/* The queue class is learned from a queue pushed just for the comparison, so each call makes a new
   value. */
int is_queue(ZelmarValue* value) { return zt_value_class(value) == zt_value_class(zt_push_queue()); }

const char* held_text(ZelmarValue* value) {
  /* A string's data is its cell, whose first field is the owned text. */
  char* const* cell = zt_value_memory(value);
  return cell && *cell ? *cell : "";
}

/* A null got leaves out the class, for calls where nothing was popped or where the class is right
   and the content is not. */
void raise_expected(const char* function, const char* what, int position, ZelmarValue* got) {
  char message[300];
  if (got)
    snprintf(message, sizeof message, "%s expects %s as its %s argument (got %s)", function, what, ordinal(position),
             class_name(got));
  else
    snprintf(message, sizeof message, "%s expects %s as its %s argument", function, what, ordinal(position));
  zt_raise(message);
}

int take_text(const char* function, int position, const char** text, size_t* length) {
  ZelmarValue* value = 0;
  if (!zt_pop_value(&value) || !value || !is_class(value, ZT_STRING_CLASS)) {
    raise_expected(function, "a string", position, value);
    return 0;
  }
  *text = held_text(value);
  if (length) *length = strlen(*text);
  return 1;
}

int take_integer(const char* function, int position, int64_t* number) {
  ZelmarValue* value = 0;
  if (!zt_pop_value(&value) || !value || !(is_class(value, ZT_INTEGER_CLASS) || is_class(value, ZT_QUAD_CLASS))) {
    raise_expected(function, "an integer", position, value);
    return 0;
  }
  *number = zt_value_q(value);
  return 1;
}

int take_flag(const char* function, int position, int* flag) {
  ZelmarValue* value = 0;
  if (!zt_pop_value(&value) || !value || !is_class(value, ZT_BOOL_CLASS)) {
    raise_expected(function, "a bool", position, value);
    return 0;
  }
  const int32_t* word = zt_value_memory(value);
  *flag = word && *word != 0;
  return 1;
}

int take_string_operand(const char* function, ZelmarValue** value) {
  *value = 0;
  /* A value of the wrong class stays in *value, so callers must go by the result, not by the
     pointer. */
  if (!zt_pop_value(value) || !*value || !is_class(*value, ZT_STRING_CLASS)) {
    raise_expected(function, "a string", 1, *value);
    return 0;
  }
  if (zt_value_scope(*value) & ZELMAR_SCOPE_LITERAL) {
    raise_expected(function, "a string variable, not a literal,", 1, 0);
    return 0;
  }
  return 1;
}

int take_fill(const char* function, int position, char* fill) {
  const char* text;
  size_t length;
  if (!take_text(function, position, &text, &length)) return 0;
  /* The length is in bytes, so a character held as two UTF-8 bytes is refused just as an empty
     string is. */
  if (length != 1) {
    raise_expected(function, "a string of one character", position, 0);
    return 0;
  }
  *fill = text[0];
  return 1;
}
