// uidriver.exe: plays end-to-end scripts against FastQuillet.exe.
//
//   uidriver.exe --exe PROGRAM --probe uiprobe.dll --work WORK [--printouts FOLDER]
//                SCRIPT...
//
// Each script starts a fresh program, plays its steps (one a line, '#' for
// comments) and ends the program. Every expectation waits a few seconds for
// its condition; a message box that no expect-message step awaits fails the
// script at the next step. Prints "PASS NAME" or "FAIL NAME: why" for each
// script; the exit status is 0 when all passed. FOLDER, the PDF printer's
// output, is emptied before each script. WORK, a Linux path, is the run's
// own folder for the scripts' files: "{work}" in a script stands for it.
//
// The driver's parts: script_reading.* reads the scripts, script_run.*
// plays one (its steps in the *_steps.cpp files, the windows they act on
// found by finding_windows.cpp), target_program.* is the program under
// test, printouts.* reads the PDF printer's output.
#include <windows.h>
// after windows.h, which it builds on
#include <shlobj.h>

#include <cstdio>
#include <string>
#include <vector>

#include "printouts.h"
#include "script_reading.h"
#include "script_run.h"

int main(int argc, char** argv) {
    std::string exe, probe, printouts, work;
    std::vector<std::string> scripts;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--exe" && i + 1 < argc)
            exe = argv[++i];
        else if (argument == "--printouts" && i + 1 < argc)
            printouts = argv[++i];
        else if (argument == "--probe" && i + 1 < argc)
            probe = argv[++i];
        else if (argument == "--work" && i + 1 < argc)
            work = argv[++i];
        else
            scripts.push_back(argument);
    }
    if (exe.empty() || probe.empty() || work.empty() || scripts.empty()) {
        std::fprintf(stderr,
                     "usage: uidriver.exe --exe PROGRAM --probe uiprobe.dll --work WORK "
                     "[--printouts FOLDER] SCRIPT...\n");
        return 2;
    }
    setWorkFolder(work);
    char documents[MAX_PATH] = {};
    if (SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, documents) == S_OK)
        setDocumentsFolder(documents);
    // The accessibility steps talk to the program's controls through COM.
    CoInitialize(nullptr);
    int passed = 0, failed = 0;
    for (const std::string& path : scripts) {
        const std::size_t slash = path.find_last_of("\\/");
        const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash);
        const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
        std::vector<Step> steps;
        std::string failure;
        // Each script starts with no printouts left from an earlier one.
        if (!printouts.empty()) removePrintouts(printouts);
        if (readScript(path, steps, failure)) failure = ScriptRun(exe, probe, folder).play(steps);
        if (failure.empty()) {
            ++passed;
            std::printf("PASS %s\n", name.c_str());
        } else {
            ++failed;
            std::printf("FAIL %s: %s\n", name.c_str(), failure.c_str());
        }
        std::fflush(stdout);
    }
    return failed == 0 ? 0 : 1;
}
