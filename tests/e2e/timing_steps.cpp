// The step that measures the window's keystroke: from the key posted to the
// result box written and painted (the program paints it before it takes
// its next message), for the benchmarks of bench/.
#include <algorithm>
#include <sstream>

#include "script_run.h"

// "LABEL ROUNDS | KEY KEY ...": each KEY (one character, or BACK) posted to
// the box with the focus ROUNDS times over, one at a time; prints the median,
// lowest and highest time of a key in milliseconds.
std::string ScriptRun::measureKeys(const std::string& rest) {
    const std::size_t bar = rest.find('|');
    if (bar == std::string::npos) return "measure-keys LABEL ROUNDS | KEY KEY ...";
    std::istringstream head(rest.substr(0, bar));
    std::string label;
    int rounds = 0;
    head >> label >> rounds;
    std::istringstream keyList(rest.substr(bar + 1));
    std::vector<char> keys;
    for (std::string key; keyList >> key;) {
        if (key == "BACK")
            keys.push_back('\b');
        else if (key.size() == 1)
            keys.push_back(key[0]);
        else
            return "a key is one character or BACK: " + key;
    }
    if (label.empty() || rounds < 1 || keys.empty()) return "measure-keys LABEL ROUNDS | KEY ...";
    HWND target = program_.focusedWindow();
    if (!target) return "no window of the program has the focus";
    std::string error;
    HWND result = boxNamed("result", error);
    if (!result) return error;
    LARGE_INTEGER frequency, start, end;
    QueryPerformanceFrequency(&frequency);
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        for (char key : keys) {
            QueryPerformanceCounter(&start);
            PostMessageA(target, WM_CHAR, static_cast<unsigned char>(key), 1);
            if (!program_.sync(120000)) return "the program did not take the key in 120 s";
            QueryPerformanceCounter(&end);
            const std::string shown = program_.textOf(result).value_or("");
            if (shown.empty() || shown == "Please Wait!")
                return "the result box shows '" + shown + "' after the key";
            times.push_back(1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) /
                            static_cast<double>(frequency.QuadPart));
        }
    }
    std::sort(times.begin(), times.end());
    std::printf("keystroke %s: median %.1f ms, lowest %.1f, highest %.1f, %zu keys\n",
                label.c_str(), times[times.size() / 2], times.front(), times.back(), times.size());
    std::fflush(stdout);
    return {};
}
