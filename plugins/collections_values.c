/* collections_values.c - keys and values of dictionaries and sets: made from
   the library's values, and made back into them. Numbers, bools and texts
   live in the plug-in's memory; values of other classes are kept as the
   library's own copies. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "collections.h"

/* The text of a string value: its data block starts with the text. */
static const char* text_of(ZelmarValue* value) { return *(const char* const*)zt_value_memory(value); }

int co_own_key(CoKey* key) {
  if (key->kind != KEY_TEXT) return 1;
  char* copy = malloc((size_t)key->length + 1);
  if (!copy) {
    zt_raise("Out of memory");
    return 0;
  }
  memcpy(copy, key->text, (size_t)key->length + 1);
  key->text = copy;
  return 1;
}

/* A malloc'd copy of a string value's text and its length; 0 with an error. */
static char* copy_text(ZelmarValue* value, uint32_t* length) {
  const char* text = text_of(value);
  size_t size = strlen(text);
  char* copy = size < UINT32_MAX ? malloc(size + 1) : 0;
  if (!copy) {
    zt_raise("Out of memory");
    return 0;
  }
  memcpy(copy, text, size + 1);
  *length = (uint32_t)size;
  return copy;
}

/* Raises "<path>:<method> <rest>", the name made only when it is needed
   (apart, so that reading a key costs no room for it). */
__attribute__((noinline, cold)) static void raise_at(const char* path, const char* method, const char* rest) {
  char name[96];
  snprintf(name, sizeof name, "%s:%s", path, method);
  co_raise(name, rest);
}

/* The numbers' data blocks, read as the classes keep them (a value
   without a block reads as 0): cheaper than a conversion through the
   library, which tells the class apart once more. */
static int64_t whole_of(ZelmarValue* value, int code) {
  const void* data = zt_value_memory(value);
  if (!data) return 0;
  if (code == CLASS_QUAD) {
    int64_t q;
    memcpy(&q, data, sizeof q);
    return q;
  }
  int32_t i;
  memcpy(&i, data, sizeof i);
  return i;
}

static double real_of(ZelmarValue* value, int code) {
  const void* data = zt_value_memory(value);
  if (!data) return 0.0;
  if (code == CLASS_FLOAT) {
    float f;
    memcpy(&f, data, sizeof f);
    return f;
  }
  double d;
  memcpy(&d, data, sizeof d);
  return d;
}

int co_key_of(ZelmarValue* value, const char* path, const char* method, CoKey* key) {
  memset(key, 0, sizeof *key);
  int code = value ? co_class_code(value) : CLASS_HELD;
  key->origin = (uint8_t)code;
  if (code == CLASS_INTEGER || code == CLASS_QUAD) {
    key->kind = KEY_WHOLE;
    key->whole = whole_of(value, code);
    return 1;
  }
  if (code == CLASS_FLOAT || code == CLASS_DOUBLE) {
    double d = real_of(value, code);
    if (isnan(d)) {
      raise_at(path, method, "can not take NaN as a key");
      return 0;
    }
    /* A whole number is the same key as the integer of its value. */
    if (d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == floor(d)) {
      key->kind = KEY_WHOLE;
      key->whole = (int64_t)d;
    } else {
      key->kind = KEY_REAL;
      key->real = d;
    }
    return 1;
  }
  if (code == CLASS_STRING) {
    const char* text = text_of(value);
    size_t length = strlen(text);
    if (length >= UINT32_MAX) {
      raise_at(path, method, "can not take a key this long");
      return 0;
    }
    key->kind = KEY_TEXT;
    key->view = text;
    key->length = (uint32_t)length;
    return 1;
  }
  raise_at(path, method, "expects a number or a string as a key");
  return 0;
}

ZelmarValue* co_create_key(const CoKey* key) {
  if (key->kind == KEY_TEXT) return zt_create_s(key->text);
  double d = key->kind == KEY_WHOLE ? (double)key->whole : key->real;
  switch (key->origin) {
    case CLASS_INTEGER: return zt_create_i((int32_t)key->whole);
    case CLASS_QUAD: return zt_create_q(key->whole);
    case CLASS_FLOAT: return zt_create_f((float)d);
    default: return zt_create_d(d);
  }
}

ZelmarValue* co_push_key(const CoKey* key) {
  if (key->kind == KEY_TEXT) return zt_push_s(key->text);
  double d = key->kind == KEY_WHOLE ? (double)key->whole : key->real;
  switch (key->origin) {
    case CLASS_INTEGER: return zt_push_i((int32_t)key->whole);
    case CLASS_QUAD: return zt_push_q(key->whole);
    case CLASS_FLOAT: return zt_push_f((float)d);
    default: return zt_push_d(d);
  }
}

int co_slot_of(CoStore* store, ZelmarValue* value, CoSlot* slot) {
  memset(slot, 0, sizeof *slot);
  int code = co_class_code(value);
  switch (code) {
    case CLASS_INTEGER:
    case CLASS_QUAD: slot->whole = whole_of(value, code); break;
    case CLASS_FLOAT:
    case CLASS_DOUBLE: slot->real = real_of(value, code); break;
    /* The bool's own word, as the class keeps it. */
    case CLASS_BOOL: slot->whole = *(const int32_t*)zt_value_memory(value); break;
    case CLASS_STRING:
      slot->text = copy_text(value, &slot->length);
      if (!slot->text) return 0;
      break;
    default:
      slot->item = co_keep(store, value);
      if (!slot->item) return 0;
  }
  slot->kind = (uint8_t)code;
  return 1;
}

ZelmarValue* co_slot_value(const CoSlot* slot, int persistent) {
  switch (slot->kind) {
    case CLASS_INTEGER: return persistent ? zt_create_i((int32_t)slot->whole) : zt_push_i((int32_t)slot->whole);
    case CLASS_QUAD: return persistent ? zt_create_q(slot->whole) : zt_push_q(slot->whole);
    case CLASS_FLOAT: return persistent ? zt_create_f((float)slot->real) : zt_push_f((float)slot->real);
    case CLASS_DOUBLE: return persistent ? zt_create_d(slot->real) : zt_push_d(slot->real);
    case CLASS_BOOL: return persistent ? zt_create_b((int32_t)slot->whole) : zt_push_b((int32_t)slot->whole);
    case CLASS_STRING: return persistent ? zt_create_s(slot->text) : zt_push_s(slot->text);
    default: {
      ZelmarValue* kept = zt_item_value((ZelmarItem*)slot->item);
      return persistent ? zt_duplicate(kept) : zt_push_duplicate(kept);
    }
  }
}

int co_append(ZelmarValue* queue, ZelmarValue* value) {
  if (!value) return 0;
  zt_append(queue, value);
  return !zt_error();
}
