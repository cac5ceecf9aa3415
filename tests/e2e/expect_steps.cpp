// The steps that expect what the main window shows: box texts, lengths, places, the title, the
// focus, the menus, fitting labels.
#include <sstream>

#include "script_run.h"

// Compares what the program's windows show with what a script step expects. Most checks poll
// through waitFor, since the program may still be working when the step starts, and keep the last
// value seen for the failure text. expect is the entry for several forms: it picks one by its
// leading word and otherwise takes the step as a box name followed by its text. Boxes are found
// through boxNamed, and an empty return means success.
std::string ScriptRun::expectWindow(const std::string& title) {
    if (waitFor([&] {
            for (HWND window : program_.topLevelWindows())
                if (IsWindowVisible(window) && program_.textOf(window) == title) return true;
            return false;
        }))
        return {};
    return "no window titled " + visible(title);
}

std::string ScriptRun::expectLength(const std::string& rest) {
    // Splits at the last blank, because a box name may hold blanks itself: "popup 2 15" is the box
    // "popup 2" and the length 15.
    const std::size_t blank = rest.rfind(' ');
    if (blank == std::string::npos) return "write the step as expect length BOX N";
    const std::string name = rest.substr(0, blank);
    const std::size_t wanted = static_cast<std::size_t>(atoi(rest.c_str() + blank + 1));
    std::size_t seen = 0;
    std::string error;
    if (waitFor([&] {
            HWND box = boxNamed(name, error);
            if (!box) return false;
            seen = program_.textOf(box).value_or("").size();
            return seen == wanted;
        }))
        return {};
    if (!error.empty()) return error;
    return name + " holds " + std::to_string(seen) + " characters, expected " +
           std::to_string(wanted);
}

std::string ScriptRun::expect(const std::string& rest) {
    // The leading words are tried before box names. Each test includes the blank after the word,
    // so the number in substr is the length of that prefix.
    if (rest.rfind("length ", 0) == 0) return expectLength(rest.substr(7));
    if (rest.rfind("popups ", 0) == 0) {
        const int wanted = atoi(rest.c_str() + 7);
        int count = 0;
        if (waitFor(
                [&] { return (count = static_cast<int>(program_.popupBoxes().size())) == wanted; }))
            return {};
        return "popup boxes: " + std::to_string(count) + ", expected " + std::to_string(wanted);
    }
    if (rest.rfind("client ", 0) == 0) {
        int width = 0, height = 0;
        sscanf(rest.c_str() + 7, "%d %d", &width, &height);
        RECT client{};
        if (waitFor([&] {
                // GetClientRect sets left and top to zero, so right and bottom are the width and
                // height themselves.
                GetClientRect(program_.mainWindow(), &client);
                return client.right == width && client.bottom == height;
            }))
            return {};
        return "client area " + std::to_string(client.right) + " x " +
               std::to_string(client.bottom) + ", expected " + std::to_string(width) + " x " +
               std::to_string(height);
    }
    // A bare "title" expects an empty title. It has five characters, so substr(6) would throw on
    // it; the size test below takes the empty text instead.
    if (rest.rfind("title ", 0) == 0 || rest == "title") {
        const std::string wanted = unescape(rest.size() > 6 ? rest.substr(6) : "");
        std::string seen;
        if (waitFor([&] {
                return (seen = program_.textOf(program_.mainWindow()).value_or("")) == wanted;
            }))
            return {};
        return "title " + visible(seen) + ", expected " + visible(wanted);
    }
    if (rest.rfind("focus ", 0) == 0) {
        std::string error;
        const std::string name = rest.substr(6);
        HWND seen = nullptr;
        if (waitFor([&] {
                HWND box = boxNamed(name, error);
                return box && (seen = program_.focusedWindow()) == box;
            }))
            return {};
        // An unknown box name is reported as such; an empty error means the name was understood
        // but the focus was elsewhere.
        return error.empty() ? "the focus is not in the " + name + " box" : error;
    }
    if (rest.rfind("place ", 0) == 0) return expectPlace(rest.substr(6));
    std::string name, text;
    splitBox(rest, name, text);
    const std::string wanted = unescape(text);
    // Stays as it is when the name is valid but no such window turns up, since boxNamed sets no
    // error then.
    std::string seen = "(no such box)", error;
    if (waitFor([&] {
            HWND box = boxNamed(name, error);
            if (!box) return false;
            seen = program_.textOf(box).value_or("(unreadable)");
            return seen == wanted;
        }))
        return {};
    if (!error.empty()) return error;
    return name + " shows " + visible(seen) + ", expected " + visible(wanted);
}

std::string ScriptRun::expectPlace(const std::string& rest) {
    std::istringstream words(rest);
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    // Four numbers and at least one word of name. This also keeps the indexes counted back from
    // the end within the list.
    if (parts.size() < 5) return "write the step as expect place NAME LEFT TOP WIDTH HEIGHT";
    std::string name;
    // All but the last four words form the name: "button Clear All 10 20 80 24" gives "button
    // Clear All" and the place 10, 20, 80, 24. Runs of blanks in the name shrink to one.
    for (std::size_t i = 0; i + 4 < parts.size(); ++i) name += (i ? " " : "") + parts[i];
    const int wanted[4] = {
        atoi(parts[parts.size() - 4].c_str()), atoi(parts[parts.size() - 3].c_str()),
        atoi(parts[parts.size() - 2].c_str()), atoi(parts[parts.size() - 1].c_str())};
    int seen[4] = {};
    std::string error;
    if (waitFor([&] {
            HWND control = name.rfind("button ", 0) == 0 ? program_.buttonWithText(name.substr(7))
                                                         : boxNamed(name, error);
            if (!control) return false;
            RECT rect{};
            GetWindowRect(control, &rect);
            POINT corner{rect.left, rect.top};
            // The corner is turned from screen to client coordinates of the main window, so the
            // expected place does not depend on where that window stands. With the client area
            // starting at 300, 200, a control at 310, 250 is at 10, 50. Width and height need no
            // such change.
            ScreenToClient(program_.mainWindow(), &corner);
            seen[0] = corner.x;
            seen[1] = corner.y;
            seen[2] = rect.right - rect.left;
            seen[3] = rect.bottom - rect.top;
            return std::equal(seen, seen + 4, wanted);
        }))
        return {};
    if (!error.empty()) return error;
    char text[160];
    snprintf(text, sizeof text, "%s stands at %d %d, %d x %d; expected %d %d, %d x %d",
             name.c_str(), seen[0], seen[1], seen[2], seen[3], wanted[0], wanted[1], wanted[2],
             wanted[3]);
    return text;
}

std::string ScriptRun::expectMenu(const std::string& rest) {
    const std::size_t blank = rest.find(' ');
    const int position = atoi(rest.c_str());
    const std::string wanted = unescape(blank == std::string::npos ? "" : rest.substr(blank + 1));
    std::optional<std::string> seen;
    // An unreadable menu is an empty optional, which equals no string, so it does not pass for a
    // menu expected to be empty.
    if (waitFor([&] { return (seen = program_.menuItems(position)) == wanted; })) return {};
    return "menu " + std::to_string(position) + " holds " +
           (seen ? visible(*seen) : "nothing readable") + ", expected " + visible(wanted);
}

std::string ScriptRun::expectLabelsFit() {
    program_.sync();
    // Asked once, without polling. The reply has four cases: none at all, empty when everything
    // fits, a leading '!' before an error text, or the list of texts that do not fit.
    const auto reply = program_.labelsThatDoNotFit();
    if (!reply) return "the probe does not answer";
    if (reply->empty()) return {};
    if ((*reply)[0] == '!') return reply->substr(1);
    return "texts too large for their controls (text|needed|has): " + visible(*reply);
}
