// Printing a page of lines: the print dialog, then the lines drawn on the
// printer, on as many sheets as they need.
#pragma once

#include <windows.h>

#include "window_system.h"

namespace quillet::shell {

// Shows the print dialog owned by `owner` and prints the page on the chosen
// printer; cancelled, nothing is printed.
void printPage(HWND owner, const Page& page);

}  // namespace quillet::shell
