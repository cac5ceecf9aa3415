/*
 * Writes the workspace's calculations to a file and brings them back. Opening runs from the dialog
 * through openChosenFile and readCalculationFile to showFileText, where a recovered calculation
 * enters too; saving runs through writeCalculationFile, directly or by way of Save As. The paths
 * share three fields of the workspace: the file name that Save writes to, the stamp that file had
 * when last opened or saved here, and the mark that the calculation is saved. A text is parsed
 * before the old calculations are cleared, so a refused file leaves them standing.
 */
#include "calculation_file.h"

#include "path_text.h"
#include "saved_calculations.h"
#include "timestamp.h"

namespace quillet {

namespace {

void sayCannotSave(MessageWindow& messages, const std::string& fileName) {
    messages.showMessage({"Error-Save File", "Can't save the file " + fileName +
                                                 ".\n\nThe folder may not exist, or the file may "
                                                 "be open or read-only.\nThe calculation is "
                                                 "not saved."});
}

void sayCannotOpen(MessageWindow& messages, const std::string& path) {
    messages.showMessage(
        {"Error-Open File", "Can't open the file " + path +
                                ". It may be open,\n\nor may not exist.  Create the file by using "
                                "File > Save."});
}

void sayOtherNamesDamaged(MessageWindow& messages, const std::string& fileName) {
    messages.showMessage({"Save File", "The calculation is saved in " + fileName +
                                           ", but the file's other names (hard links) could "
                                           "not be written whole and may hold parts of the old "
                                           "and the new text; they are no longer the same file."});
}

// Before a save replaces the file: when it was changed on disk since it was
// opened or last saved here (another program, or another window), the user
// decides. A file that is gone has nothing to lose.
bool mayReplace(Workspace& workspace, FileWindow& files, MessageWindow& messages) {
    // Without a stamp there is nothing to compare, as after Save As, which resets it because its
    // dialog has asked already.
    if (!workspace.fileStamp) return true;
    const FileStamp now = files.files().stampOf(workspace.fileName);
    if (!now.present || now == *workspace.fileStamp) return true;
    // Any answer but Yes keeps the file on disk, and the calculation stays marked as not saved.
    return messages.showMessage({"Save File",
                                 "The file " + workspace.fileName +
                                     " was changed on disk since it was opened or last saved "
                                     "here.\n\nReplace it with the present calculation?",
                                 Buttons::YesNo, true, true}) == Answer::Yes;
}

// "the file ..." as it begins a sentence.
std::string uppercaseFirst(std::string text) {
    // Only the letters a to z are changed, so a text that begins with any other byte stays as it
    // is, whatever the locale.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// A file dialog, with the unsaved calculation kept meanwhile where the next
// start finds it: a dialog that ends the program loses nothing.
std::optional<std::string> chooseFile(Workspace& workspace, FileWindow& files, bool save) {
    // The copy must be made before the dialog opens, as the program may not come back from it.
    if (!workspace.calculationSaved) files.keepRecoveryCopy(calculationFileText(workspace));
    const std::string start = dialogStartPath(workspace, files);
    auto path = save ? files.chooseSaveFile(start) : files.chooseOpenFile(start);
    // The dialog has returned, with a path or without, so the copy has done its work; left behind,
    // it would be offered at the next start.
    files.dropRecoveryCopy();
    return path;
}

}  // namespace

// Gives true only when the recovered text was accepted by showFileText. Without a copy, or on any
// answer but Yes, the workspace is not touched.
bool offerRecoveredCalculation(Workspace& workspace, FileWindow& files, BoxReader& boxes,
                               BoxDisplay& display, MemoryMenuDisplay& menu,
                               MessageWindow& messages) {
    const auto text = files.takeRecoveryCopy();
    if (!text) return false;
    if (messages.showMessage({"Recover Calculation",
                              "The program ended inside a file dialog while a calculation was "
                              "not saved.\n\nShow that calculation now? It can then be saved "
                              "with File > Save As.",
                              Buttons::YesNo}) != Answer::Yes)
        return false;
    if (showFileText(workspace, boxes, display, menu, messages, "the recovered calculation",
                     "the recovered calculation", *text) != FileReadResult::Read)
        return false;
    // showFileText marks what it shows as saved, which is right for a file but not here: the
    // recovered calculation still has to be saved, and mayClose must ask about it.
    workspace.calculationSaved = false;
    return true;
}

// The number in the header counts the saved calculations and the present one: with two saved it is
// 3. The present calculation comes last, with the time of writing, and each part ends with an
// empty line.
std::string calculationFileText(const Workspace& workspace) {
    std::string text = std::string(CalculationFileHeader) + ' ' +
                       std::to_string(workspace.savedCalculations.size() + 1) + "\n\n";
    for (const auto& saved : workspace.savedCalculations) text += saved + "\n\n";
    text += calculationText(workspace.entries, workspace.inputText, workspace.resultText,
                            formatTimestamp()) +
            "\n\n";
    return text;
}

// Gives true only when the file was replaced. The checks run from the name to the kind of file to
// the user's consent, and each of them can end the save before the old file is touched.
bool writeCalculationFile(Workspace& workspace, FileWindow& files, MessageWindow& messages) {
    // Cleared first, so that every early return leaves the calculation unsaved and mayClose asks
    // again.
    workspace.calculationSaved = false;
    if (workspace.fileName.empty()) return false;
    FileSystem& fileSystem = files.files();
    // The folder is made when missing; the current folder and the root are
    // there. A path of either system's separators, as the user may write.
    const std::string folder = folderOf(workspace.fileName, "/\\");
    if (folder != "." && folder != "/" && folder != "\\") fileSystem.createFolder(folder);
    // Only a regular file is replaced; a folder, FIFO or device is left alone.
    if (fileSystem.kindOf(workspace.fileName) == FileKind::Other) {
        sayCannotSave(messages, workspace.fileName);
        return false;
    }
    if (!mayReplace(workspace, files, messages)) return false;
    const Replacement replaced =
        replaceFile(fileSystem, workspace.fileName, calculationFileText(workspace));
    if (replaced == Replacement::Failed) {
        sayCannotSave(messages, workspace.fileName);
        return false;
    }
    // This is a warning, not a failure: the named file holds the new text, so the save goes on to
    // its end.
    if (replaced == Replacement::ReplacedOtherNamesDamaged)
        sayOtherNamesDamaged(messages, workspace.fileName);
    // The stamp is taken after the write; with the old one, the next save would take this write
    // for another program's change.
    workspace.fileStamp = fileSystem.stampOf(workspace.fileName);
    workspace.calculationSaved = true;
    return true;
}

// The result tells openChosenFile whether Save may use the path. A file that is too large counts
// as not a calculation file, so its name is never taken; one that cannot be opened is told apart
// because its name may still be free.
FileReadResult readCalculationFile(Workspace& workspace, FileWindow& files, BoxReader& boxes,
                                   BoxDisplay& display, MemoryMenuDisplay& menu,
                                   MessageWindow& messages, const std::string& path) {
    const FileRead file = files.files().readRegularFile(path, MaxCalculationFileSize);
    if (file.status == FileReadStatus::TooLarge) {
        messages.showMessage(
            {"Bad File", "The file " + path + " is too large to be a calculation file (" +
                             std::to_string(file.size) + " bytes; one holds at most " +
                             std::to_string(MaxCalculationFileSize) + ")."});
        return FileReadResult::NotCalculationFile;
    }
    if (file.status != FileReadStatus::Read) {
        sayCannotOpen(messages, path);
        return FileReadResult::CannotOpen;
    }
    return showFileText(workspace, boxes, display, menu, messages, path, "the file " + path,
                        file.text);
}

// Shows a calculation text, from a file or a recovery copy. The name stands alone in the message
// about a wrong file type, the phrase inside sentences, as in "the file " and its path. Parts that
// cannot be read do not make it fail as long as there is a present calculation; they are listed in
// one message at the end.
FileReadResult showFileText(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                            MemoryMenuDisplay& menu, MessageWindow& messages,
                            const std::string& name, const std::string& phrase,
                            const std::string& text) {
    CalculationFileContents contents = parseCalculationFile(text);
    if (!contents.hasHeader) {
        messages.showMessage({"Bad File", "Not a 'Quillet Calculator' File Type\n\n" + name});
        return FileReadResult::NotCalculationFile;
    }
    if (!contents.presentCalculation) {
        std::string said = uppercaseFirst(phrase) + " holds no calculation that can be read.";
        for (const auto& problem : contents.problems) said += "\n" + problem;
        messages.showMessage({"Bad File", said});
        return FileReadResult::NoCalculation;
    }

    // From here on the old calculations are gone, so every refusal has to come before this line.
    clearCalculations(workspace, display, menu, messages);
    for (auto& saved : contents.savedCalculations)
        addSavedCalculation(workspace, menu, std::move(saved));
    menu.redrawMenuBar();

    SplitCalculation present = splitCalculation(*contents.presentCalculation);
    // Both checks come before showCalculation, which is handed the calculation by move. Their
    // notes join the parser's problems, so the user gets one message for all of them.
    if (present.entries.size() > static_cast<std::size_t>(MaxPopupBoxes))
        contents.problems.push_back(
            "The present calculation has more than nine entries; the last ones share the "
            "top box.");
    if (fitToBoxes(present))
        contents.problems.push_back(
            "A text of the present calculation is longer than a box holds and was cut.");
    if (showCalculation(workspace, boxes, display, messages, std::move(present))) {
        // The result is computed anew from the entries shown.
        recalculate(workspace, display, messages);
        display.focusBox(Box::Input);
        // What is shown came from the text just read, so closing now asks nothing. When
        // showCalculation gives false, the mark is not set here.
        workspace.calculationSaved = true;
    }
    if (!contents.problems.empty()) {
        std::string said = "Parts of " + phrase + " could not be read:\n";
        for (const auto& problem : contents.problems) said += "\n" + problem;
        messages.showMessage({"Open File", said});
    }
    return FileReadResult::Read;
}

// The first that is known wins: the present file, the path last chosen in a dialog, the default
// name in the documents folder, and last the default name alone.
std::string dialogStartPath(const Workspace& workspace, FileWindow& files) {
    if (!workspace.fileName.empty()) return workspace.fileName;
    if (!workspace.dialogPath.empty()) return workspace.dialogPath;
    std::string folder = files.documentsFolder();
    if (folder.empty()) return DefaultCalculationName;
    // A folder with only forward slashes, such as /home/u, is joined with a slash; one with a
    // backslash, or with no separator at all, gets a backslash. A folder that already ends in
    // either gets none.
    const bool slashes =
        folder.find('/') != std::string::npos && folder.find('\\') == std::string::npos;
    if (folder.back() != '\\' && folder.back() != '/') folder += slashes ? '/' : '\\';
    return folder + DefaultCalculationName;
}

void openCalculationFile(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                         BoxReader& boxes, BoxDisplay& display, MemoryMenuDisplay& menu,
                         MessageWindow& messages) {
    const auto path = chooseFile(workspace, files, false);
    if (!path) return;
    openChosenFile(workspace, files, fileName, boxes, display, menu, messages, *path);
}

void openChosenFile(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                    BoxReader& boxes, BoxDisplay& display, MemoryMenuDisplay& menu,
                    MessageWindow& messages, const std::string& path) {
    // Remembered even when the file turns out unreadable, so that while no file is named the next
    // dialog starts at this path.
    workspace.dialogPath = path;
    const FileReadResult result =
        readCalculationFile(workspace, files, boxes, display, menu, messages, path);
    // A file that is not a calculation file must not be overwritten by the
    // next Save, nor a folder, FIFO or device; a name that is still free is
    // where Save creates the file.
    if (result == FileReadResult::Read ||
        (result == FileReadResult::CannotOpen && files.files().kindOf(path) == FileKind::Missing)) {
        workspace.fileName = path;
        // This is the stamp that mayReplace compares with the disk at the next save.
        workspace.fileStamp = files.files().stampOf(path);
        fileName.showFileName(workspace.fileName);
    }
}

// Gives true only when the file was written. A cancelled dialog changes neither the name nor the
// stamp; once a path has passed the check, its name stays even if the write then fails.
bool saveCalculationFileAs(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                           MessageWindow& messages) {
    const auto path = chooseFile(workspace, files, true);
    if (!path) return false;
    workspace.dialogPath = *path;
    // Saving onto a folder, FIFO or device is refused before the name is taken.
    if (files.files().kindOf(*path) == FileKind::Other) {
        sayCannotSave(messages, *path);
        return false;
    }
    // The dialog asked before an existing file is replaced.
    workspace.fileName = *path;
    // With the stamp of the former file left here, mayReplace would compare it with the new one
    // and ask a second time.
    workspace.fileStamp.reset();
    fileName.showFileName(workspace.fileName);
    return writeCalculationFile(workspace, files, messages);
}

// A calculation without a file name goes by way of the dialog, so its first Save is a Save As.
bool saveCalculationFile(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                         MessageWindow& messages) {
    if (workspace.fileName.empty())
        return saveCalculationFileAs(workspace, files, fileName, messages);
    return writeCalculationFile(workspace, files, messages);
}

// Gives true when nothing is unsaved, when the user gives the work up, or when the save succeeds.
// After Yes, a cancelled dialog or a failed write gives false, so the work is not lost by closing.
bool mayClose(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
              MessageWindow& messages) {
    if (workspace.calculationSaved) return true;
    // Enter saves: the default answer keeps the work. The question belongs
    // to the calculator's window and stands over it.
    switch (messages.showMessage({"Reminder", "Do you want to save present calculation?",
                                  Buttons::YesNoCancel, true, false, true})) {
        case Answer::No:
            return true;
        case Answer::Yes:
            return saveCalculationFile(workspace, files, fileName, messages);
        // Cancel, like any other answer, does not allow closing.
        default:
            return false;
    }
}

}  // namespace quillet
