/*
 * Keeps a copy of a calculation on disk that outlives a run which ended without dropping it. keep
 * writes the file and holds its handle open, drop deletes it through that handle, and take, in a
 * later run, looks through the folder for copies that nobody holds. The open handle is what tells
 * a kept copy from a left one.
 */
#include "recovery_copy.h"

#include <vector>

#include "calculation_file.h"

namespace quillet::shell {

namespace {

constexpr const wchar_t* FolderName = L"Fast Quillet Calculator";

// The folder of the copies, made when it is not there yet; empty when the
// user has no folder of local application data.
std::wstring recoveryFolder() {
    // Room for the longest value an environment variable can have, 32767 characters and the
    // closing null.
    std::vector<wchar_t> buffer(32768);
    DWORD length =
        GetEnvironmentVariableW(L"LOCALAPPDATA", buffer.data(), static_cast<DWORD>(buffer.size()));
    // The length is 0 when the variable is missing or empty, and at least the buffer's size when
    // the value does not fit; either way APPDATA is tried next.
    if (length == 0 || length >= buffer.size())
        length =
            GetEnvironmentVariableW(L"APPDATA", buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0 || length >= buffer.size()) return {};
    const std::wstring folder = std::wstring(buffer.data(), length) + L"\\" + FolderName;
    // Fails when the folder is already there, which does no harm, so the result is not looked at.
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

}  // namespace

void RecoveryCopy::keep(const std::string& text) {
    // One object keeps at most one copy: the earlier one goes before the new one is written.
    drop();
    const std::wstring folder = recoveryFolder();
    if (folder.empty()) return;
    // The process id keeps the names of running windows apart; CREATE_ALWAYS replaces a leftover
    // file whose id has come round again.
    keptName_ = folder + L"\\Recovery-" + std::to_wstring(GetCurrentProcessId()) + L".twk";
    // Others may read it, none may open it alone or remove it while it is kept.
    kept_ = CreateFileW(keptName_.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ, nullptr,
                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (kept_ == INVALID_HANDLE_VALUE) return;
    DWORD written = 0;
    // A copy that was not written and flushed whole is deleted, so that no later run takes half a
    // calculation.
    if (!WriteFile(kept_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written != text.size() || !FlushFileBuffers(kept_))
        drop();
}

void RecoveryCopy::drop() {
    // Makes drop harmless when nothing is kept, as in the destructor or at the start of the first
    // keep.
    if (kept_ == INVALID_HANDLE_VALUE) return;
    // Marks the file for deletion, which happens as the handle closes. This needs the DELETE
    // access that keep asked for.
    FILE_DISPOSITION_INFO disposition{TRUE};
    SetFileInformationByHandle(kept_, FileDispositionInfo, &disposition, sizeof disposition);
    CloseHandle(kept_);
    kept_ = INVALID_HANDLE_VALUE;
}

std::optional<std::string> RecoveryCopy::take() {
    const std::wstring folder = recoveryFolder();
    if (folder.empty()) return std::nullopt;
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\Recovery-*.twk").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return std::nullopt;
    std::optional<std::string> text;
    do {
        // Here continue jumps to the loop's condition, so the search still moves on to the next
        // file.
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT))
            continue;
        // Alone: a copy a running window keeps cannot be opened so.
        HANDLE handle =
            CreateFileW((folder + L"\\" + found.cFileName).c_str(), GENERIC_READ | DELETE, 0,
                        nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
        if (handle == INVALID_HANDLE_VALUE) continue;
        LARGE_INTEGER size;
        if (GetFileSizeEx(handle, &size) && size.QuadPart > 0 &&
            static_cast<std::uintmax_t>(size.QuadPart) <= MaxCalculationFileSize) {
            std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
            DWORD got = 0;
            if (ReadFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) &&
                got == bytes.size())
                text = std::move(bytes);
        }
        // Reached for every file that could be opened: one that is empty, too large or not read
        // whole is removed as well, but gives no text.
        FILE_DISPOSITION_INFO disposition{TRUE};
        SetFileInformationByHandle(handle, FileDispositionInfo, &disposition, sizeof disposition);
        CloseHandle(handle);
    } while (!text && FindNextFileW(search, &found));
    FindClose(search);
    return text;
}

}  // namespace quillet::shell
