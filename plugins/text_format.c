/* text_format.c - format(pattern, values...): a text built from a pattern in
   the manner of C's printf, with %d %i %x %X %f %s and %%, the flags - and 0,
   a width and a precision. Each value must be of the class its conversion
   takes. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "text_args.h"
#include "text_buffer.h"
#include "text_routines.h"

static const char* const function = "text\\format";

/* Widths and precisions beyond this are refused: no sane pattern needs them. */
#define MOST_WIDTH 100000

/* One conversion of the pattern: %[-0][width][.precision]letter. */
typedef struct {
  int left;      /* '-': pad on the right instead of the left */
  int zeros;     /* '0': pad numbers with zeros instead of blanks */
  int width;     /* the least number of characters, 0 when none was given */
  int precision; /* digits after the point, or characters of a %s; -1 when not given */
  char letter;   /* the conversion letter */
} Conversion;

static void raise_format(const char* what) {
  char message[300];
  snprintf(message, sizeof message, "%s: %s", function, what);
  zt_raise(message);
}

/* Reads digits into *number; 0 when the number passes MOST_WIDTH. */
static int read_number(const char** p, int* number) {
  long value = 0;
  while (**p >= '0' && **p <= '9') {
    value = value * 10 + (**p - '0');
    if (value > MOST_WIDTH) return 0;
    ++*p;
  }
  *number = (int)value;
  return 1;
}

/* Parses the conversion after a '%'; 0 with the error raised when it is bad. */
static int parse(const char** p, Conversion* c) {
  *c = (Conversion){0, 0, 0, -1, 0};
  for (;; ++*p) {
    if (**p == '-')
      c->left = 1;
    else if (**p == '0')
      c->zeros = 1;
    else
      break;
  }
  int fits = read_number(p, &c->width);
  if (fits && **p == '.') {
    ++*p;
    fits = read_number(p, &c->precision);
  }
  if (!fits) {
    raise_format("a width or precision past 100000");
    return 0;
  }
  c->letter = **p;
  if (c->letter && strchr("diXxfs%", c->letter)) {
    ++*p;
    return 1;
  }
  char what[100];
  if (c->letter)
    snprintf(what, sizeof what, "unknown conversion %%%c", c->letter);
  else
    snprintf(what, sizeof what, "the pattern ends inside a conversion");
  raise_format(what);
  return 0;
}

/* Writes one number through snprintf with the conversion's flags, width and
   precision; spec is the C length and letter ("lld", "f"). An integer without
   a precision is given none, so that the 0 flag still pads it. */
/* The pattern is composed here from the checked flags, width, precision and
   one of the fixed specs, never from the script's text, so it can not be
   checked as a literal. */
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
static void put_number(TextBuffer* b, const Conversion* c, const char* spec, int64_t whole, double real, int is_real) {
  char pattern[48];
  int at = snprintf(pattern, sizeof pattern, "%%%s%s%d", c->left ? "-" : "", c->zeros ? "0" : "", c->width);
  if (c->precision >= 0) at += snprintf(pattern + at, sizeof pattern - (size_t)at, ".%d", c->precision);
  snprintf(pattern + at, sizeof pattern - (size_t)at, "%s", spec);
  int length = is_real ? snprintf(0, 0, pattern, real) : snprintf(0, 0, pattern, (long long)whole);
  if (length < 0 || !buffer_reserve(b, (size_t)length)) return;
  if (is_real)
    snprintf(b->text + b->length, (size_t)length + 1, pattern, real);
  else
    snprintf(b->text + b->length, (size_t)length + 1, pattern, (long long)whole);
  b->length += (size_t)length;
}
#pragma GCC diagnostic pop

/* Text padded to the width; the precision cuts it first. */
static void put_text(TextBuffer* b, const Conversion* c, const char* text) {
  size_t length = strlen(text);
  if (c->precision >= 0 && (size_t)c->precision < length) length = (size_t)c->precision;
  size_t missing = (size_t)c->width > length ? (size_t)c->width - length : 0;
  if (!c->left) buffer_put_char(b, ' ', missing);
  buffer_put(b, text, length);
  if (c->left) buffer_put_char(b, ' ', missing);
}

static int raise_class(const Conversion* c, const char* wanted, int position, ZelmarValue* value) {
  char what[200];
  snprintf(what, sizeof what, "%%%c expects %s (argument %d is a %s)", c->letter, wanted, position, class_name(value));
  raise_format(what);
  return 0;
}

/* Puts one value by its conversion; 0 with the error raised. */
static int put_value(TextBuffer* b, const Conversion* c, ZelmarValue* value, int position) {
  int integer = is_class(value, ZT_INTEGER_CLASS), quad = is_class(value, ZT_QUAD_CLASS);
  switch (c->letter) {
    case 'd':
    case 'i':
      if (!integer && !quad) return raise_class(c, "an integer", position, value);
      put_number(b, c, "lld", zt_value_q(value), 0, 0);
      return 1;
    case 'x':
    case 'X': {
      if (!integer && !quad) return raise_class(c, "an integer", position, value);
      /* Negative numbers show their bits in the width of their class. */
      int64_t q = zt_value_q(value);
      uint64_t bits = integer ? (uint64_t)(uint32_t)q : (uint64_t)q;
      put_number(b, c, c->letter == 'x' ? "llx" : "llX", (int64_t)bits, 0, 0);
      return 1;
    }
    case 'f':
      if (!integer && !quad && !is_class(value, ZT_FLOAT_CLASS) && !is_class(value, ZT_DOUBLE_CLASS))
        return raise_class(c, "a number", position, value);
      put_number(b, c, "f", 0, zt_value_d(value), 1);
      return 1;
    default: {
      /* Any value as "<<" writes it; a scripted _form may raise. */
      ZelmarValue* text = is_class(value, ZT_STRING_CLASS) ? value : zt_operate(ZT_CONCATENATE, 0, value);
      if (!text) return 0;
      put_text(b, c, held_text(text));
      return 1;
    }
  }
}

/* Builds the text of the pattern; values are taken one by one as their
   conversions come, so a value's _form sees those before it done. */
static int build(TextBuffer* b, const char* pattern, int given) {
  int used = 0;
  for (const char* p = pattern; *p;) {
    const char* plain = strchr(p, '%');
    if (!plain) plain = p + strlen(p);
    buffer_put(b, p, (size_t)(plain - p));
    if (!*plain) break;
    p = plain + 1;
    Conversion c;
    if (!parse(&p, &c)) return 0;
    if (c.letter == '%') {
      buffer_put_char(b, '%', 1);
      continue;
    }
    ZelmarValue* value = 0;
    if (!zt_pop_value(&value) || !value) {
      char what[200];
      snprintf(what, sizeof what, "the pattern needs more values than the %d given", given);
      raise_format(what);
      return 0;
    }
    ++used;
    if (!put_value(b, &c, value, used + 1)) return 0;
  }
  if (zt_argument_count() > 0) {
    char what[200];
    snprintf(what, sizeof what, "the pattern uses %d of the %d values given", used, given);
    raise_format(what);
    return 0;
  }
  return 1;
}

ZelmarValue* text_format(void) {
  const char* held;
  size_t length;
  if (!check_count(function, 1, 1 << 30) || !take_text(function, 1, &held, &length)) return 0;
  /* A value's _form may change the string the pattern came from. */
  char* pattern = malloc(length + 1);
  if (!pattern) {
    zt_raise("Out of memory");
    return 0;
  }
  memcpy(pattern, held, length + 1);
  TextBuffer b = {0, 0, 0, 0};
  int given = zt_argument_count();
  int built = build(&b, pattern, given);
  free(pattern);
  if (!built) {
    buffer_free(&b);
    return 0;
  }
  return buffer_result(&b, function);
}
