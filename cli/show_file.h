// quillet --show FILE: a calculation file read as File > Open reads it, and
// printed as File > Print lays out the page.
#pragma once

#include <string>

#include "workspace.h"

namespace quillet::cli {

// Reads the file into the workspace (whose variables and the settings are
// set already), writes the page of the calculations to standard output and
// returns 0; when the file cannot be opened or is no calculation file, the
// message goes to standard error and the result is 1.
int showCalculationFile(Workspace& workspace, const std::string& path);

}  // namespace quillet::cli
