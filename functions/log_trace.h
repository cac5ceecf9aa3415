// Where the natural logarithm's diagnostic trace goes. After each run of its
// series the logarithm hands the finished text to the sink in one piece; by
// default there is no sink and no trace.
#pragma once

namespace quillet {

// Receives the whole trace text (length characters, NUL-terminated).
using LogTraceSink = void (*)(const char* text, int length);

// The fixed trace file of the Windows program.
inline constexpr const char* WindowsTracePath = "C:\\Tarnwick\\Trace\\test.txt";

// Sets the sink; nullptr turns the trace off.
void setLogTraceSink(LogTraceSink sink);
LogTraceSink logTraceSink();

// Makes the sink write each trace to the file at path (created or emptied,
// written in one piece, closed); a failed open or write is ignored. nullptr
// turns the trace off. The path is copied whole.
void traceToFile(const char* path);

}  // namespace quillet
