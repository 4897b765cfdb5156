/* time.c - the time plug-in: a monotonic clock, the time since the epoch,
   moments written and read by patterns of codes in local time or in UTC, and
   a pause, as the group std\time. A time value is seconds since the epoch
   (1970-01-01 00:00:00 UTC), a double. */
#define _DEFAULT_SOURCE /* tm_gmtoff and tm_zone */
#include <errno.h>
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "argument_values.h"
#include "plugin_support.h"
#include "time_codes.h"

/* Times within this many seconds of the epoch (about 31 million years) are
   written: their milliseconds fit a quad, their years the calendar. */
#define FARTHEST_TIME 1e15

static double seconds_of(clockid_t clock) {
  struct timespec now;
  clock_gettime(clock, &now);
  return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

/* clock(): seconds of a monotonic clock, for measuring what takes how long. */
static ZelmarValue* time_clock(void) { return zt_push_d(seconds_of(CLOCK_MONOTONIC)); }

/* now(): the time value of this moment. */
static ZelmarValue* time_now(void) { return zt_push_d(seconds_of(CLOCK_REALTIME)); }

/* milliseconds(): the milliseconds since the epoch, a quad. */
static ZelmarValue* time_milliseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  return zt_push_q((int64_t)now.tv_sec * 1000 + now.tv_nsec / 1000000);
}

/* Breaks a time value down, rounded to the millisecond, in local time or in
   UTC; 0 when it lies out of reach. */
static int moment_of(double seconds, int utc, Moment* m) {
  if (!(fabs(seconds) <= FARTHEST_TIME)) return 0; /* NaN too */
  int64_t total = llround(seconds * 1000);
  int64_t whole = total / 1000, milliseconds = total % 1000;
  if (milliseconds < 0) milliseconds += 1000, whole -= 1;
  time_t t = (time_t)whole;
  if (utc) {
    if (!gmtime_r(&t, &m->tm)) return 0;
  } else {
    tzset(); /* a TZ changed since is seen */
    if (!localtime_r(&t, &m->tm)) return 0;
  }
  m->milliseconds = (int)milliseconds;
  m->offset = utc ? 0 : m->tm.tm_gmtoff;
  m->zone = utc ? "UTC" : m->tm.tm_zone;
  m->seconds = whole;
  return 1;
}

/* Raises that the pattern holds a code the function does not know, or ends
   in a lone %. */
static void raise_code(const char* function, const char* pattern, char code) {
  char first[64];
  char quoted[3] = {'%', code, 0};
  if (!code) {
    snprintf(first, sizeof first, "%s: the pattern ", function);
    raise_quoted(first, pattern, " ends in a lone %");
  } else {
    snprintf(first, sizeof first, "%s does not know the code ", function);
    raise_quoted(first, quoted, "");
  }
}

/* format(pattern[, time]) and formatUtc: the moment written by the pattern;
   this moment without a time. */
static ZelmarValue* formatting(const char* function, int utc) {
  char* pattern;
  double seconds = seconds_of(CLOCK_REALTIME);
  if (!pop_string(function, 1, &pattern)) return 0;
  if (zt_argument_count() > 0 && !pop_number(function, 2, &seconds, 0)) {
    free(pattern);
    return 0;
  }
  ZelmarValue* result = 0;
  Moment moment;
  char* text = 0;
  char code = 0;
  if (!moment_of(seconds, utc, &moment)) {
    raise_expects(function, "a time within 1e15 seconds of the epoch", 2);
  } else {
    CodesResult written = format_moment(pattern, &moment, &text, &code);
    if (written == CODES_OK)
      result = zt_push_s(text);
    else if (written == CODES_NO_MEMORY)
      zt_raise("Out of memory");
    else
      raise_code(function, pattern, code);
  }
  free(text);
  free(pattern);
  return result;
}

static ZelmarValue* time_format(void) { return formatting("time\\format", 0); }
static ZelmarValue* time_format_utc(void) { return formatting("time\\formatUtc", 1); }

static int leap_year(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

static int days_in_month(int year, int month) {
  static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap_year(year) ? 29 : kDays[month - 1];
}

/* The time value of the fields read; 0 when they name no day (the 31st of
   April) or mktime can not place them. */
static int seconds_of_fields(ReadFields* f, int utc, double* seconds) {
  if (f->has_epoch) {
    *seconds = (double)f->epoch + f->milliseconds / 1000.0;
    return 1;
  }
  if (f->twelve_hour) f->hour = f->hour % 12 + (f->pm ? 12 : 0);
  if (f->day_of_year && !f->read_date) {
    if (f->day_of_year > (leap_year(f->year) ? 366 : 365)) return 0;
    f->month = 1;
    f->day = f->day_of_year; /* January's day past its 31st: normalised below */
  } else if (f->day > days_in_month(f->year, f->month)) {
    return 0;
  }
  struct tm tm = {0};
  tm.tm_year = f->year - 1900;
  tm.tm_mon = f->month - 1;
  tm.tm_mday = f->day;
  tm.tm_hour = f->hour;
  tm.tm_min = f->minute;
  tm.tm_sec = f->second;
  time_t t;
  if (f->has_offset || utc) {
    t = timegm(&tm) - (f->has_offset ? f->offset : 0);
  } else {
    tzset();
    tm.tm_isdst = -1; /* the zone's rule says whether summer time applies */
    errno = 0;
    t = mktime(&tm);
    if (t == (time_t)-1 && errno) return 0;
  }
  *seconds = (double)t + f->milliseconds / 1000.0;
  return 1;
}

/* parse(text, pattern) and parseUtc: the time value of the text read by the
   pattern; the fields it does not read are those of 1970-01-01 00:00:00. */
static ZelmarValue* parsing(const char* function, int utc) {
  char* texts[2] = {0, 0};
  if (!pop_string(function, 1, &texts[0])) return 0;
  if (!pop_string(function, 2, &texts[1])) {
    free(texts[0]);
    return 0;
  }
  ReadFields fields;
  char code = 0;
  double seconds = 0;
  ZelmarValue* result = 0;
  CodesResult read = read_moment(texts[0], texts[1], &fields, &code);
  if (read == CODES_OK && seconds_of_fields(&fields, utc, &seconds)) {
    result = zt_push_d(seconds);
  } else if (read == CODES_UNKNOWN) {
    raise_code(function, texts[1], code);
  } else {
    char first[64];
    snprintf(first, sizeof first, "%s can not read ", function);
    size_t length = strlen(texts[1]) + 8;
    char* rest = malloc(length);
    if (rest) snprintf(rest, length, " as \"%s\"", texts[1]);
    raise_quoted(first, texts[0], rest ? rest : "");
    free(rest);
  }
  free_texts(texts, 2);
  return result;
}

static ZelmarValue* time_parse(void) { return parsing("time\\parse", 0); }
static ZelmarValue* time_parse_utc(void) { return parsing("time\\parseUtc", 1); }

/* pause(milliseconds): waits through std\system\wait, which the library cuts
   at the run's time budget and ends on an interrupt; nothing sleeps here. */
static ZelmarValue* time_pause(void) {
  static const char function[] = "time\\pause";
  int64_t milliseconds;
  if (!pop_whole(function, 1, &milliseconds, 0)) return 0;
  if (milliseconds < 0 || milliseconds > INT32_MAX) {
    raise_expects(function, "milliseconds from 0 to 2147483647", 1);
    return 0;
  }
  ZelmarObject* system = zt_find(zt_std(), "system");
  ZelmarObject* wait = system ? zt_find(system, "wait") : 0;
  if (!wait) {
    raise_function(function, " can not find std\\system\\wait");
    return 0;
  }
  zt_call(wait, zt_arguments1(zt_push_i((int32_t)milliseconds)), 0);
  return 0;
}

PLUGIN_ENTRY void InitLibrary(void) {
  ZelmarObject* group = plugin_group("time");
  plugin_function(group, "clock", time_clock);
  plugin_function(group, "now", time_now);
  plugin_function(group, "milliseconds", time_milliseconds);
  plugin_function(group, "format", time_format);
  plugin_function(group, "formatUtc", time_format_utc);
  plugin_function(group, "parse", time_parse);
  plugin_function(group, "parseUtc", time_parse_utc);
  plugin_function(group, "pause", time_pause);
}
