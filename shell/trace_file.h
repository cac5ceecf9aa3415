// The logarithm's diagnostic trace in its fixed file, C:\Tarnwick\Trace\test.txt.
#pragma once

namespace quillet::shell {

// Makes the logarithm's trace go to the fixed file, created or emptied and
// written in one piece, once at the end of each calculation with the last
// run of its series. Nothing is written while either folder of the path or
// the file itself is a link or another reparse point (nor a hard link, a
// folder or a device): the opened file is checked to be the file of the
// path itself, reached through no link at any step, so the trace never
// lands in a file placed elsewhere. While the folder is missing (or not
// plain) no trace is built at all; a failed write is ignored as well. The
// result of the logarithm never depends on it.
void traceToFixedFile();

}  // namespace quillet::shell
