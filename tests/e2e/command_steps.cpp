// The steps that post a command: `command NAME` to the main window and
// `command-in WINDOW | NAME` to a help window. The names are those of
// workspace/commands.h; a number posts itself, for the numbers that name no
// command.
#include <cstdlib>
#include <string_view>

#include "commands.h"
#include "script_run.h"

namespace {

// The number of a command written as a number; -1 when the text is not one.
int writtenNumber(std::string_view text) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return -1;
    return std::atoi(std::string(text).c_str());
}

// Recall Calc k, written RecallCalc followed by k; 0 when the text is not one.
int recalledCalculation(std::string_view name) {
    using quillet::RecallCommandName;
    if (name.substr(0, RecallCommandName.size()) != RecallCommandName) return 0;
    const int k = writtenNumber(name.substr(RecallCommandName.size()));
    return k > 0 ? k : 0;
}

}  // namespace

std::string ScriptRun::command(HWND window, const std::string& name) {
    int number = writtenNumber(name);
    if (const quillet::Command* command = quillet::commandNamed(quillet::CommandNames, name))
        number = quillet::numberOf(*command);
    else if (const int k = recalledCalculation(name))
        number = quillet::numberOf(quillet::recallCommand(k));
    if (number < 0) return "no command " + visible(name);
    return post(window, WM_COMMAND, MAKEWPARAM(number, 0), 0);
}

std::string ScriptRun::helpCommand(HWND window, const std::string& name) {
    int number = writtenNumber(name);
    if (const quillet::HelpCommand* command =
            quillet::commandNamed(quillet::HelpCommandNames, name))
        number = quillet::numberOf(*command);
    if (number < 0) return "no command " + visible(name) + " of a help window";
    return post(window, WM_COMMAND, MAKEWPARAM(number, 0), 0);
}
