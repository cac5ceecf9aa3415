// One script played against a fresh program: the steps among the first that set up its start, the
// dispatch of every other step, stray dialogs, paths.
#include "script_run.h"

#include "system_access.h"

// Returns an empty string when the whole script passed, else the first failure with its line.
// Setup steps count only before the first other step; later on perform does not know them.
std::string ScriptRun::play(const std::vector<Step>& steps) {
    // "frame-metrics CAPTION MENU" as the first step sets the heights of
    // title bars and menu bars for the program's whole run.
    // "start-with ARGUMENTS" among the first steps gives the program that
    // command line after its own name, with {folder} standing for the
    // script's folder and {work} for the work folder; "open-document PATH" has the shell open the
    // file instead, with the program its association names.
    FrameMetrics metrics;
    std::string arguments, document;
    // "environment NAME=VALUE" among the first steps: the program starts
    // with these variables; the driver's own come back after it.
    ProgramEnvironment environment;
    std::size_t first = 0;
    for (; first < steps.size(); ++first) {
        const Step& step = steps[first];
        if (step.verb == "frame-metrics") {
            int caption = 0, menu = 0;
            // A number that is missing or unreadable stays 0, and metrics.set decides whether that
            // will do.
            sscanf(step.rest.c_str(), "%d %d", &caption, &menu);
            if (!metrics.set(caption, menu)) return "cannot set the frame metrics";
        } else if (step.verb == "environment") {
            if (!environment.set(withWorkFolder(step.rest)))
                return "line " + std::to_string(step.line) +
                       ": write the step as environment NAME=VALUE";
        } else if (step.verb == "open-document") {
            document = resolvePath(step.rest);
        } else if (step.verb == "start-with") {
            arguments = withWorkFolder(step.rest);
            // Each round replaces the first "{folder}" left, 8 being the marker's length, until
            // none is found.
            for (std::size_t at; (at = arguments.find("{folder}")) != std::string::npos;)
                arguments.replace(at, 8, folder_);
        } else {
            break;
        }
    }
    // A failed start returns before listen, so there is nothing to stop yet. Beyond this point
    // both ways out call stopListening and then end the program, in that order.
    if (std::string problem = program_.start(exe_, probe_, arguments, document); !problem.empty())
        return problem;
    listen();
    for (std::size_t i = first; i < steps.size(); ++i) {
        const Step& step = steps[i];
        // Dialogs are checked before each step, so one that a step opens unexpectedly is reported
        // at the line of the step after it. noteWindows runs even when the step failed.
        std::string failure = strayDialog(step);
        if (failure.empty()) failure = perform(step);
        noteWindows();
        if (!failure.empty()) {
            stopListening();
            program_.end();
            return "line " + std::to_string(step.line) + " (" + step.verb + "): " + failure;
        }
    }
    // An empty step has no verb that excuses a dialog, so one left open by the last step fails the
    // script, unless it is the awaited one.
    std::string failure = strayDialog(Step{});
    stopListening();
    program_.end();
    return failure.empty() ? failure : "at the end: " + failure;
}

// Reports a dialog that the coming step is not meant to deal with. Steps about message boxes and
// the program's exit return at once, without even a sync.
std::string ScriptRun::strayDialog(const Step& step) {
    if (step.verb == "expect-message" || step.verb == "answer" || step.verb == "answer-key" ||
        step.verb == "expect-message-over-window" || step.verb == "expect-exit")
        return {};
    program_.sync();
    // Windows may give the handle of a closed window to a new one, so a dead handle is forgotten
    // before it could excuse a different dialog.
    if (awaited_ && !IsWindow(awaited_)) awaited_ = nullptr;
    const bool fileStep = step.verb == "dialog-file" || step.verb == "dialog-cancel" ||
                          step.verb == "dialog-ok" || step.verb == "expect-dialog-name";
    // Waiting and taking a screenshot are allowed while a file or print dialog is open, but not
    // while an unexpected message box is. With a file dialog open, "wait" goes on and "type"
    // fails.
    const bool patient = step.verb == "wait" || step.verb == "screenshot";
    for (HWND dialog : program_.dialogs()) {
        if (dialog == awaited_) continue;
        if (TargetProgram::isMessageBox(dialog))
            return "unexpected message box " + describe(dialog);
        if (TargetProgram::isFileDialog(dialog) && !fileStep && !patient)
            return "a file dialog is open: " + visible(program_.textOf(dialog).value_or(""));
        if (TargetProgram::isPrintDialog(dialog) && step.verb != "print-dialog" && !patient)
            return "a print dialog is open";
    }
    return {};
}

// Gives title and message, each in quotes, as in "Title" | "Text". The message is the Static child
// with the id 0xFFFF, which is -1 in 16 bits; parts that cannot be read show as empty.
std::string ScriptRun::describe(HWND box) {
    const HWND text = TargetProgram::descendantWithId(box, 0xFFFF, "Static");
    return visible(program_.textOf(box).value_or("")) + " | " +
           visible(program_.textOf(text).value_or(""));
}

// Makes a path the program can open: "/tmp/a.txt" becomes "Z:\tmp\a.txt", "C:\a.txt" stays, and
// "a.txt" is put in the script's folder. "{work}" is filled in first, so that its drive letter
// makes the path absolute.
std::string ScriptRun::resolvePath(std::string path) const {
    path = withWorkFolder(path);
    if (!path.empty() && path[0] == '/') {
        for (char& c : path)
            if (c == '/') c = '\\';
        return "Z:" + path;
    }
    const bool absolute = (path.size() > 1 && path[1] == ':') ||
                          (!path.empty() && (path[0] == '\\' || path[0] == '/'));
    return absolute ? path : folder_ + "\\" + path;
}

// Runs one step and returns its failure, or an empty string. Verbs whose whole rest is one text
// get it unescaped here. The others get it as written: those that split it at " | " must do so
// before unescaping the parts, as screenshot does.
std::string ScriptRun::perform(const Step& step) {
    const std::string& verb = step.verb;
    if (verb == "type") return type(unescape(step.rest));
    if (verb == "key") return key(step.rest);
    if (verb == "focus") return focus(step.rest);
    if (verb == "select") return select(step.rest);
    if (verb == "click") return click(unescape(step.rest));
    if (verb == "command") return command(program_.mainWindow(), step.rest);
    if (verb == "close") return post(program_.mainWindow(), WM_CLOSE, 0, 0);
    if (verb == "activate") return activate();
    if (verb == "expect-window") return expectWindow(unescape(step.rest));
    if (verb == "expect") return expect(step.rest);
    if (verb == "expect-message") return expectMessage(step.rest);
    if (verb == "answer") return answer(step.rest);
    if (verb == "dialog-file") return dialogFile(step.rest);
    if (verb == "dialog-cancel") return dialogCancel();
    if (verb == "expect-dialog-name") return expectDialogName(unescape(step.rest));
    if (verb == "expect-file") return expectFile(step);
    if (verb == "write-file") return writeFile(step);
    if (verb == "unix") return runUnix(step.rest);
    if (verb == "expect-clipboard") return expectClipboard(unescape(step.rest));
    if (verb == "set-clipboard")
        return setClipboardText(unescape(step.rest)) ? "" : "cannot set the clipboard";
    if (verb == "set-clipboard-repeat") return setClipboardRepeated(step.rest);
    if (verb == "set-clipboard-unicode") return setClipboardUnicode(unescape(step.rest));
    if (verb == "answer-key") return answerKey(step.rest);
    if (verb == "expect-message-over-window") return expectMessageOverWindow();
    if (verb == "expect-shown") return expectShown(step.rest);
    if (verb == "dialog-ok") return dialogOk();
    if (verb == "expect-menu") return expectMenu(step.rest);
    if (verb == "screenshot") return screenshot(step.rest);
    if (verb == "expect-painted") return expectPainted(step.rest);
    if (verb == "expect-scroll-bar-as") return expectScrollBarAs(step.rest);
    if (verb == "expect-labels-fit") return expectLabelsFit();
    if (verb == "expect-name") return expectName(step.rest);
    if (verb == "expect-announced") return expectAnnounced(step.rest);
    if (verb == "key-in" || verb == "expect-scroll" || verb == "resize" || verb == "command-in" ||
        verb == "click-in" || verb == "expect-rect")
        return inWindow(verb, step.rest);
    // These two name only a window, so the separator is added to give inWindow the same form, with
    // an empty second part.
    if (verb == "close-window" || verb == "select-all") return inWindow(verb, step.rest + " | ");
    if (verb == "print-dialog") return printDialog(step.rest);
    if (verb == "expect-printout") return expectPrintout(step);
    if (verb == "expect-clipboard-lines") return expectClipboardLines(step);
    if (verb == "wait") {
        // The time is in milliseconds; text that is no number counts as 0. The sync afterwards
        // lets the next step see what the program did meanwhile.
        Sleep(static_cast<DWORD>(atoi(step.rest.c_str())));
        program_.sync();
        return {};
    }
    if (verb == "measure-keys") return measureKeys(step.rest);
    if (verb == "expect-exit")
        return program_.hasExited(ExpectTimeoutMs) ? "" : "the program is still running";
    return "unknown step '" + verb + "'";
}

// Posts a message and then waits until the program has taken it. The check for a null window is
// needed because PostMessageA would accept one and put the message in the driver's own queue, so
// the step would seem to succeed.
std::string ScriptRun::post(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (!window || !PostMessageA(window, message, wParam, lParam))
        return "cannot post to the window";
    program_.sync();
    return {};
}
