/*
 * Turns a script's text into steps and fills in the folders that its markers stand for. The
 * folders live in variables of this file, so both setters have to run before text with markers is
 * converted; until then a marker is replaced by nothing. Reading a script leaves markers and
 * escapes as written, and they are resolved when a step is carried out.
 */
#include "script_reading.h"

#include <fstream>

namespace {

constexpr char WorkMarker[] = "{work}";
// sizeof counts the closing zero of the literal, hence the 1 taken off.
constexpr std::size_t WorkMarkerLength = sizeof WorkMarker - 1;

constexpr char DocumentsMarker[] = "{documents}";
constexpr std::size_t DocumentsMarkerLength = sizeof DocumentsMarker - 1;

std::string workOnLinux, workOnWindows, documents;

// The search goes on behind the inserted path, so a path that held the marker itself could not
// make the loop endless. by decides the form of the work folder only; the documents folder goes in
// as a Windows path either way.
std::string replaced(std::string text, const std::string& by) {
    for (std::size_t at = 0; (at = text.find(WorkMarker, at)) != std::string::npos; at += by.size())
        text.replace(at, WorkMarkerLength, by);
    for (std::size_t at = 0; (at = text.find(DocumentsMarker, at)) != std::string::npos;
         at += documents.size())
        text.replace(at, DocumentsMarkerLength, documents);
    return text;
}

}  // namespace

// Keeps both forms of the folder: "/tmp/run" is also stored as "Z:\tmp\run".
void setWorkFolder(const std::string& linuxPath) {
    workOnLinux = linuxPath;
    workOnWindows = "Z:" + linuxPath;
    for (char& c : workOnWindows)
        if (c == '/') c = '\\';
}

void setDocumentsFolder(const std::string& windowsPath) {
    documents = windowsPath;
}

std::string withWorkFolder(const std::string& text) {
    return replaced(text, workOnWindows);
}

std::string withWorkFolderOnLinux(const std::string& text) {
    return replaced(text, workOnLinux);
}

// Markers and escapes are handled in one pass. With a work folder ending in "\new", filling in the
// path first and unescaping afterwards would make a line break of its "\n".
std::string unescape(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The folder's path goes in as it is: its backslashes are no escapes.
        if (text.compare(i, WorkMarkerLength, WorkMarker) == 0) {
            out += workOnWindows;
            // One less than the marker's length, as the loop adds the last step itself.
            i += WorkMarkerLength - 1;
            continue;
        }
        if (text.compare(i, DocumentsMarkerLength, DocumentsMarker) == 0) {
            out += documents;
            i += DocumentsMarkerLength - 1;
            continue;
        }
        // Skipping the second character keeps an escaped backslash from starting another escape:
        // two backslashes and an n give one backslash and an n. Unknown escapes and a backslash at
        // the very end stay as they are.
        if (text[i] == '\\' && i + 1 < text.size()) {
            const char next = text[i + 1];
            if (next == 'n' || next == 'r' || next == 't' || next == '\\') {
                out += next == 'n' ? '\n' : next == 'r' ? '\r' : next == 't' ? '\t' : '\\';
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// For messages only: backslashes are not doubled, so the result cannot be turned back with
// certainty.
std::string visible(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\f')
            out += "\\f";
        else
            out += c;
    }
    return '"' + out + '"';
}

bool readScript(const std::string& path, std::vector<Step>& steps, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script";
        return false;
    }
    std::string line;
    int number = 0;
    // Points at the step whose block is being read. Growing the vector could move the steps, but
    // none is added while a block is open, so the pointer stays valid.
    Step* open = nullptr;
    while (std::getline(in, line)) {
        ++number;
        // The file is opened as binary, so scripts with Windows line ends still carry their
        // carriage return here.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (open) {
            // Block lines are kept whole, including blank ones and those starting with "#"; only a
            // line that is exactly "end" closes the block.
            if (line == "end")
                open = nullptr;
            else
                open->block.push_back(line);
            continue;
        }
        const std::size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Step step;
        step.line = number;
        const std::size_t blank = line.find(' ', first);
        step.verb =
            line.substr(first, blank == std::string::npos ? std::string::npos : blank - first);
        // Only one blank is dropped, so "type  a" with two blanks types a blank and then "a".
        if (blank != std::string::npos) step.rest = line.substr(blank + 1);
        steps.push_back(step);
        // A new verb that takes a block has to be added here, or its lines would be read as steps.
        if (step.verb == "expect-file" || step.verb == "write-file" ||
            step.verb == "expect-printout" || step.verb == "expect-clipboard-lines")
            open = &steps.back();
    }
    if (open) {
        error = "line " + std::to_string(open->line) + ": no 'end' after the file lines";
        return false;
    }
    return true;
}
