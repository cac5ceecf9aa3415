// The print dialog and the printouts read back from the PDF printer.
#include <algorithm>

#include "printouts.h"
#include "script_run.h"
#include "system_access.h"
#include "time_stamps.h"

// Takes "OK | OWNER" or "Cancel | OWNER", checks that the dialog belongs to the window named
// OWNER, presses the button and waits for the dialog to go.
std::string ScriptRun::printDialog(const std::string& rest) {
    const std::size_t bar = rest.find(" | ");
    const std::string answer = rest.substr(0, bar);
    int id = 0;
    if (lstrcmpiA(answer.c_str(), "OK") == 0) id = IDOK;
    if (lstrcmpiA(answer.c_str(), "Cancel") == 0) id = IDCANCEL;
    if (!id || bar == std::string::npos) return "write the step as print-dialog OK|Cancel | OWNER";
    const std::string owner = unescape(rest.substr(bar + 3));
    HWND dialog = nullptr;
    // A message box ends the wait as well, so that it is reported with its text instead of as a
    // timeout.
    waitFor([&] {
        for (HWND found : program_.dialogs())
            if (TargetProgram::isPrintDialog(found) || TargetProgram::isMessageBox(found))
                dialog = found;
        return dialog != nullptr;
    });
    if (!dialog) return "no print dialog";
    if (TargetProgram::isMessageBox(dialog)) return "a message box instead: " + describe(dialog);
    HWND ownerWindow = GetWindow(dialog, GW_OWNER);
    // A missing owner is tested by itself, because windowNamed may find nothing either and two
    // null handles would count as a match.
    if (!ownerWindow || ownerWindow != windowNamed(owner))
        return "the print dialog belongs to " +
               visible(program_.textOf(ownerWindow).value_or("no window")) + ", expected " +
               visible(owner);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    if (!waitFor([&] { return !IsWindow(dialog); })) return "the print dialog stays open";
    program_.sync();
    return {};
}

// Compares the oldest waiting printout with the step's block line by line and uses it up, so the
// next such step reads the next print job.
std::string ScriptRun::expectPrintout(const Step& step) {
    std::string error;
    const auto lines = blockLines(step, error);
    if (!lines) return error;
    std::vector<std::string> wanted;
    // "{page}" becomes a form feed alone on its line, the page break that withoutUnseenLines looks
    // for. The other lines are unescaped first, so that a \t in the script is a real tab when
    // printedForm sets its columns.
    for (const std::string& line : *lines)
        wanted.push_back(line == "{page}" ? "\f" : printedForm(unescape(line)));
    const std::string folder = resolvePath(step.rest);
    std::vector<std::string> printouts;
    // The list is assigned inside the condition, so the one that ended the wait is the one used
    // below.
    if (!waitFor([&] { return !(printouts = printoutsIn(folder)).empty(); }, PrintTimeoutMs))
        return "no printout in " + folder;
    const std::string path = printouts.front();
    const std::string text = readWholeFile(path).value_or("");
    // Both files go before the comparison, so a mismatch leaves nothing behind for a later step.
    // Cutting the four characters of ".txt" turns "job_3.pdf.txt" into "job_3.pdf".
    DeleteFileA(path.c_str());
    DeleteFileA(path.substr(0, path.size() - 4).c_str());  // the PDF
    // Starting with one empty line, "a\nb\n" gives "a", "b" and an empty last line, which
    // withoutUnseenLines drops.
    std::vector<std::string> seen(1);
    for (char c : text) {
        if (c == '\n')
            seen.emplace_back();
        else
            seen.back() += c;
    }
    seen = withoutUnseenLines(seen);
    wanted = withoutUnseenLines(wanted);
    // Runs to the end of the longer list, so missing and surplus lines both fail, shown against
    // "(nothing)".
    for (std::size_t i = 0; i < std::max(seen.size(), wanted.size()); ++i) {
        const std::string got = i < seen.size() ? seen[i] : "(nothing)";
        const std::string expected = i < wanted.size() ? wanted[i] : "(nothing)";
        // A line that ran off the sheet's right edge shows its beginning.
        const std::string cut = " {cut}";
        // For "Total of the {cut}" only "Total of the" has to match the beginning of the expected
        // line. If it does not, the line still gets the full comparison, which then words the
        // failure.
        if (got.size() > cut.size() && got.compare(got.size() - cut.size(), cut.size(), cut) == 0) {
            const std::string shown = got.substr(0, got.size() - cut.size());
            if (beginsLikeWithTimes(shown, expected)) continue;
        }
        if (!matchesWithTimes(got, expected))
            return "printout line " + std::to_string(i + 1) + " is " + visible(got) +
                   ", expected " + visible(expected);
    }
    return {};
}
