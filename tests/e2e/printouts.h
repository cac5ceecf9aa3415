// The printouts of the PDF printer as the driver reads them: the texts that
// pdf-to-text leaves beside each PDF in the printer's output folder.
#pragma once

#include <string>
#include <vector>

// Removes the PDFs and their texts from the printer's output folder.
void removePrintouts(const std::string& folder);

// The printouts waiting in a folder (the texts pdf-to-text leaves beside
// each PDF), the oldest print job first.
std::vector<std::string> printoutsIn(const std::string& folder);

// A printed line as the printer's text shows it, in columns of one
// character width: a tab goes on to the next stop of five characters
// (the help pages' tab distance), no blanks at the end.
std::string printedForm(const std::string& line);

// Empty lines at the end of a sheet leave no trace on it: they are
// dropped before each page break and at the end.
std::vector<std::string> withoutUnseenLines(const std::vector<std::string>& lines);
