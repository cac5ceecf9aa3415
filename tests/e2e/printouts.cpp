/*
 * Finds and clears the printer's output files, and brings expected text into the shape in which a
 * sheet shows it. The two text helpers work on strings alone, the two folder functions on the
 * files themselves. Names come back with their folder in front, ready to open.
 */
#include "printouts.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

void removePrintouts(const std::string& folder) {
    for (const char* pattern : {"\\*.pdf", "\\*.pdf.txt"}) {
        WIN32_FIND_DATAA entry;
        HANDLE search = FindFirstFileA((folder + pattern).c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) continue;
        do DeleteFileA((folder + "\\" + entry.cFileName).c_str());
        while (FindNextFileA(search, &entry));
        FindClose(search);
    }
}

std::string printedForm(const std::string& line) {
    // A tab always adds at least one blank: after "ab" it adds three, to column 5, and at column 5
    // it adds five more.
    constexpr std::size_t TabColumns = 5;
    std::string out;
    for (char c : line) {
        if (c == '\t')
            out.append(TabColumns - out.size() % TabColumns, ' ');
        else
            out += c;
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

// The lines "a", "", "\f", "", "b" become "a", "\f", "", "b": blanks at the top of a sheet stay,
// since they push the text down.
std::vector<std::string> withoutUnseenLines(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (line == "\f")
            while (!kept.empty() && kept.back().empty()) kept.pop_back();
        kept.push_back(line);
    }
    while (!kept.empty() && kept.back().empty()) kept.pop_back();
    return kept;
}

std::vector<std::string> printoutsIn(const std::string& folder) {
    std::vector<std::pair<int, std::string>> found;
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*.pdf.txt").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE) return {};
    do {
        const std::string name = entry.cFileName;
        // The number after the last "job_" is compared as a number, so job_9 comes before job_10.
        // Names without it count as 0 and come first; equal numbers are ordered by name.
        const std::size_t job = name.rfind("job_");
        found.push_back({job == std::string::npos ? 0 : atoi(name.c_str() + job + 4), name});
    } while (FindNextFileA(search, &entry));
    FindClose(search);
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& printout : found) names.push_back(folder + "\\" + printout.second);
    return names;
}
