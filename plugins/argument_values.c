/* argument_values.c - the class of an argument and the pops that check it. */
#include "argument_values.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "plugin_support.h"

/* Classes are compared by identity, one after another. The queue test stands last because it
   pushes a new queue each time it runs, which numbers and strings never reach. */
ValueKind value_kind(ZelmarValue* value) {
  ZelmarObject* cls = zt_value_class(value);
  if (cls == zt_integer_class()) return KIND_INTEGER;
  if (cls == zt_quad_class()) return KIND_QUAD;
  if (cls == zt_float_class()) return KIND_FLOAT;
  if (cls == zt_double_class()) return KIND_DOUBLE;
  if (cls == zt_string_class()) return KIND_STRING;
  /* The table gives no queue class: an empty queue made now shows it. */
  if (cls && cls == zt_value_class(zt_push_queue())) return KIND_QUEUE;
  return KIND_OTHER;
}

/* Relies on the order of ValueKind: the four number kinds come first, so a kind added before
   KIND_DOUBLE would count as a number. */
int is_number_kind(ValueKind kind) { return kind <= KIND_DOUBLE; }

/* "first" to "tenth", then "11th" and so on. */
static void ordinal(int position, char* text, size_t size) {
  static const char* const kWords[] = {"first", "second",  "third",  "fourth", "fifth",
                                       "sixth", "seventh", "eighth", "ninth",  "tenth"};
  if (position >= 1 && position <= 10) {
    snprintf(text, size, "%s", kWords[position - 1]);
    return;
  }
  /* The tens digit is tested first, so that 11 to 13 in any hundred take "th": 112 gives tens 1
     and "112th", while 22 gives tens 2, last 2 and "22nd". */
  int tens = position % 100 / 10, last = position % 10;
  const char* suffix = tens == 1 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
  snprintf(text, size, "%d%s", position, suffix);
}

void raise_expects(const char* function, const char* what, int position) {
  char place[16];
  ordinal(position, place, sizeof place);
  /* The fixed words of the format take 26 characters and the terminator one more, so 32 covers
     them. */
  size_t length = strlen(function) + strlen(what) + strlen(place) + 32;
  char* message = malloc(length);
  if (!message) {
    zt_raise("Out of memory");
    return;
  }
  snprintf(message, length, "%s expects %s as its %s argument", function, what, place);
  zt_raise(message);
  free(message);
}

void raise_function(const char* function, const char* rest) {
  size_t length = strlen(function) + strlen(rest) + 1;
  char* message = malloc(length);
  if (!message) {
    zt_raise("Out of memory");
    return;
  }
  snprintf(message, length, "%s%s", function, rest);
  zt_raise(message);
  free(message);
}

ZelmarValue* pop_argument(const char* function) {
  ZelmarValue* value = 0;
  if (!zt_pop_value(&value)) {
    raise_quoted("Missing argument for ", function, "");
    return 0;
  }
  return value;
}

/* The position only words the error; the value is whatever comes next, so callers must pop their
   arguments in order. */
int pop_whole(const char* function, int position, int64_t* out, int* quad) {
  ZelmarValue* value = pop_argument(function);
  if (!value) return 0;
  ValueKind kind = value_kind(value);
  /* The class is checked before converting, so a float or a numeric string is refused rather than
     turned into a whole number. */
  if (kind != KIND_INTEGER && kind != KIND_QUAD) {
    raise_expects(function, "an integer or a quad", position);
    return 0;
  }
  *out = zt_value_q(value);
  if (quad) *quad = kind == KIND_QUAD;
  return 1;
}

/* A double holds 53 significant bits, so a quad such as 9007199254740993 (2^53 + 1) can't come
   through exactly; kind lets the caller notice a quad. */
int pop_number(const char* function, int position, double* out, ValueKind* kind) {
  ZelmarValue* value = pop_argument(function);
  if (!value) return 0;
  ValueKind found = value_kind(value);
  if (!is_number_kind(found)) {
    raise_expects(function, "a number", position);
    return 0;
  }
  *out = zt_value_d(value);
  if (kind) *kind = found;
  return 1;
}

int pop_string(const char* function, int position, char** out) {
  ZelmarValue* value = pop_argument(function);
  if (!value) return 0;
  if (value_kind(value) != KIND_STRING) {
    raise_expects(function, "a string", position);
    return 0;
  }
  /* The text of ValueS_ lives only until the next text-returning call. */
  *out = strdup(zt_value_s(value));
  /* Here *out is already null, so the caller has nothing to free. */
  if (!*out) {
    zt_raise("Out of memory");
    return 0;
  }
  return 1;
}
