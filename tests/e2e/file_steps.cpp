// The steps on files, and the Linux commands of the unix step.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "script_run.h"
#include "system_access.h"
#include "time_stamps.h"

// Checks and writes files from a step's block, runs shell commands and expands block lines that
// quote a file. Both expectFile and writeFile end each block line with '\n', the last one too.
// runUnix writes a script, starts it and learns of its end through a status file, under paths that
// serve the shell as they are and Windows calls through drive Z:.
std::string ScriptRun::expectFile(const Step& step) {
    std::string wanted;
    for (const std::string& line : step.block) wanted += line + '\n';
    const std::string path = resolvePath(step.rest);
    std::optional<std::string> seen;
    if (waitFor([&] {
            seen = readWholeFile(path);
            return seen && matchesWithTimes(*seen, wanted);
        }))
        return {};
    if (!seen) return "cannot read " + path;
    return "the file holds " + visible(*seen) + ", expected " + visible(wanted);
}

std::string ScriptRun::writeFile(const Step& step) {
    std::string text;
    for (const std::string& line : step.block) text += line + '\n';
    const std::string path = resolvePath(step.rest);
    const std::size_t slash = path.find_last_of('\\');
    // Makes the last folder of the path and no parents above it. The result is ignored, as the
    // folder may exist already; a folder that is still missing shows when the file is opened.
    if (slash != std::string::npos)
        CreateDirectoryW(widened(path.substr(0, slash)).c_str(), nullptr);
    std::ofstream out(std::filesystem::path(widened(path)), std::ios::binary | std::ios::trunc);
    out << text;
    // Closed before the test below, so that a failure to flush the text is reported too.
    out.close();
    return out ? "" : "cannot write " + path;
}

std::string ScriptRun::runUnix(const std::string& written) {
    const std::string command = withWorkFolderOnLinux(written);
    static int count = 0;
    // The process id and a running count keep the files of one step apart from those of another
    // step or driver.
    const std::string base = withWorkFolderOnLinux("{work}/unix-step-") +
                             std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++count);
    auto windows = [](std::string path) {
        for (char& c : path)
            if (c == '/') c = '\\';
        // "/tmp/a.sh" becomes "Z:\tmp\a.sh".
        return "Z:" + path;
    };
    {
        std::ofstream script(windows(base + ".sh"), std::ios::binary | std::ios::trunc);
        // The status is written under another name and then moved, so a .status file appears only
        // when its line is complete and the output is finished. The parentheses run the command in
        // a subshell: an "exit 3" in it ends just that, and 3 is still recorded.
        script << "(" << command << ") >" << base << ".out 2>&1\necho $? >" << base << ".tmp\nmv "
               << base << ".tmp " << base << ".status\n";
        if (!script) return "cannot write the script of the command";
    }
    std::string line = "Z:\\bin\\sh " + base + ".sh";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return "cannot start /bin/sh";
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    std::string status;
    const bool ended = waitFor(
        [&] {
            std::ifstream in(windows(base + ".status"));
            return static_cast<bool>(std::getline(in, status));
        },
        UnixCommandTimeoutMs);
    // Read before the files are deleted, since the failure text quotes it.
    std::ifstream outputFile(windows(base + ".out"));
    std::string output((std::istreambuf_iterator<char>(outputFile)), {});
    for (const char* end : {".sh", ".out", ".status"}) DeleteFileA(windows(base + end).c_str());
    if (!ended) return "the command '" + command + "' did not end";
    if (status != "0")
        return "the command '" + command + "' failed with status " + status + ": " +
               visible(output);
    program_.sync();
    return {};
}

std::optional<std::vector<std::string>> ScriptRun::blockLines(const Step& step,
                                                              std::string& error) {
    std::vector<std::string> lines;
    for (const std::string& line : step.block) {
        if (line.rfind("{lines ", 0) != 0 || line.back() != '}') {
            lines.push_back(line);
            continue;
        }
        // Drops the seven characters of "{lines " and the closing brace.
        std::string name = line.substr(7, line.size() - 8);
        std::size_t from = 1, to = static_cast<std::size_t>(-1);
        const std::size_t blank = name.rfind(' ');
        if (blank != std::string::npos &&
            sscanf(name.c_str() + blank + 1, "%zu-%zu", &from, &to) == 2)
            name.resize(blank);
        const std::string path = resolvePath(name);
        std::optional<std::string> text = readWholeFile(path);
        if (!text) {
            error = "cannot read " + path;
            return std::nullopt;
        }
        std::vector<std::string> fileLines;
        std::string current;
        for (char c : *text) {
            if (c == '\n') {
                fileLines.push_back(current);
                current.clear();
            } else if (c != '\r') {
                current += c;
            }
        }
        // A last line without a line break counts too.
        if (!current.empty()) fileLines.push_back(current);
        // Lines are numbered from 1 and both ends are included; a range past the end stops at the
        // last line.
        for (std::size_t n = from; n <= to && n <= fileLines.size(); ++n)
            lines.push_back(fileLines[n - 1]);
    }
    return lines;
}
