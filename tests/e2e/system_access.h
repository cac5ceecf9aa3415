// What the driver reads and changes on the system beside the program: whole
// files, the clipboard, the frame metrics of the window system, the
// environment the program starts with.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

// UTF-8, the scripts' text, and the system's wide texts.
std::wstring widened(const std::string& utf8);
std::string narrowed(const std::wstring& wide);

// The path is UTF-8, so that a name in any script is read as it is.
std::optional<std::string> readWholeFile(const std::string& path);

// The clipboard's text; empty when it holds none, nothing when it cannot be read.
std::optional<std::string> clipboardText();
bool setClipboardText(const std::string& text);
// The clipboard's Unicode text, from UTF-8.
bool setClipboardUtf8(const std::string& text);

// Changes the caption and menu heights of the window system for a while.
class FrameMetrics {
  public:
    bool set(int captionHeight, int menuHeight) {
        saved_.cbSize = sizeof saved_;
        if (!SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof saved_, &saved_, 0))
            return false;
        NONCLIENTMETRICSA changed = saved_;
        changed.iCaptionHeight = captionHeight;
        changed.iMenuHeight = menuHeight;
        changed_ = SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof changed, &changed, 0);
        return changed_;
    }
    ~FrameMetrics() {
        if (changed_) SystemParametersInfoA(SPI_SETNONCLIENTMETRICS, sizeof saved_, &saved_, 0);
    }

  private:
    NONCLIENTMETRICSA saved_{};
    bool changed_ = false;
};

// Variables set for a program's run and put back as they were afterwards.
class ProgramEnvironment {
  public:
    ProgramEnvironment() = default;
    ProgramEnvironment(const ProgramEnvironment&) = delete;
    ProgramEnvironment& operator=(const ProgramEnvironment&) = delete;
    ~ProgramEnvironment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it)
            SetEnvironmentVariableA(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
    // "NAME=VALUE"; false when it is not of that form or cannot be set.
    bool set(const std::string& assignment);

  private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
