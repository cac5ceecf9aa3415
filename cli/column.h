// quillet --column: lines kept as the window's adding-machine column. A
// line that starts with + or - goes on from the lines before it (the lines
// so far become the column's entries, as a typed + or - moves the input up
// into the column); any other line clears the column and starts anew.
#pragma once

#include <string>

#include "line_calculation.h"

namespace quillet::cli {

// Readies the column's entries for line, before calculateLine takes it.
void continueColumn(LineTexts& texts, const std::string& line);

}  // namespace quillet::cli
