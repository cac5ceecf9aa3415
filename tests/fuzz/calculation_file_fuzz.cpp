// The calculation-file reader on any file text, opened over a workspace
// that holds a calculation of its own.
//
// Asserts: a file that is refused leaves the whole workspace, the boxes and
// the Memory menu as they were and says so in one message; a file that is
// read leaves at most 30 saved calculations with their Recall items, at
// most nine popup boxes that show the entries, box texts of at most 999
// characters, a full expression that is the entries and the input joined
// and, when it was computed, a result text the result box may show; and
// what was read is what is written and read again. The records the parser
// returns are calculations: text with a '=' and no empty line.
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "calculation_file.h"
#include "full_expression_model.h"
#include "fuzz_check.h"
#include "fuzz_window.h"
#include "result_text.h"
#include "saved_calculations.h"

using namespace quillet;
using namespace quillet::fuzz;

namespace {

std::string scratchPath(const char* name) {
    const char* dir = std::getenv("TMPDIR");
    return std::string(dir && *dir ? dir : "/tmp") + "/quillet-fuzz-" + std::to_string(getpid()) +
           "-" + name + ".twk";
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Everything a refused file must leave as it was.
struct Snapshot {
    std::vector<std::string> texts;
    std::vector<MenuItem> memoryMenu;
    std::vector<std::string> saved, entries;
    int popupCount = 0;
    bool calculationSaved = false, variablesShown = false;

    static Snapshot of(const Workspace& ws, const FuzzWindow& window) {
        Snapshot s;
        s.texts = {ws.inputText,
                   ws.fullExpression,
                   ws.resultText,
                   ws.xText,
                   ws.yText,
                   ws.zText,
                   ws.fileName,
                   ws.dialogPath,
                   ws.memorySlots[0],
                   ws.memorySlots[1],
                   ws.memorySlots[2],
                   window.text(Box::Input),
                   window.text(Box::Result)};
        for (int k = 1; k <= window.popupBoxCount(); ++k) s.texts.push_back(window.popup(k).text);
        s.memoryMenu = window.memoryMenu;
        s.saved = ws.savedCalculations;
        s.entries = ws.entries;
        s.popupCount = ws.popupCount;
        s.calculationSaved = ws.calculationSaved;
        s.variablesShown = ws.variablesShown;
        return s;
    }
    bool operator==(const Snapshot&) const = default;
};

std::string joined(const Workspace& ws) {
    return joinedColumn(ws.entries, ws.inputText);
}

bool isRecord(const std::string& record) {
    if (record.empty() || record.front() == '\n' || record.back() == '\n') return false;
    if (record.find('=') == std::string::npos || record.find("\n\n") != std::string::npos)
        return false;
    for (char c : record)
        if (static_cast<unsigned char>(c) < 32 && c != '\t' && c != '\n' && c != '\r') return false;
    return record.size() <= MaxRecordLength;
}

// A workspace with two saved calculations, an entry and an unsaved input.
void prepare(Workspace& ws, FuzzWindow& window, int kind) {
    recalculate(ws, window, window);
    if (kind == 0) return;
    EditBox& input = *window.editBox(Box::Input);
    window.typeText(input, "1+2");
    clearCalculation(ws, window, window, window);
    window.typeText(input, "7*3");
    clearCalculation(ws, window, window, window);
    window.typeText(input, "4+");
    window.typeText(input, "(5");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const CalculationFileContents contents = parseCalculationFile(text);
    // A UTF-8 byte order mark before the header is an editor's, and skipped.
    const std::string_view unmarked =
        std::string_view(text).substr(text.starts_with("\xEF\xBB\xBF") ? 3 : 0);
    FUZZ_CHECK(contents.hasHeader == unmarked.starts_with("Quillet Calculator"), "header");
    FUZZ_CHECK(contents.savedCalculations.size() <= 30, "%zu saved",
               contents.savedCalculations.size());
    FUZZ_CHECK(contents.presentCalculation || contents.savedCalculations.empty(),
               "saved calculations without a present one");
    for (const auto& saved : contents.savedCalculations)
        FUZZ_CHECK(isRecord(saved), "saved record \"%s\"", saved.c_str());
    if (contents.presentCalculation)
        FUZZ_CHECK(isRecord(*contents.presentCalculation), "present record \"%s\"",
                   contents.presentCalculation->c_str());

    static const std::string path = scratchPath("read"), again = scratchPath("again");
    writeFile(path, text);
    settings = Settings{};
    Workspace ws;
    ws.variablesShown = data[0] & 4;
    FuzzWindow window(ws);
    prepare(ws, window, data[0] & 1);
    const Snapshot before = Snapshot::of(ws, window);
    window.messages.clear();

    const FileReadResult result =
        readCalculationFile(ws, window, window, window, window, window, path);
    FUZZ_CHECK(window.faults.empty(), "%s", window.faults.front().c_str());
    if (result != FileReadResult::Read) {
        FUZZ_CHECK(Snapshot::of(ws, window) == before, "a refused file changed the workspace");
        FUZZ_CHECK(window.messages.size() == 1, "%zu messages", window.messages.size());
        return 0;
    }
    const std::size_t saved = ws.savedCalculations.size();
    FUZZ_CHECK(saved <= 30, "%zu saved", saved);
    FUZZ_CHECK(window.memoryMenu.size() == MemoryMenuFixedItems + (saved ? 3 + saved : 0),
               "%zu menu items", window.memoryMenu.size());
    FUZZ_CHECK(ws.popupCount <= 9 && ws.popupCount == static_cast<int>(ws.entries.size()) &&
                   window.popupBoxCount() == ws.popupCount,
               "%d popup boxes", ws.popupCount);
    for (int k = 1; k <= ws.popupCount; ++k)
        FUZZ_CHECK(window.popup(k).text == ws.entries[ws.popupCount - k], "popup box %d", k);
    for (const auto& entry : ws.entries) FUZZ_CHECK(entry.size() < 1000, "a long entry");
    FUZZ_CHECK(window.text(Box::Input).size() < 1000, "a long input");
    FUZZ_CHECK(ws.fullExpression == joined(ws), "full expression \"%s\"",
               ws.fullExpression.c_str());
    if (ws.calculationSaved)
        FUZZ_CHECK(isResultText(ws.resultText, settings.groupingSetting, settings.displayDecimals),
                   "result \"%s\"", ws.resultText.c_str());

    ws.fileName = again;
    FUZZ_CHECK(writeCalculationFile(ws, window, window), "cannot write %s", again.c_str());
    Workspace second;
    FuzzWindow secondWindow(second);
    FUZZ_CHECK(readCalculationFile(second, secondWindow, secondWindow, secondWindow, secondWindow,
                                   secondWindow, again) == FileReadResult::Read,
               "what was written is not read");
    FUZZ_CHECK(second.savedCalculations == ws.savedCalculations, "saved calculations differ");
    FUZZ_CHECK(second.fullExpression == ws.fullExpression, "full expression differs");
    FUZZ_CHECK(secondWindow.faults.empty(), "%s", secondWindow.faults.front().c_str());
    return 0;
}
