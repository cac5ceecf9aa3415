// Two windows saving one file at once, as the calculation file commands do
// it: save_race FILE LETTER COUNT replaces FILE COUNT times with a text of
// its own and reads it back after each save. Every save must succeed and
// every read find a whole text (its own or the other's); exit 0 then, 1 with
// the failures counted otherwise. The e2e scripts run two at once under Wine.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "file_system.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: save_race FILE LETTER COUNT\n");
        return 2;
    }
    quillet::FileSystem& files = quillet::platformFileSystem();
    const std::string body = std::string(20000, argv[2][0]);
    const std::string text = "Quillet Calculator 1\n\n" + body + "=1\nSaved: t\n\n";
    int failedSaves = 0, failedReads = 0;
    for (int i = 0, count = std::atoi(argv[3]); i < count; ++i) {
        if (quillet::replaceFile(files, argv[1], text) == quillet::Replacement::Failed)
            ++failedSaves;
        const quillet::FileRead read = files.readRegularFile(argv[1], 1 << 20);
        if (read.status != quillet::FileReadStatus::Read || read.text.size() != text.size() ||
            !read.text.starts_with("Quillet Calculator 1\n\n") || !read.text.ends_with("\n\n"))
            ++failedReads;
    }
    std::printf("%s: %d saves failed, %d reads found no whole file\n", argv[2], failedSaves,
                failedReads);
    return failedSaves == 0 && failedReads == 0 ? 0 : 1;
}
