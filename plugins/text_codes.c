/* text_codes.c - character codes, and the conversion between the run-time's
   Latin-1 texts and UTF-8 (each byte of UTF-8 held as one character). */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "text_args.h"
#include "text_buffer.h"
#include "text_routines.h"

/* code(text [, position]): the code 0..255 of the character at the position
   (0 unless given). */
ZelmarValue* text_code(void) {
  const char* function = "text\\code";
  const char* text;
  size_t length;
  int64_t position = 0;
  if (!check_count(function, 1, 2) || !take_text(function, 1, &text, &length) ||
      (zt_argument_count() > 0 && !take_integer(function, 2, &position)))
    return 0;
  if (position < 0 || (uint64_t)position >= length) {
    char message[200];
    snprintf(message, sizeof message, "%s: position %lld is outside the text (length %zu)", function,
             (long long)position, length);
    zt_raise(message);
    return 0;
  }
  return zt_push_i((unsigned char)text[position]);
}

/* char(code): the one-character text of a code 1..255; code 0 gives the empty
   text, as an integer's char does, since a text ends at a NUL. */
ZelmarValue* text_char(void) {
  const char* function = "text\\char";
  int64_t code;
  if (!check_count(function, 1, 1) || !take_integer(function, 1, &code)) return 0;
  if (code < 0 || code > 255) {
    char message[200];
    snprintf(message, sizeof message, "%s expects a code from 0 to 255 (got %lld)", function, (long long)code);
    zt_raise(message);
    return 0;
  }
  char text[2] = {(char)code, 0};
  return zt_push_s(text);
}

/* toUtf8(text): the UTF-8 bytes of a Latin-1 text. */
ZelmarValue* text_to_utf8(void) {
  const char* function = "text\\toUtf8";
  const char* text;
  size_t length;
  if (!check_count(function, 1, 1) || !take_text(function, 1, &text, &length)) return 0;
  TextBuffer b = {0, 0, 0, 0};
  buffer_reserve(&b, length * 2 > TEXT_LIMIT ? TEXT_LIMIT : length * 2);
  for (size_t i = 0; i < length; ++i) {
    unsigned char c = (unsigned char)text[i];
    if (c < 0x80) {
      buffer_put(&b, (const char*)&c, 1);
    } else {
      char pair[2] = {(char)(0xC0 | (c >> 6)), (char)(0x80 | (c & 0x3F))};
      buffer_put(&b, pair, 2);
    }
  }
  return buffer_result(&b, function);
}

/* The code point of the UTF-8 sequence at text[i], and its length in *size;
   -1 when the bytes there are no valid sequence (a stray continuation byte,
   a cut-off sequence, an overlong form, a surrogate, past U+10FFFF). */
static int32_t decode(const unsigned char* text, size_t length, size_t i, size_t* size) {
  unsigned char c = text[i];
  *size = 1;
  if (c < 0x80) return c;
  size_t need = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  if (need == 0 || c >= 0xF8 || i + need >= length) return -1;
  int32_t point = c & (0x3F >> need);
  for (size_t k = 1; k <= need; ++k) {
    if ((text[i + k] & 0xC0) != 0x80) return -1;
    point = (point << 6) | (text[i + k] & 0x3F);
  }
  static const int32_t least[] = {0, 0x80, 0x800, 0x10000};
  if (point < least[need] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return -1;
  *size = need + 1;
  return point;
}

/* fromUtf8(text [, replace]): the Latin-1 text of UTF-8 bytes. A character
   outside Latin-1, or bytes that are no UTF-8, raise an error naming the byte
   position; with replace true each becomes "?" instead. */
ZelmarValue* text_from_utf8(void) {
  const char* function = "text\\fromUtf8";
  const char* text;
  size_t length;
  int replace = 0;
  if (!check_count(function, 1, 2) || !take_text(function, 1, &text, &length) ||
      (zt_argument_count() > 0 && !take_flag(function, 2, &replace)))
    return 0;
  const unsigned char* bytes = (const unsigned char*)text;
  TextBuffer b = {0, 0, 0, 0};
  buffer_reserve(&b, length);
  for (size_t i = 0, size; i < length; i += size) {
    int32_t point = decode(bytes, length, i, &size);
    if (point >= 0 && point <= 0xFF) {
      buffer_put_char(&b, (char)point, 1);
    } else if (replace) {
      buffer_put_char(&b, '?', 1);
    } else {
      char message[200];
      snprintf(message, sizeof message, "%s: %s at byte %zu", function,
               point < 0 ? "the bytes are not UTF-8" : "a character outside Latin-1", i);
      buffer_free(&b);
      zt_raise(message);
      return 0;
    }
  }
  return buffer_result(&b, function);
}
