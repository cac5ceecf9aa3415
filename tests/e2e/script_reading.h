// Reading the scripts: their steps, the escapes of their texts, and the
// run's work folder that "{work}" stands for.
#pragma once

#include <string>
#include <vector>

struct Step {
    int line = 0;
    std::string verb;
    std::string rest;                // everything after the verb and one blank
    std::vector<std::string> block;  // the lines up to "end", for the file steps
};

// Reads the steps of a script; false with the reason when it cannot.
bool readScript(const std::string& path, std::vector<Step>& steps, std::string& error);

// The run's own work folder for the scripts' files, a Linux path (the
// program sees it through drive Z). In a script "{work}" stands for it: as
// the program sees it in TEXTs and paths, as Linux has it in unix commands.
void setWorkFolder(const std::string& linuxPath);
// The user's Documents folder in the prefix, for "{documents}".
void setDocumentsFolder(const std::string& windowsPath);
// The text with "{work}" as the program sees the folder (Z:\tmp\...), or as
// Linux has it (/tmp/...).
std::string withWorkFolder(const std::string& text);
std::string withWorkFolderOnLinux(const std::string& text);

// A TEXT of a step with its escapes \\n, \\r, \\t and \\\\ taken out, and
// "{work}" put in as the work folder's path as the program sees it.
std::string unescape(const std::string& text);

// Shows control characters, so that a failure message says what was there.
std::string visible(const std::string& text);
