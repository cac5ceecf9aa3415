// The calculation file: the saved calculations and the present one as
// plain text, "Quillet Calculator N" and N records, each part closed by two
// line feeds; and the Open, Save and Save As commands around it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "window_system.h"
#include "workspace.h"

namespace quillet {

inline constexpr const char* CalculationFileHeader = "Quillet Calculator";
// The longest record a calculation can make: ten boxes, the result and the
// "Saved: " line. Longer ones are not calculations and are not read.
inline constexpr std::size_t MaxRecordLength = (MaxPopupBoxes + 2) * BoxTextLimit + 64;
// The largest file a calculation file can be: the header line with a count
// of ten digits and 31 records of the longest kind, each part closed by two
// line feeds; twice that, as an editor may have put a carriage return before
// every line feed. A larger file is refused before it is read.
inline constexpr std::size_t MaxCalculationFileSize =
    2 * ((std::char_traits<char>::length(CalculationFileHeader) + 1 + 10 + 2) +
         (SavedCalculationLimit + 1) * (MaxRecordLength + 2));

// What the reader made of a file's text.
struct CalculationFileContents {
    bool hasHeader = false;                         // the text begins with the header text
    std::vector<std::string> savedCalculations;     // at most 30, in the file's order
    std::optional<std::string> presentCalculation;  // the last record read
    std::vector<std::string> problems;              // what could not be read, one phrase each
};

// The text that writeCalculationFile writes, time-stamped now.
std::string calculationFileText(const Workspace& workspace);

// Reads the records of a file's whole text. Never fails: records that are no
// calculation (bytes that are not text, no '=', longer than a calculation
// can be) and records beyond 30 saved ones are left out and named in
// problems, as is a header count that does not match. Files whose line
// ends were all turned into carriage return and line feed read as well.
CalculationFileContents parseCalculationFile(std::string_view text);

// Writes the workspace to fileName (creating its folder, one level): the
// text goes into a new file that replaces the old one only once it is
// whole on the disk, so a failed save leaves the old file as it was. A
// folder, FIFO or device at fileName is not written, nor a read-only file.
// A file that was changed on disk since it was opened or last saved is
// replaced only when the user says so. A failure is said in a message
// naming the file and leaves calculationSaved false. True when written.
bool writeCalculationFile(Workspace& workspace, FileWindow& files, MessageWindow& messages);

enum class FileReadResult { Read, CannotOpen, NotCalculationFile, NoCalculation };

// Replaces the saved calculations and the present one with those of the
// file at path and computes the present one anew. Only a regular file is
// read, and one larger than MaxCalculationFileSize is refused unread (as
// NotCalculationFile). Unless the result is Read, a message naming the file
// was shown and nothing changed.
FileReadResult readCalculationFile(Workspace& workspace, FileWindow& files, BoxReader& boxes,
                                   BoxDisplay& display, MemoryMenuDisplay& menu,
                                   MessageWindow& messages, const std::string& path);

// Where a file dialog starts: at the present file, else at the path the last
// dialog closed with, else at Qlet.twk in the user's Documents folder (never
// in the program's own folder, which the Start menu's shortcut may make the
// current one).
std::string dialogStartPath(const Workspace& workspace, FileWindow& files);

// What readCalculationFile does once the text is read: the workspace takes
// the records of text, and the messages name the text as phrase ("the file
// NAME") or, in the Bad File message, as name.
FileReadResult showFileText(Workspace& workspace, BoxReader& boxes, BoxDisplay& display,
                            MemoryMenuDisplay& menu, MessageWindow& messages,
                            const std::string& name, const std::string& phrase,
                            const std::string& text);

// At the start: a calculation an earlier run kept before a file dialog and
// never dropped (the program ended inside it) is offered; when the user
// takes it, it is shown unsaved with no file name, and true comes back.
bool offerRecoveredCalculation(Workspace& workspace, FileWindow& files, BoxReader& boxes,
                               BoxDisplay& display, MemoryMenuDisplay& menu,
                               MessageWindow& messages);

// File > Open: the dialog, then the read. The file name becomes the chosen
// one when it was read, or when nothing at all is there yet (Save creates
// the file).
void openCalculationFile(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                         BoxReader& boxes, BoxDisplay& display, MemoryMenuDisplay& menu,
                         MessageWindow& messages);
// What File > Open does with the path once it is chosen.
void openChosenFile(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                    BoxReader& boxes, BoxDisplay& display, MemoryMenuDisplay& menu,
                    MessageWindow& messages, const std::string& path);

// File > Save and File > Save As; the first asks for a name only while
// there is none. Save As onto a folder, FIFO or device is refused with the
// save message and keeps the file name. True when the calculation is saved
// afterwards.
bool saveCalculationFile(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                         MessageWindow& messages);
bool saveCalculationFileAs(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
                           MessageWindow& messages);

// The reminder when the main window is closed: true to quit. An unsaved
// calculation is offered for saving; a save that fails keeps the window.
bool mayClose(Workspace& workspace, FileWindow& files, FileNameDisplay& fileName,
              MessageWindow& messages);

}  // namespace quillet
