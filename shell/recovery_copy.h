// The copy of an unsaved calculation kept while a file dialog is open, in
// the user's own local application data, one file for each running window
// ("Fast Quillet Calculator\Recovery-PID.twk"), held open while it is kept so
// that no other window takes it for one left by a program that ended.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace quillet::shell {

class RecoveryCopy {
  public:
    RecoveryCopy() = default;
    RecoveryCopy(const RecoveryCopy&) = delete;
    RecoveryCopy& operator=(const RecoveryCopy&) = delete;
    ~RecoveryCopy() { drop(); }

    // Writes the text and flushes it to the disk; a failure is not said:
    // the dialog opens all the same.
    void keep(const std::string& text);
    void drop();
    // The copy some ended run left, removed as it is taken.
    std::optional<std::string> take();

  private:
    HANDLE kept_ = INVALID_HANDLE_VALUE;
    std::wstring keptName_;
};

}  // namespace quillet::shell
