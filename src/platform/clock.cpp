// clock.cpp - the local date and time through localtime_r.
#include "platform/clock.h"

#include <ctime>

namespace zelmar {

LocalTime NowLocal() {
  std::time_t now = std::time(nullptr);
  std::tm parts{};
  localtime_r(&now, &parts);
  return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec};
}

}  // namespace zelmar
