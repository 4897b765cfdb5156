/* regex.c - the regex plug-in: POSIX extended regular expressions for scripts,
   as the group std\regex with match?, search, replace and split. */
#include <regex.h>
#include <stdlib.h>
#include <string.h>

#include "plugin_support.h"

#define GROUPS 10

/* Compiles the pattern; raises the error with regerror's text when it is bad. */
static int compile(regex_t* compiled, const char* pattern) {
  int code = regcomp(compiled, pattern, REG_EXTENDED);
  if (code == 0) return 1;
  char reason[256];
  regerror(code, compiled, reason, sizeof reason);
  char* rest = malloc(strlen(reason) + 3);
  if (rest) {
    strcpy(rest, ": ");
    strcat(rest, reason);
  }
  raise_quoted("Bad regular expression ", pattern, rest ? rest : "");
  free(rest);
  return 0;
}

/* Pops the pattern and the text and compiles the pattern; 0 with an error. */
static int prepare(const char* function, char** texts, int count, regex_t* compiled) {
  if (!pop_texts(function, texts, count)) return 0;
  if (compile(compiled, texts[0])) return 1;
  free_texts(texts, count);
  return 0;
}

/* The next match at or after `from`; REG_NOTBOL past the start, so that ^
   anchors only at the beginning of the whole text. */
static int next_match(const regex_t* compiled, const char* text, size_t length, size_t from, regmatch_t* groups) {
  /* The range is given (REG_STARTEND), so the rest of the text is not
     measured again at every match: a split into n pieces stays linear. The
     offsets come back from the start of the text. */
  groups[0].rm_so = (regoff_t)from;
  groups[0].rm_eo = (regoff_t)length;
  return regexec(compiled, text, GROUPS, groups, REG_STARTEND | (from ? REG_NOTBOL : 0)) == 0;
}

/* match?(pattern, text): whether the whole text matches. */
static ZelmarValue* regex_match(void) {
  char* texts[2];
  regex_t compiled;
  if (!prepare("regex\\match?", texts, 2, &compiled)) return 0;
  regmatch_t groups[GROUPS];
  /* The leftmost match is also the longest there: it covers the whole text
     whenever any match does. */
  int whole = next_match(&compiled, texts[1], strlen(texts[1]), 0, groups) && groups[0].rm_so == 0 &&
              (size_t)groups[0].rm_eo == strlen(texts[1]);
  regfree(&compiled);
  free_texts(texts, 2);
  return zt_push_b(whole);
}

/* search(pattern, text): the first matched text, or false when none. */
static ZelmarValue* regex_search(void) {
  char* texts[2];
  regex_t compiled;
  if (!prepare("regex\\search", texts, 2, &compiled)) return 0;
  regmatch_t groups[GROUPS];
  ZelmarValue* result;
  if (next_match(&compiled, texts[1], strlen(texts[1]), 0, groups)) {
    texts[1][groups[0].rm_eo] = 0;
    result = zt_push_s(texts[1] + groups[0].rm_so);
  } else {
    result = zt_push_b(0);
  }
  regfree(&compiled);
  free_texts(texts, 2);
  return result;
}

/* A growing text for replace's result. */
typedef struct {
  char* text;
  size_t length, capacity;
  int failed;
} Buffer;

static void put(Buffer* b, const char* text, size_t length) {
  if (b->failed) return;
  if (b->length + length + 1 > b->capacity) {
    size_t capacity = (b->length + length + 1) * 2;
    char* grown = realloc(b->text, capacity);
    if (!grown) {
      b->failed = 1;
      return;
    }
    b->text = grown;
    b->capacity = capacity;
  }
  memcpy(b->text + b->length, text, length);
  b->length += length;
  b->text[b->length] = 0;
}

/* The replacement with \0..\9 standing for the match and its groups (a group
   that took no part gives nothing) and \\ for one backslash. */
static void put_replacement(Buffer* b, const char* replacement, const char* text, const regmatch_t* groups) {
  for (const char* r = replacement; *r; ++r) {
    if (r[0] == '\\' && r[1] >= '0' && r[1] <= '9') {
      const regmatch_t* g = &groups[r[1] - '0'];
      if (g->rm_so >= 0) put(b, text + g->rm_so, (size_t)(g->rm_eo - g->rm_so));
      ++r;
    } else if (r[0] == '\\' && r[1] == '\\') {
      put(b, "\\", 1);
      ++r;
    } else {
      put(b, r, 1);
    }
  }
}

/* replace(pattern, text, replacement): every match replaced. An empty match
   is replaced too, and the character after it is kept, so the search moves on. */
static ZelmarValue* regex_replace(void) {
  char* texts[3];
  regex_t compiled;
  if (!prepare("regex\\replace", texts, 3, &compiled)) return 0;
  const char* text = texts[1];
  size_t length = strlen(text), at = 0;
  Buffer b = {0, 0, 0, 0};
  put(&b, "", 0);
  regmatch_t groups[GROUPS];
  while (at <= length && next_match(&compiled, text, length, at, groups)) {
    size_t start = (size_t)groups[0].rm_so, end = (size_t)groups[0].rm_eo;
    put(&b, text + at, start - at);
    put_replacement(&b, texts[2], text, groups);
    if (end == start) {
      if (end < length) put(&b, text + end, 1);
      end += 1;
    }
    at = end;
  }
  if (at < length) put(&b, text + at, length - at);
  ZelmarValue* result = b.failed ? (zt_raise("Out of memory"), (ZelmarValue*)0) : zt_push_s(b.text);
  free(b.text);
  regfree(&compiled);
  free_texts(texts, 3);
  return result;
}

/* split(pattern, text): a queue of the pieces between the matches. Empty
   matches do not split, so a pattern that can match nothing cuts only where
   it matches something. */
static ZelmarValue* regex_split(void) {
  char* texts[2];
  regex_t compiled;
  if (!prepare("regex\\split", texts, 2, &compiled)) return 0;
  const char* text = texts[1];
  size_t length = strlen(text), piece = 0, at = 0;
  ZelmarValue* queue = zt_push_queue();
  regmatch_t groups[GROUPS];
  while (at <= length && next_match(&compiled, text, length, at, groups)) {
    size_t start = (size_t)groups[0].rm_so, end = (size_t)groups[0].rm_eo;
    if (end == start) {
      at = start + 1;
      continue;
    }
    append_text(queue, text + piece, start - piece);
    piece = at = end;
  }
  append_text(queue, text + piece, length - piece);
  regfree(&compiled);
  free_texts(texts, 2);
  return queue;
}

PLUGIN_ENTRY void InitLibrary(void) {
  ZelmarObject* group = plugin_group("regex");
  plugin_function(group, "match?", regex_match);
  plugin_function(group, "search", regex_search);
  plugin_function(group, "replace", regex_replace);
  plugin_function(group, "split", regex_split);
}
