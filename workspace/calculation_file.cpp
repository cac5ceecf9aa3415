#include "calculation_file.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "saved_calculations.h"
#include "timestamp.h"

namespace quillet {

namespace {

namespace fs = std::filesystem;

fs::path pathOf(const std::string& name) {
    return fs::path(name);
}

void sayCannotSave(WindowSystem& window, const std::string& fileName) {
    window.showMessage({"Error-Save File", "Can't save the file " + fileName +
                                               ".\n\nThe folder may not exist, or the file may "
                                               "be open or read-only.\nThe calculation is "
                                               "not saved."});
}

void sayCannotOpen(WindowSystem& window, const std::string& path) {
    window.showMessage(
        {"Error-Open File", "Can't open the file " + path +
                                ". It may be open,\n\nor may not exist.  Create the file by using "
                                "File > Save."});
}

// The whole file, or nothing when it cannot be read.
std::optional<std::string> wholeFile(const std::string& path) {
    std::error_code error;
    if (!fs::is_regular_file(pathOf(path), error)) return std::nullopt;
    std::ifstream in(pathOf(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

}  // namespace

std::string calculationFileText(const Workspace& workspace) {
    std::string text = std::string(CalculationFileHeader) + ' ' +
                       std::to_string(workspace.savedCalculations.size() + 1) + "\n\n";
    for (const auto& saved : workspace.savedCalculations) text += saved + "\n\n";
    text += calculationText(workspace.entries, workspace.inputText, workspace.resultText,
                            formatTimestamp()) +
            "\n\n";
    return text;
}

bool writeCalculationFile(Workspace& workspace, WindowSystem& window) {
    workspace.calculationSaved = false;
    if (workspace.fileName.empty()) return false;
    const fs::path path = pathOf(workspace.fileName);
    std::error_code ignored;
    if (path.has_parent_path()) fs::create_directory(path.parent_path(), ignored);
    const std::string text = calculationFileText(workspace);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (out) {
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.close();
    }
    if (!out) {
        sayCannotSave(window, workspace.fileName);
        return false;
    }
    workspace.calculationSaved = true;
    return true;
}

FileReadResult readCalculationFile(Workspace& workspace, WindowSystem& window,
                                   const std::string& path) {
    const auto text = wholeFile(path);
    if (!text) {
        sayCannotOpen(window, path);
        return FileReadResult::CannotOpen;
    }
    CalculationFileContents contents = parseCalculationFile(*text);
    if (!contents.hasHeader) {
        window.showMessage({"Bad File", "Not a 'Quillet Calculator' File Type\n\n" + path});
        return FileReadResult::NotCalculationFile;
    }
    if (!contents.presentCalculation) {
        std::string text = "The file " + path + " holds no calculation that can be read.";
        for (const auto& problem : contents.problems) text += "\n" + problem;
        window.showMessage({"Bad File", text});
        return FileReadResult::NoCalculation;
    }

    clearCalculations(workspace, window);
    for (auto& saved : contents.savedCalculations)
        addSavedCalculation(workspace, window, std::move(saved));
    window.redrawMenuBar();

    SplitCalculation present = splitCalculation(*contents.presentCalculation);
    if (present.entries.size() > static_cast<std::size_t>(MaxPopupBoxes))
        contents.problems.push_back(
            "The present calculation has more than nine entries; the last ones share the "
            "top box.");
    if (fitToBoxes(present))
        contents.problems.push_back(
            "A text of the present calculation is longer than a box holds and was cut.");
    if (showCalculation(workspace, window, std::move(present))) {
        recalculate(workspace, window);
        window.focusBox(Box::Input);
        workspace.calculationSaved = true;
    }
    if (!contents.problems.empty()) {
        std::string text = "Parts of the file " + path + " could not be read:\n";
        for (const auto& problem : contents.problems) text += "\n" + problem;
        window.showMessage({"Open File", text});
    }
    return FileReadResult::Read;
}

void openCalculationFile(Workspace& workspace, WindowSystem& window) {
    const auto path = window.chooseOpenFile(workspace.dialogPath);
    if (!path) return;
    openChosenFile(workspace, window, *path);
}

void openChosenFile(Workspace& workspace, WindowSystem& window, const std::string& path) {
    workspace.dialogPath = path;
    const FileReadResult result = readCalculationFile(workspace, window, path);
    std::error_code error;
    const bool missing = !fs::exists(pathOf(path), error) && !error;
    // A file that is not a calculation file must not be overwritten by the
    // next Save; a name that is still free is where Save creates the file.
    if (result == FileReadResult::Read || (result == FileReadResult::CannotOpen && missing)) {
        workspace.fileName = path;
        window.showFileName(workspace.fileName);
    }
}

bool saveCalculationFileAs(Workspace& workspace, WindowSystem& window) {
    const auto path = window.chooseSaveFile(workspace.dialogPath);
    if (!path) return false;
    workspace.dialogPath = *path;
    workspace.fileName = *path;
    window.showFileName(workspace.fileName);
    return writeCalculationFile(workspace, window);
}

bool saveCalculationFile(Workspace& workspace, WindowSystem& window) {
    if (workspace.fileName.empty()) return saveCalculationFileAs(workspace, window);
    return writeCalculationFile(workspace, window);
}

bool mayClose(Workspace& workspace, WindowSystem& window) {
    if (workspace.calculationSaved) return true;
    switch (window.showMessage({"Reminder", "Do you want to save present calculation?",
                                Buttons::YesNoCancel, true, true})) {
        case Answer::No:
            return true;
        case Answer::Yes:
            return saveCalculationFile(workspace, window);
        default:
            return false;
    }
}

}  // namespace quillet
