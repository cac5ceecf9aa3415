// The logarithm's diagnostic trace in its fixed file, C:\Tarnwick\Trace\test.txt.
#pragma once

namespace quillet::shell {

// Makes each run of the logarithm's series write its trace to the fixed
// file, created or emptied, in one piece. Nothing is written while either
// folder of the path or the file itself is a link or another reparse
// point (nor a hard link, a folder or a device), so the trace never lands
// in a file placed elsewhere; a missing folder or a failed write is ignored
// as well. The result of the logarithm never depends on it.
void traceToFixedFile();

}  // namespace quillet::shell
