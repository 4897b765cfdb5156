/* text_split_join.c - split a text into a queue of pieces, and join a queue's
   items into one text; both in one pass over the text. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "text_args.h"
#include "text_buffer.h"
#include "text_routines.h"

/* The blanks by byte: a table read is cheaper than four comparisons on a
   text of millions of characters. */
static const unsigned char blanks[256] = {[' '] = 1, ['\t'] = 1, ['\r'] = 1, ['\n'] = 1};

static int blank(char c) { return blanks[(unsigned char)c]; }

/* Where a piece is made NUL-terminated for the run-time to copy: a short one
   on the stack, a longer one in a block kept for the rest of the split. */
typedef struct {
  char small[256];  /* most pieces fit here */
  TextBuffer large; /* grown to the longest piece that did not fit */
} Scratch;

/* Appends text[0..length) to the queue as a new string; 0 with the error
   pending when memory ran out or the run-time refused the string or the item
   (a run's memory budget, a queue as long as a queue may be). */
static int append_piece(ZelmarValue* queue, Scratch* scratch, const char* text, size_t length) {
  char* piece = scratch->small;
  if (length >= sizeof scratch->small) {
    scratch->large.length = 0;
    if (!buffer_reserve(&scratch->large, length)) {
      zt_raise("Out of memory");
      return 0;
    }
    piece = scratch->large.text;
  }
  memcpy(piece, text, length);
  piece[length] = 0;
  ZelmarValue* value = zt_create_s(piece);
  if (!value) return 0;
  zt_append(queue, value);
  return !zt_error();
}

/* The pieces between runs of blanks. */
static int split_at_blanks(ZelmarValue* queue, Scratch* scratch, const char* text, size_t length) {
  const char* end = text + length;
  const char* at = text;
  for (;;) {
    while (at < end && blank(*at)) ++at;
    if (at == end) return 1;
    const char* piece = at;
    while (at < end && !blank(*at)) ++at;
    if (!append_piece(queue, scratch, piece, (size_t)(at - piece))) return 0;
  }
}

/* The pieces between occurrences of the separator; empty pieces are kept. */
static int split_at(ZelmarValue* queue, Scratch* scratch, const char* text, size_t length, const char* separator,
                    size_t separator_length) {
  const char* end = text + length;
  const char* piece = text;
  for (;;) {
    const char* found = separator_length == 1 ? memchr(piece, separator[0], (size_t)(end - piece))
                                              : memmem(piece, (size_t)(end - piece), separator, separator_length);
    if (!found) break;
    if (!append_piece(queue, scratch, piece, (size_t)(found - piece))) return 0;
    piece = found + separator_length;
  }
  return append_piece(queue, scratch, piece, (size_t)(end - piece));
}

/* split(text [, separator]): a queue of the pieces. The text is read in
   place: nothing run meanwhile can change it. */
ZelmarValue* text_split(void) {
  const char* function = "text\\split";
  const char *text, *separator = 0;
  size_t length, separator_length = 0;
  if (!check_count(function, 1, 2) || !take_text(function, 1, &text, &length)) return 0;
  if (zt_argument_count() > 0) {
    if (!take_text(function, 2, &separator, &separator_length)) return 0;
    if (separator_length == 0) {
      zt_raise("text\\split expects a separator that is not empty");
      return 0;
    }
  }
  ZelmarValue* queue = zt_push_queue();
  Scratch scratch;
  scratch.large = (TextBuffer){0, 0, 0, 0};
  int done = separator ? split_at(queue, &scratch, text, length, separator, separator_length)
                       : split_at_blanks(queue, &scratch, text, length);
  buffer_free(&scratch.large);
  return done ? queue : 0;
}

/* A number's text as "<<" writes it: digits for integers; a float as by
   "%f", a double as by "%.10f", with trailing zeros and point taken off.
   Gives the length, or 0 when the value is no number. */
static size_t number_text(ZelmarValue* value, char* out, size_t size) {
  int written;
  if (is_class(value, ZT_INTEGER_CLASS) || is_class(value, ZT_QUAD_CLASS))
    return (size_t)snprintf(out, size, "%lld", (long long)zt_value_q(value));
  if (is_class(value, ZT_FLOAT_CLASS))
    written = snprintf(out, size, "%f", zt_value_d(value));
  else if (is_class(value, ZT_DOUBLE_CLASS))
    written = snprintf(out, size, "%.10f", zt_value_d(value));
  else
    return 0;
  size_t length = (size_t)written < size ? (size_t)written : size - 1;
  if (memchr(out, '.', length)) {
    while (length > 0 && out[length - 1] == '0') --length;
    if (length > 0 && out[length - 1] == '.') --length;
  }
  out[length] = 0;
  return length;
}

/* Puts the text of an item that is no string; 0 with the error raised when
   it is no number either. */
static int put_other_item(TextBuffer* b, ZelmarValue* item, long index) {
  char number[400];
  size_t length = number_text(item, number, sizeof number);
  if (length) {
    buffer_add(b, number, length);
    return 1;
  }
  char message[200];
  snprintf(message, sizeof message, "text\\join expects strings or numbers in its queue (the item at %ld is a %s)",
           index, class_name(item));
  zt_raise(message);
  return 0;
}

/* join(queue [, separator]): the items' texts with the separator between. */
ZelmarValue* text_join(void) {
  const char* function = "text\\join";
  ZelmarValue* queue = 0;
  const char* separator = "";
  size_t separator_length = 0;
  if (!check_count(function, 1, 2)) return 0;
  if (!zt_pop_value(&queue) || !queue || !is_queue(queue)) {
    raise_expected(function, "a queue", 1, queue);
    return 0;
  }
  if (zt_argument_count() > 0 && !take_text(function, 2, &separator, &separator_length)) return 0;
  /* Nothing below runs script code, so neither the queue nor its texts change
     while they are read. */
  TextBuffer b = {0, 0, 0, 0};
  /* A guess at the length, so that a long result rarely moves; it grows by
     doubling past that (measuring every item first costs more). */
  size_t guess = (size_t)zt_item_count(queue) * (separator_length + 8);
  buffer_reserve(&b, guess < ((size_t)1 << 26) ? guess : (size_t)1 << 26);
  ZelmarObject* string_class = zt_class(ZT_STRING_CLASS);
  long index = 0;
  for (ZelmarItem* item = zt_first_item(queue); item; item = zt_next_item(item), ++index) {
    if (index > 0) buffer_add(&b, separator, separator_length);
    ZelmarValue* value = zt_item_value(item);
    if (value && zt_value_class(value) == string_class) {
      const char* text = held_text(value);
      buffer_add(&b, text, strlen(text));
    } else if (!value || !put_other_item(&b, value, index)) {
      if (!value) zt_raise("text\\join expects strings or numbers in its queue");
      buffer_free(&b);
      return 0;
    }
  }
  return buffer_result(&b, function);
}
