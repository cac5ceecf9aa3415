/*
 * Splits, joins and converts paths purely as text, without asking the system whether anything
 * exists. Both folderOf overloads share one template.
 */
#include "path_text.h"

namespace quillet {

namespace {

template <class Char>
std::basic_string<Char> folderIn(std::basic_string_view<Char> path,
                                 std::basic_string_view<Char> separators) {
    const std::size_t separator = path.find_last_of(separators);
    if (separator == std::basic_string_view<Char>::npos) return {Char('.')};
    // A separator at index 0 is kept, so "/a" gives "/", not an empty text; "a/b" gives "a".
    return std::basic_string<Char>(path.substr(0, separator == 0 ? 1 : separator));
}

constexpr std::wstring_view LongStart = L"\\\\?\\";
constexpr std::wstring_view LongUncStart = L"\\\\?\\UNC\\";

}  // namespace

std::string folderOf(std::string_view path, std::string_view separators) {
    return folderIn(path, separators);
}

std::wstring folderOf(std::wstring_view path, std::wstring_view separators) {
    return folderIn(path, separators);
}

std::wstring inFolder(std::wstring_view folder, std::wstring_view name, wchar_t separator) {
    std::wstring path(folder);
    // A second separator after the root would turn "/" and "a" into "//a".
    const bool root = folder.size() == 1 && (folder[0] == L'\\' || folder[0] == L'/');
    if (!root) path += separator;
    path += name;
    return path;
}

bool needsLongForm(std::wstring_view path) {
    return path.size() >= OrdinaryPathLimit && !path.starts_with(LongStart);
}

std::wstring longForm(std::wstring_view absolute) {
    // The prefix ends in its own backslash, so both leading ones go. A path already in the long
    // form would match here too and be prefixed again, so ask needsLongForm first.
    if (absolute.starts_with(L"\\\\")) return std::wstring(LongUncStart) += absolute.substr(2);
    return std::wstring(LongStart) += absolute;
}

std::wstring ordinaryForm(std::wstring path) {
    if (path.starts_with(LongUncStart)) return L"\\\\" + path.substr(LongUncStart.size());
    // The prefix fills indexes 0 to 3 and the drive letter 4, so a drive's colon is at 5. Without
    // it the path keeps its prefix.
    if (path.starts_with(LongStart) && path.size() >= 6 && path[5] == L':')
        return path.substr(LongStart.size());
    return path;
}

}  // namespace quillet
