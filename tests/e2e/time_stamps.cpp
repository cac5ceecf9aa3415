/*
 * Compares a program's text with an expected text whose time stamps can't be known beforehand. A
 * full match first replaces each "{now}" with a stamp worked out from the local clock, then walks
 * text and pattern side by side, literal by literal, with a strict stamp parser at every "{time}".
 * The test for a beginning walks the same way but accepts a text that stops early. Nothing is kept
 * between calls; positions live in local variables.
 */
#include "time_stamps.h"

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

// Matches one time stamp of the program: 8/25/2009 3:05 PM.
bool matchTimestamp(const std::string& text, std::size_t& at) {
    // Takes digits greedily up to the maximum and fails below the minimum, so digits(4, 4) demands
    // exactly four.
    auto digits = [&](int least, int most) {
        int count = 0;
        while (at < text.size() && count < most && isdigit(static_cast<unsigned char>(text[at]))) {
            ++at;
            ++count;
        }
        return count >= least;
    };
    auto literal = [&](const char* s) {
        const std::size_t length = strlen(s);
        // A failed comparison leaves the position alone, which lets "PM" be tried where "AM" just
        // failed.
        if (text.compare(at, length, s) != 0) return false;
        at += length;
        return true;
    };
    return digits(1, 2) && literal("/") && digits(1, 2) && literal("/") && digits(4, 4) &&
           literal(" ") && digits(1, 2) && literal(":") && digits(2, 2) && literal(" ") &&
           (literal("AM") || literal("PM"));
}

// The time stamp of Windows' local time as the program writes it, the given
// minutes ago.
std::string localStamp(int minutesAgo) {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    FILETIME file{};
    SystemTimeToFileTime(&now, &file);
    ULARGE_INTEGER ticks{};
    ticks.LowPart = file.dwLowDateTime;
    ticks.HighPart = file.dwHighDateTime;
    // FILETIME counts in units of 100 ns, so a minute is 600,000,000 of them. Subtracting from the
    // joined 64-bit value carries correctly over hours, days and months.
    ticks.QuadPart -= static_cast<ULONGLONG>(minutesAgo) * 60 * 10000000;
    file.dwLowDateTime = ticks.LowPart;
    file.dwHighDateTime = ticks.HighPart;
    SYSTEMTIME then{};
    FileTimeToSystemTime(&file, &then);
    char stamp[64];
    snprintf(stamp, sizeof stamp, "%d/%d/%d %d:%02d %s", then.wMonth, then.wDay, then.wYear,
             then.wHour > 12 ? then.wHour - 12 : then.wHour, then.wMinute,
             then.wHour >= 12 ? "PM" : "AM");
    return stamp;
}

}  // namespace

bool matchesWithTimes(const std::string& text, const std::string& pattern) {
    if (const std::size_t now = pattern.find("{now}"); now != std::string::npos) {
        // Only the first "{now}" is replaced here; the recursive call deals with the next, so each
        // may independently be the current or the previous minute.
        for (int minutesAgo : {0, 1})
            if (matchesWithTimes(text, pattern.substr(0, now) + localStamp(minutesAgo) +
                                           pattern.substr(now + 5)))
                return true;
        return false;
    }
    std::size_t at = 0, from = 0;
    for (;;) {
        const std::size_t marker = pattern.find("{time}", from);
        const std::string literal =
            pattern.substr(from, marker == std::string::npos ? std::string::npos : marker - from);
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        if (marker == std::string::npos) return at == text.size();
        if (!matchTimestamp(text, at)) return false;
        from = marker + 6;
    }
}

bool beginsLikeWithTimes(const std::string& text, const std::string& pattern) {
    std::size_t at = 0, from = 0;
    for (;;) {
        const std::size_t marker = pattern.find("{time}", from);
        const std::string literal =
            pattern.substr(from, marker == std::string::npos ? std::string::npos : marker - from);
        // Compares only as much of the literal as the text still has: with "Res" against "Result",
        // three characters.
        const std::size_t shared = std::min(literal.size(), text.size() - at);
        if (text.compare(at, shared, literal, 0, shared) != 0) return false;
        at += shared;
        if (at == text.size()) return true;
        if (marker == std::string::npos) return false;
        while (at < text.size() && strchr("0123456789/: AMP", text[at])) ++at;
        if (at == text.size()) return true;
        from = marker + 6;
    }
}
