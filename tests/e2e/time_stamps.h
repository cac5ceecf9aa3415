// The time stamps in expected texts: "{time}" stands for any time stamp of
// the program (8/25/2009 3:05 PM), "{now}" for that of Windows' local time.
#pragma once

#include <string>

// The expected text, where "{time}" stands for a time stamp and "{now}" for
// the time stamp of Windows' local time now (or a minute ago, when the
// minute turned meanwhile).
bool matchesWithTimes(const std::string& text, const std::string& pattern);

// A beginning of a text that matchesWithTimes would take: the literal parts
// as far as the text goes, "{time}" any run of a time stamp's characters.
bool beginsLikeWithTimes(const std::string& text, const std::string& pattern);
