// The command line of quillet.
#pragma once

#include <optional>
#include <string>

namespace quillet::cli {

struct Options {
    int displayDecimals = 10;
    int accuracy = 15;
    bool radians = false;
    int grouping = 0;
    bool column = false;  // lines kept as the window's adding-machine column
    std::string xText = "0.0", yText = "0.0", zText = "0.0";
    std::optional<std::string> expression;
    std::optional<std::string> traceFile;  // where the logarithm writes its trace
    std::optional<std::string> showFile;   // a calculation file to print
    bool help = false;
    bool version = false;
};

// Parses argv; on bad usage returns nothing and puts a one-line reason in error.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error);

const char* usageText();

}  // namespace quillet::cli
