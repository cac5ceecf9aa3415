// The time stamp of saved calculations, calculation files and printouts,
// from a clock that tests can set.
#pragma once

#include <functional>
#include <string>

namespace quillet {

struct LocalTime {
    int year = 2000;
    int month = 1;  // 1 .. 12
    int day = 1;
    int hour = 0;  // 0 .. 23
    int minute = 0;
};

using Clock = std::function<LocalTime()>;

// Replaces the clock behind formatTimestamp; an empty clock is the system's
// local time again.
void setClock(Clock clock);
LocalTime currentLocalTime();

// month/day/year hour:minute AM or PM: 8/25/2009 3:05 PM. Hours 13 to 23 are
// written as 1 to 11; 12 stays 12 (PM) and 0 stays 0 (AM).
std::string formatTimestamp(const LocalTime& time);
std::string formatTimestamp();

}  // namespace quillet
