/* numbers.c - the numbers plug-in: whole-number remainders, rounding at a
   decimal place, the least and greatest of several values, and whole numbers
   as text in a base from 2 to 36, as the group std\numbers. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "argument_values.h"
#include "numbers_base.h"
#include "numbers_rounding.h"
#include "plugin_support.h"

/* remainder(a, b) and modulo(a, b) of integers or quads: an integer when
   both are integers, else a quad. The remainder takes the sign of the
   dividend (truncating division), the modulo that of the divisor. */
static ZelmarValue* whole_division(const char* function, int modulo) {
  int64_t a, b;
  int a_quad, b_quad;
  if (!pop_whole(function, 1, &a, &a_quad) || !pop_whole(function, 2, &b, &b_quad)) return 0;
  if (b == 0) {
    zt_raise("Division by zero");
    return 0;
  }
  /* The most negative number by -1 would trap; its remainder is 0. */
  int64_t r = b == -1 ? 0 : a % b;
  if (modulo && r != 0 && (r < 0) != (b < 0)) r += b;
  return a_quad || b_quad ? zt_push_q(r) : zt_push_i((int32_t)r);
}

static ZelmarValue* numbers_remainder(void) { return whole_division("numbers\\remainder", 0); }
static ZelmarValue* numbers_modulo(void) { return whole_division("numbers\\modulo", 1); }

/* floor(x[, decimals]), ceil and round: any number in, a double out; the
   count of decimals is 0 without one. A float is rounded on its own digits
   (0.29 as a float is 0.2899999916 as a double). */
static ZelmarValue* rounding(const char* function, RoundMode mode) {
  double x;
  ValueKind kind;
  int64_t decimals = 0;
  if (!pop_number(function, 1, &x, &kind)) return 0;
  if (zt_argument_count() > 0 && !pop_whole(function, 2, &decimals, 0)) return 0;
  return zt_push_d(round_decimals(x, kind == KIND_FLOAT, decimals, mode));
}

static ZelmarValue* numbers_floor(void) { return rounding("numbers\\floor", ROUND_DOWN); }
static ZelmarValue* numbers_ceil(void) { return rounding("numbers\\ceil", ROUND_UP); }
static ZelmarValue* numbers_round(void) { return rounding("numbers\\round", ROUND_HALF_AWAY); }

/* The sign of i - d, exactly: converting a quad to a double could round. */
static int compare_whole_with_double(int64_t i, double d) {
  if (d >= 0x1p63) return -1;
  if (d < -0x1p63) return 1;
  double whole = trunc(d);
  int64_t t = (int64_t)whole;
  if (i != t) return i < t ? -1 : 1;
  double fraction = d - whole;
  return fraction > 0 ? -1 : fraction < 0 ? 1 : 0;
}

/* The sign of a - b for two numbers of any of the four classes (no NaN). */
static int compare_numbers(ZelmarValue* a, ValueKind ka, ZelmarValue* b, ValueKind kb) {
  int a_whole = ka == KIND_INTEGER || ka == KIND_QUAD, b_whole = kb == KIND_INTEGER || kb == KIND_QUAD;
  if (a_whole && b_whole) {
    int64_t x = zt_value_q(a), y = zt_value_q(b);
    return x < y ? -1 : x > y;
  }
  if (a_whole) return compare_whole_with_double(zt_value_q(a), zt_value_d(b));
  if (b_whole) return -compare_whole_with_double(zt_value_q(b), zt_value_d(a));
  double x = zt_value_d(a), y = zt_value_d(b);
  return x < y ? -1 : x > y;
}

/* The search for the least or greatest value: numbers of any class, or
   strings (byte by byte), never both. */
typedef struct {
  const char* function;
  int greatest;
  ZelmarValue* best;
  ValueKind best_kind;
  char* best_text; /* a copy of the best string's text */
  int nan;         /* a NaN was met: it is the result */
} Extreme;

/* Weighs one value; 0 with an error. `position` names its argument, 0 an
   item of the queue. */
static int weigh(Extreme* e, ZelmarValue* value, int position) {
  ValueKind kind = value_kind(value);
  if (!is_number_kind(kind) && kind != KIND_STRING) {
    if (position)
      raise_expects(e->function, "a number or a string", position);
    else
      raise_function(e->function, " expects numbers or strings in its queue");
    return 0;
  }
  if (e->best && (kind == KIND_STRING) != (e->best_kind == KIND_STRING)) {
    raise_function(e->function, " can not compare strings with numbers");
    return 0;
  }
  if (e->nan) return 1;
  if ((kind == KIND_FLOAT || kind == KIND_DOUBLE) && isnan(zt_value_d(value))) {
    e->nan = 1;
    e->best = value;
    e->best_kind = kind;
    return 1;
  }
  int order = 0;
  if (!e->best)
    order = 1;
  else if (kind == KIND_STRING)
    order = strcmp(zt_value_s(value), e->best_text);
  else
    order = compare_numbers(value, kind, e->best, e->best_kind);
  /* Only a strictly better value replaces: of equal ones the first stays. */
  if (e->best && (e->greatest ? order <= 0 : order >= 0)) return 1;
  if (kind == KIND_STRING) {
    char* copy = strdup(zt_value_s(value));
    if (!copy) {
      zt_raise("Out of memory");
      return 0;
    }
    free(e->best_text);
    e->best_text = copy;
  }
  e->best = value;
  e->best_kind = kind;
  return 1;
}

/* Weighs the items of a queue; 0 with an error. */
static int weigh_queue(Extreme* e, ZelmarValue* queue) {
  for (ZelmarItem* item = zt_first_item(queue); item; item = zt_next_item(item))
    if (!weigh(e, zt_item_value(item), 0)) return 0;
  return 1;
}

/* min(values...) and max(values...), or of the items of one queue: a copy
   of the first least or greatest value, of its own class. A NaN among
   numbers gives that NaN. */
static ZelmarValue* extreme(const char* function, int greatest) {
  Extreme e = {function, greatest, 0, KIND_OTHER, 0, 0};
  int count = zt_argument_count();
  int ok = 1;
  for (int position = 1; ok && position <= count; ++position) {
    ZelmarValue* value = pop_argument(function);
    if (!value)
      ok = 0;
    else if (count == 1 && value_kind(value) == KIND_QUEUE)
      ok = weigh_queue(&e, value);
    else
      ok = weigh(&e, value, position);
  }
  free(e.best_text);
  if (!ok) return 0;
  if (!e.best) {
    raise_function(function, " expects at least one value");
    return 0;
  }
  return zt_push_duplicated(e.best);
}

static ZelmarValue* numbers_min(void) { return extreme("numbers\\min", 0); }
static ZelmarValue* numbers_max(void) { return extreme("numbers\\max", 1); }

/* Pops a base from 2 to 36. */
static int pop_base(const char* function, int position, int* base) {
  int64_t value;
  if (!pop_whole(function, position, &value, 0)) return 0;
  if (value < 2 || value > 36) {
    raise_expects(function, "a base from 2 to 36", position);
    return 0;
  }
  *base = (int)value;
  return 1;
}

/* hex(n), binary(n), inBase(n, base): the digits of an integer or a quad,
   lower case, with a "-" before a negative number. */
static ZelmarValue* whole_text(const char* function, int base) {
  int64_t n;
  if (!pop_whole(function, 1, &n, 0)) return 0;
  if (!base && !pop_base(function, 2, &base)) return 0;
  char text[BASE_TEXT_SIZE];
  whole_to_text(n, base, text);
  return zt_push_s(text);
}

static ZelmarValue* numbers_hex(void) { return whole_text("numbers\\hex", 16); }
static ZelmarValue* numbers_binary(void) { return whole_text("numbers\\binary", 2); }
static ZelmarValue* numbers_in_base(void) { return whole_text("numbers\\inBase", 0); }

/* parse(text[, base]): the whole number the text writes in the base (10
   without one); an integer when it fits 32 bits, else a quad. */
static ZelmarValue* numbers_parse(void) {
  static const char function[] = "numbers\\parse";
  char* text;
  int base = 10;
  if (!pop_string(function, 1, &text)) return 0;
  if (zt_argument_count() > 0 && !pop_base(function, 2, &base)) {
    free(text);
    return 0;
  }
  int64_t n = 0;
  ReadResult read = text_to_whole(text, base, &n);
  ZelmarValue* result = 0;
  if (read != READ_OK) {
    char rest[48];
    snprintf(rest, sizeof rest, " in base %d%s", base, read == READ_TOO_LARGE ? ": too large for a quad" : "");
    raise_quoted("numbers\\parse can not read ", text, rest);
  } else {
    result = n >= INT32_MIN && n <= INT32_MAX ? zt_push_i((int32_t)n) : zt_push_q(n);
  }
  free(text);
  return result;
}

PLUGIN_ENTRY void InitLibrary(void) {
  ZelmarObject* group = plugin_group("numbers");
  plugin_function(group, "remainder", numbers_remainder);
  plugin_function(group, "modulo", numbers_modulo);
  plugin_function(group, "floor", numbers_floor);
  plugin_function(group, "ceil", numbers_ceil);
  plugin_function(group, "round", numbers_round);
  plugin_function(group, "min", numbers_min);
  plugin_function(group, "max", numbers_max);
  plugin_function(group, "hex", numbers_hex);
  plugin_function(group, "binary", numbers_binary);
  plugin_function(group, "inBase", numbers_in_base);
  plugin_function(group, "parse", numbers_parse);
}
