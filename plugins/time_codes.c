/* time_codes.c - writing a moment by a pattern of codes and reading one back;
   the names of days and months are English, whatever the locale. */
#include "time_codes.h"

#include <stdlib.h>
#include <string.h>
#include <strings.h>

/* Two small pattern interpreters: one turns a Moment into text, the other fills ReadFields from
   text. In both, a loop walks the pattern, takes plain characters literally and passes the letter
   after a % to a switch, whose F and T codes re-enter the loop with a fixed pattern. The writer
   appends to one growing Text, and running out of memory becomes a result only at the end. The
   reader moves a single pointer through the text and vets the whole pattern before it starts. It
   only collects fields; combining them into a moment is left to the caller. */
static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
/* Both arrays are indexed by struct tm fields, with Sunday and January at 0, so their order must
   stay. The first three letters must differ between entries, since the short forms are cut from
   them. */
static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

/* ---- Writing ----------------------------------------------------------- */

/* A growing text. */
typedef struct {
  /* Once allocated, the block ends in a zero byte, which length leaves out and capacity counts. */
  char* text;
  size_t length, capacity;
  /* Never cleared once set: later puts do nothing, so callers need not test each one. */
  int failed;
} Text;

static void put(Text* t, const char* s, size_t n) {
  if (t->failed) return;
  if (t->length + n + 1 > t->capacity) {
    /* Doubling keeps one-character appends from reallocating every time: at length 9, one more
       needs 11 bytes and asks for 22. */
    size_t capacity = (t->length + n + 1) * 2;
    char* grown = realloc(t->text, capacity);
    /* A failed realloc leaves the old block allocated, so t->text stays valid for format_moment to
       free. */
    if (!grown) {
      t->failed = 1;
      return;
    }
    t->text = grown;
    t->capacity = capacity;
  }
  memcpy(t->text + t->length, s, n);
  t->length += n;
  t->text[t->length] = 0;
}

static void put_text(Text* t, const char* s) { put(t, s, strlen(s)); }

/* n with at least `width` digits, filled with `fill` in front; a "-" before
   a negative number. */
static void put_number(Text* t, int64_t n, int width, char fill) {
  char digits[24];
  int count = 0;
  /* Negated as unsigned, because the lowest int64_t has no positive counterpart. */
  uint64_t magnitude = n < 0 ? 0 - (uint64_t)n : (uint64_t)n;
  /* The loop runs at least once, so 0 gives "0". Digits come out lowest first, 20 at most, and are
     put in reverse. */
  do {
    digits[count++] = (char)('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude);
  if (n < 0) put(t, "-", 1);
  /* The sign is not counted in the width: -5 at width 4 gives "-0005". */
  for (int i = count; i < width; ++i) put(t, &fill, 1);
  while (count) put(t, &digits[--count], 1);
}

static CodesResult write_codes(Text* t, const char* pattern, const Moment* m, char* code);

/* Writes the one code c; CODES_UNKNOWN when it is none. */
static CodesResult write_code(Text* t, char c, const Moment* m, char* code) {
  const struct tm* tm = &m->tm;
  switch (c) {
    case 'Y': put_number(t, (int64_t)tm->tm_year + 1900, 4, '0'); break;
    /* The second % keeps years before 0 in 0..99: for -5, -5 + 100 gives 95. */
    case 'y': put_number(t, (((int64_t)tm->tm_year + 1900) % 100 + 100) % 100, 2, '0'); break;
    case 'm': put_number(t, tm->tm_mon + 1, 2, '0'); break;
    case 'd': put_number(t, tm->tm_mday, 2, '0'); break;
    case 'e': put_number(t, tm->tm_mday, 2, ' '); break;
    case 'H': put_number(t, tm->tm_hour, 2, '0'); break;
    /* Hours 0 and 12 both write 12; 13 writes 01. */
    case 'I': put_number(t, tm->tm_hour % 12 ? tm->tm_hour % 12 : 12, 2, '0'); break;
    case 'M': put_number(t, tm->tm_min, 2, '0'); break;
    case 'S': put_number(t, tm->tm_sec, 2, '0'); break;
    case 'L': put_number(t, m->milliseconds, 3, '0'); break;
    case 'p': put_text(t, tm->tm_hour < 12 ? "AM" : "PM"); break;
    case 'j': put_number(t, tm->tm_yday + 1, 3, '0'); break;
    case 'a': put(t, kDays[tm->tm_wday], 3); break;
    case 'A': put_text(t, kDays[tm->tm_wday]); break;
    case 'b': put(t, kMonths[tm->tm_mon], 3); break;
    case 'B': put_text(t, kMonths[tm->tm_mon]); break;
    case 'u': put_number(t, tm->tm_wday ? tm->tm_wday : 7, 1, '0'); break;
    case 'w': put_number(t, tm->tm_wday, 1, '0'); break;
    case 'z': {
      /* The sign is split off first so that both parts are positive: -19800 gives 330 minutes,
         written "-0530". */
      long minutes = (m->offset < 0 ? -m->offset : m->offset) / 60;
      put(t, m->offset < 0 ? "-" : "+", 1);
      put_number(t, minutes / 60, 2, '0');
      put_number(t, minutes % 60, 2, '0');
      break;
    }
    case 'Z': put_text(t, m->zone ? m->zone : ""); break;
    case 's': put_number(t, m->seconds, 1, '0'); break;
    case 'F': return write_codes(t, "%Y-%m-%d", m, code);
    case 'T': return write_codes(t, "%H:%M:%S", m, code);
    case '%': put(t, "%", 1); break;
    default: *code = c; return CODES_UNKNOWN;
  }
  return CODES_OK;
}

static CodesResult write_codes(Text* t, const char* pattern, const Moment* m, char* code) {
  for (const char* p = pattern; *p; ++p) {
    if (*p != '%') {
      put(t, p, 1);
      continue;
    }
    /* A % that ends the pattern passes the zero byte, which is no code; the return below then
       keeps the loop from stepping past the end. */
    CodesResult result = write_code(t, *++p, m, code);
    if (result != CODES_OK) return result;
  }
  return CODES_OK;
}

CodesResult format_moment(const char* pattern, const Moment* moment, char** text, char* code) {
  Text t = {0, 0, 0, 0};
  /* Allocates at once, so an empty pattern still yields an empty string and not null. */
  put(&t, "", 0);
  CodesResult result = write_codes(&t, pattern, moment, code);
  if (result == CODES_OK && t.failed) result = CODES_NO_MEMORY;
  if (result != CODES_OK) {
    free(t.text);
    return result;
  }
  *text = t.text;
  return CODES_OK;
}

/* ---- Reading ----------------------------------------------------------- */

/* Reads from 1 (or exactly `least`) to `most` digits into *out, which must
   lie in low..high. */
static int read_number(const char** p, int least, int most, int low, int high, int* out) {
  int value = 0, count = 0;
  /* Stopping at `most` lets codes stand without separators: "%H%M" reads "0930" as 9 and 30. */
  while (count < most && **p >= '0' && **p <= '9') {
    value = value * 10 + (**p - '0');
    ++*p;
    ++count;
  }
  if (count < least || count == 0) return 0;
  *out = value;
  return value >= low && value <= high;
}

/* Reads one of the names, full or its first three letters, in any case;
   gives its index or -1. */
static int read_name(const char** p, const char* const* names, int count) {
  /* Full names go first; otherwise "March" would match as "Mar" and leave "ch" unread. */
  for (int full = 1; full >= 0; --full)
    for (int i = 0; i < count; ++i) {
      size_t length = full ? strlen(names[i]) : 3;
      if (strncasecmp(*p, names[i], length) == 0) {
        *p += length;
        return i;
      }
    }
  return -1;
}

/* %z: Z, or a sign, two digits of hours, an optional colon and two of minutes. */
static int read_offset(const char** p, ReadFields* f) {
  f->has_offset = 1;
  if (**p == 'Z') {
    ++*p;
    f->offset = 0;
    return 1;
  }
  /* The sign applies to hours and minutes together: "-05:30" gives -(18000 + 1800) = -19800. */
  int sign = **p == '-' ? -1 : **p == '+' ? 1 : 0, hours, minutes;
  if (!sign) return 0;
  ++*p;
  if (!read_number(p, 2, 2, 0, 23, &hours)) return 0;
  if (**p == ':') ++*p;
  if (!read_number(p, 2, 2, 0, 59, &minutes)) return 0;
  f->offset = sign * (hours * 3600L + minutes * 60L);
  return 1;
}

/* %s: an optional "-" and the digits of whole seconds, within a quad. */
static int read_epoch(const char** p, ReadFields* f) {
  int negative = **p == '-';
  if (negative) ++*p;
  uint64_t value = 0;
  int count = 0;
  for (; **p >= '0' && **p <= '9'; ++*p, ++count) {
    /* The bound is 2^63 / 10 rounded down, so the multiplication below cannot overflow 64 unsigned
       bits; the last digit's excess is caught after the loop. */
    if (value > (UINT64_C(1) << 62) / 5) return 0; /* past 2^63 at the next digit */
    value = value * 10 + (uint64_t)(**p - '0');
  }
  if (!count || value > (UINT64_C(1) << 63) - 1) return 0;
  f->has_epoch = 1;
  f->epoch = negative ? -(int64_t)value : (int64_t)value;
  return 1;
}

static CodesResult read_codes(const char** p, const char* pattern, ReadFields* f, char* code);

/* Reads the one code c at *p; CODES_NO_MATCH when the text does not fit it. */
static CodesResult read_code(const char** p, char c, ReadFields* f, char* code) {
  int ok = 1, ignored;
  switch (c) {
    case 'Y': ok = read_number(p, 1, 4, 0, 9999, &f->year); break;
    case 'y':
      ok = read_number(p, 2, 2, 0, 99, &f->year);
      /* 68 becomes 2068 and 69 becomes 1969. */
      f->year += f->year < 69 ? 2000 : 1900;
      break;
    case 'm': ok = read_number(p, 1, 2, 1, 12, &f->month), f->read_date = 1; break;
    case 'e':
      if (**p == ' ') ++*p; /* fall through */
    case 'd': ok = read_number(p, 1, 2, 1, 31, &f->day), f->read_date = 1; break;
    case 'H': ok = read_number(p, 1, 2, 0, 23, &f->hour), f->twelve_hour = 0; break;
    case 'I': ok = read_number(p, 1, 2, 1, 12, &f->hour), f->twelve_hour = 1; break;
    case 'M': ok = read_number(p, 1, 2, 0, 59, &f->minute); break;
    case 'S': ok = read_number(p, 1, 2, 0, 60, &f->second); break;
    /* Exactly three digits, so the number is milliseconds as it stands; "5" does not match. */
    case 'L': ok = read_number(p, 3, 3, 0, 999, &f->milliseconds); break;
    case 'j': ok = read_number(p, 1, 3, 1, 366, &f->day_of_year); break;
    case 'p': {
      const char* const kHalves[] = {"AM", "PM"};
      int half = -1;
      for (int i = 0; i < 2 && half < 0; ++i)
        if (strncasecmp(*p, kHalves[i], 2) == 0) half = i;
      ok = half >= 0;
      if (ok) *p += 2, f->pm = half;
      break;
    }
    case 'a':
    /* The day's name must be a real one but is not stored or compared with the date; %u and %w are
       likewise only checked for range. */
    case 'A': ok = read_name(p, kDays, 7) >= 0; break;
    case 'b':
    case 'B': {
      int month = read_name(p, kMonths, 12);
      ok = month >= 0;
      if (ok) f->month = month + 1, f->read_date = 1;
      break;
    }
    case 'u': ok = read_number(p, 1, 1, 1, 7, &ignored); break;
    case 'w': ok = read_number(p, 1, 1, 0, 6, &ignored); break;
    case 'z': ok = read_offset(p, f); break;
    case 's': ok = read_epoch(p, f); break;
    case 'F': return read_codes(p, "%Y-%m-%d", f, code);
    case 'T': return read_codes(p, "%H:%M:%S", f, code);
    /* Moves on only after a match, so the pointer cannot pass the text's end. */
    case '%': ok = **p == '%', *p += ok; break;
    default: *code = c; return CODES_UNKNOWN;
  }
  return ok ? CODES_OK : CODES_NO_MATCH;
}

static CodesResult read_codes(const char** p, const char* pattern, ReadFields* f, char* code) {
  for (const char* q = pattern; *q; ++q) {
    if (*q != '%') {
      /* Also catches a text that ends early, as *q is never zero here. */
      if (**p != *q) return CODES_NO_MATCH;
      ++*p;
      continue;
    }
    CodesResult result = read_code(p, *++q, f, code);
    if (result != CODES_OK) return result;
  }
  return CODES_OK;
}

/* The pattern's first code that is not read, so that it is named whatever
   the text; CODES_OK when there is none. */
static CodesResult check_read_codes(const char* pattern, char* code) {
  for (const char* q = pattern; *q; ++q) {
    if (*q != '%') continue;
    char c = *++q;
    /* The zero byte needs its own test, because strchr would find it at the end of the list. A
       letter added here needs a case in read_code too. */
    if (!c || !strchr("YymdeHIMSLjpaAbBuwzsFT%", c)) {
      *code = c;
      return CODES_UNKNOWN;
    }
  }
  return CODES_OK;
}

CodesResult read_moment(const char* text, const char* pattern, ReadFields* fields, char* code) {
  /* Comes before the fields are reset, so an unknown code leaves them untouched; after
     CODES_NO_MATCH they may be partly filled. */
  if (check_read_codes(pattern, code) != CODES_OK) return CODES_UNKNOWN;
  memset(fields, 0, sizeof *fields);
  fields->year = 1970;
  fields->month = fields->day = 1;
  const char* p = text;
  CodesResult result = read_codes(&p, pattern, fields, code);
  /* Text left over after the pattern is a mismatch. */
  if (result == CODES_OK && *p) result = CODES_NO_MATCH;
  return result;
}
