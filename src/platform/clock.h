// clock.h - the local date and time.
#pragma once

namespace zelmar {

struct LocalTime {
  int year;    // e.g. 2026
  int month;   // 1 to 12
  int day;     // 1 to 31
  int hour;    // 0 to 23
  int minute;  // 0 to 59
  int second;  // 0 to 60 (a leap second)
};

// The local time now, in the process's time zone.
LocalTime NowLocal();

}  // namespace zelmar
