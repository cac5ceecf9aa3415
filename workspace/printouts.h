// The three printed pages, as lines: the calculations, the instructions
// text and a table of help lines. Each carries the time of printing.
#pragma once

#include <string>
#include <vector>

#include "window_system.h"
#include "workspace.h"

namespace quillet {

// Help texts print at most this many lines of their own.
inline constexpr std::size_t HelpTextPrintLines = 99;

// "Quillet", an empty line, each saved calculation's lines and an empty
// line, the present calculation (as of the last change handling) and
// "Printed: " with the time. Drawn without tab expansion.
Page printCalculations(const Workspace& workspace);

// "Quillet Calculator  Printed: " with the time, an empty line, then the
// text's lines (split at line feeds, carriage returns dropped), at most 99.
Page printHelpText(const std::string& text);

// "Quillet  Printed: " with the time, then the table's lines in order.
Page printHelpTable(const std::vector<std::string>& lines);

}  // namespace quillet
