/*
 * Writes a local time as stamp text, taken from one shared clock that setClock replaces, or from
 * the system while that clock is empty.
 */
#include "timestamp.h"

#include <cstdio>
#include <ctime>

namespace quillet {

namespace {

Clock& clockInUse() {
    static Clock clock;
    return clock;
}

LocalTime systemLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
#ifdef _WIN32
    localtime_s(&parts, &now);
#else
    localtime_r(&now, &parts);
#endif
    // tm counts years from 1900 and months from 0: 109 and 7 become 2009 and 8.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min};
}

}  // namespace

void setClock(Clock clock) {
    clockInUse() = std::move(clock);
}

LocalTime currentLocalTime() {
    return clockInUse() ? clockInUse()() : systemLocalTime();
}

std::string formatTimestamp(const LocalTime& time) {
    const int hour = time.hour > 12 ? time.hour - 12 : time.hour;
    char text[64];
    // Five 32-bit ints of up to 11 characters, five separators, AM or PM and the terminator need
    // at most 63 bytes.
    std::snprintf(text, sizeof text, "%d/%d/%d %d:%02d %s", time.month, time.day, time.year, hour,
                  time.minute, time.hour >= 12 ? "PM" : "AM");
    return text;
}

std::string formatTimestamp() {
    return formatTimestamp(currentLocalTime());
}

}  // namespace quillet
