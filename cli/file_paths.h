// The files quillet itself opens (the trace), by UTF-8 paths: on Windows
// through the wide calls, so that a folder named in any script is found.
#pragma once

#include <cstdio>
#include <string>

namespace quillet::cli {

// std::fopen of path; null with errno set when it cannot be opened.
std::FILE* openFile(const std::string& path, const char* mode);

// Whether anything (a file, a folder) is at path.
bool fileExists(const std::string& path);

// Removes the file at path; false with errno set when it cannot.
bool removeFile(const std::string& path);

}  // namespace quillet::cli
