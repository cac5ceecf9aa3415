/*
 * Gathers the process's arguments as UTF-8 strings with an argv-style pointer array over them.
 */
#include "windows_arguments.h"

#include <windows.h>
// after windows.h, which it builds on
#include <shellapi.h>

#include "windows_text.h"

namespace quillet::cli {

Utf8Arguments::Utf8Arguments(int argc, char** argv) {
    int count = 0;
    if (wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
        for (int i = 0; i < count; ++i) texts_.push_back(narrowed(wide[i]));
        LocalFree(wide);
    } else {
        texts_.assign(argv, argv + argc);
    }
    // Only once texts_ is complete: its growth could move the strings and leave these pointers
    // dangling.
    for (std::string& text : texts_) pointers_.push_back(text.data());
    pointers_.push_back(nullptr);
}

}  // namespace quillet::cli
