// Paths as text: the folder a file is in for both systems' separators, a
// name in it, and the "\\?\" form of long Windows paths, there and back.
#include "path_text.h"

#include <gtest/gtest.h>

#include <string>

#include "file_system.h"

namespace quillet {
namespace {

TEST(PathText, FolderOfAFile) {
    const struct {
        int line;
        const char* path;
        const char* separators;
        const char* folder;
    } cases[] = {
        {__LINE__, "a/b/c.txt", "/", "a/b"},
        {__LINE__, "c.txt", "/", "."},   // the current folder
        {__LINE__, "/c.txt", "/", "/"},  // the root
        {__LINE__, "/a/c.txt", "/", "/a"},
        {__LINE__, "a\\c.txt", "/", "."},  // no separator on POSIX
        {__LINE__, "a\\c.txt", "/\\", "a"},
        {__LINE__, "a/b\\c.txt", "/\\", "a/b"},
        {__LINE__, "a\\b/c.txt", "/\\", "a\\b"},
        {__LINE__, "\\c.txt", "/\\", "\\"},
        {__LINE__, "C:\\c.txt", "/\\", "C:"},
        {__LINE__, "C:c.txt", "/\\", "."},
        {__LINE__, "", "/", "."},
        {__LINE__, "a/", "/", "a"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        EXPECT_EQ(folderOf(std::string(c.path), c.separators), c.folder);
        const std::string path = c.path, separators = c.separators, folder = c.folder;
        EXPECT_EQ(folderOf(std::wstring(path.begin(), path.end()),
                           std::wstring(separators.begin(), separators.end())),
                  std::wstring(folder.begin(), folder.end()));
    }
}

TEST(PathText, NameInAFolder) {
    EXPECT_EQ(inFolder(L"a\\b", L"c", L'\\'), L"a\\b\\c");
    EXPECT_EQ(inFolder(L".", L"c", L'\\'), L".\\c");
    EXPECT_EQ(inFolder(L"\\", L"c", L'\\'), L"\\c");  // the root's own separator
    EXPECT_EQ(inFolder(L"/", L"c", L'\\'), L"/c");
    EXPECT_EQ(inFolder(L"C:", L"c", L'\\'), L"C:\\c");
    EXPECT_EQ(inFolder(L"\\\\?\\C:\\a", L"*.tmp", L'\\'), L"\\\\?\\C:\\a\\*.tmp");
}

TEST(PathText, LongPaths) {
    const std::wstring below(OrdinaryPathLimit - 1, L'a'), at(OrdinaryPathLimit, L'a');
    EXPECT_FALSE(needsLongForm(below));
    EXPECT_TRUE(needsLongForm(at));
    EXPECT_FALSE(needsLongForm(L"\\\\?\\" + at));
    EXPECT_FALSE(needsLongForm(L"\\\\?\\UNC\\" + at));

    const struct {
        const wchar_t* ordinary;
        const wchar_t* longForm;
    } pairs[] = {
        {L"C:\\a\\b", L"\\\\?\\C:\\a\\b"},
        {L"\\\\server\\share\\a", L"\\\\?\\UNC\\server\\share\\a"},
    };
    for (const auto& p : pairs) {
        EXPECT_EQ(longForm(p.ordinary), p.longForm);
        EXPECT_EQ(ordinaryForm(p.longForm), p.ordinary);
    }
    // Forms with no ordinary one stay as they are.
    for (const wchar_t* kept :
         {L"\\\\?\\Volume{x}\\a", L"\\\\?\\C", L"C:\\a", L"\\\\server\\a", L""})
        EXPECT_EQ(ordinaryForm(kept), kept);
}

// The reading both file systems share, over a file that gives its bytes a
// few at a time.
TEST(BoundedRead, ReadsTheWholeFileWithinItsLimit) {
    struct Source {
        std::string bytes;
        std::size_t chunk = 3;
        std::size_t failAt = std::string::npos;
        std::size_t at = 0;
        std::ptrdiff_t operator()(char* buffer, std::size_t count) {
            if (at >= failAt) return -1;
            const std::size_t n = std::min({count, chunk, bytes.size() - at});
            bytes.copy(buffer, n, at);
            at += n;
            return static_cast<std::ptrdiff_t>(n);
        }
    };
    const struct {
        int line;
        std::string bytes;
        std::uintmax_t seenSize, limit;
        std::size_t failAt;
        FileReadStatus status;
        std::uintmax_t size;
    } cases[] = {
        {__LINE__, "hello world", 11, 100, std::string::npos, FileReadStatus::Read, 11},
        {__LINE__, "", 0, 100, std::string::npos, FileReadStatus::Read, 0},
        {__LINE__, "hello", 5, 5, std::string::npos, FileReadStatus::Read, 5},
        {__LINE__, "hello", 5, 4, std::string::npos, FileReadStatus::TooLarge, 5},
        // grown since its size was seen: read as it is now, within the limit
        {__LINE__, "hello!", 5, 100, std::string::npos, FileReadStatus::Read, 6},
        {__LINE__, "hello!", 5, 5, std::string::npos, FileReadStatus::TooLarge, 5},
        // shrunk: what is there
        {__LINE__, "he", 5, 100, std::string::npos, FileReadStatus::Read, 2},
        {__LINE__, "hello world", 11, 100, 6, FileReadStatus::Failed, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "line " << c.line);
        Source source{c.bytes};
        source.failAt = c.failAt;
        const FileRead read = readBounded(c.seenSize, c.limit, std::ref(source));
        EXPECT_EQ(read.status, c.status);
        EXPECT_EQ(read.size, c.size);
        EXPECT_EQ(read.text, c.status == FileReadStatus::Read ? c.bytes : "");
        // Nothing is read of a file seen to be too large.
        if (c.seenSize > c.limit) {
            EXPECT_EQ(source.at, 0u);
        }
    }
}

}  // namespace
}  // namespace quillet
