#include "options.h"

#include <cstring>

#include "commands.h"

namespace quillet::cli {

namespace {

// The Display menu's settings: decimals shown and the functions' accuracy.
bool setDecimals(const std::string& value, Options& options) {
    const DisplayChoice* choice = displayChoiceNamed(value);
    if (!choice) return false;
    options.displayDecimals = choice->decimals;
    if (!choice->keepsAccuracy()) options.accuracy = choice->accuracy;
    return true;
}

bool setGrouping(const std::string& value, Options& options) {
    if (value == "none")
        options.grouping = 0;
    else if (value == "commas")
        options.grouping = -1;
    else if (value == "5")
        options.grouping = 5;
    else
        return false;
    return true;
}

// A dash and letters only (-q, --verbose) is an option this program lacks;
// anything else that starts with a minus (-5+3, -sin30) is an expression.
bool looksLikeOption(const std::string& arg) {
    if (arg.size() < 2 || arg[0] != '-') return false;
    for (std::size_t i = 1; i < arg.size(); ++i) {
        char c = arg[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
    }
    return true;
}

}  // namespace

const char* usageText() {
    return "usage: quillet [-d 0|10|20|30|40|50|all] [-r] [-g none|commas|5]\n"
           "               [-x EXPR] [-y EXPR] [-z EXPR] [--trace FILE] [EXPRESSION | -]\n"
           "       quillet [-d N] [-r] [-g MODE] [-x EXPR] [-y EXPR] [-z EXPR] --show FILE\n"
           "\n"
           "Fast Quillet Calculator: exact decimal arithmetic on long numbers.\n"
           "With an EXPRESSION, prints its result; without one, or with -, reads\n"
           "standard input and prints one line for each line read (an empty one for\n"
           "a blank line or a comment line, which starts with #). Text an expression\n"
           "does not use is named on standard error.\n"
           "\n"
           "  -d N, --decimals=N  decimals shown: 0, 10 (the default), 20, 30, 40, 50,\n"
           "                or all (50 decimals, the functions at their highest accuracy)\n"
           "  -r, --radians  trigonometric angles in radians (the default is degrees)\n"
           "  -g MODE, --grouping=MODE  digit grouping: none (the default), commas, or 5\n"
           "  -x, -y, -z EXPR  the expression of the variable x, y or z (default 0.0)\n"
           "  --trace FILE  write the logarithm's diagnostic trace to FILE\n"
           "  --show FILE   print the calculations of a calculation file as File > Print\n"
           "                lays them out, the present one computed with these settings\n"
           "  --help        this text\n"
           "  --version     the version\n"
           "\n"
           "Values may be attached: -d20, -gcommas, --trace=FILE. Exit status: 0 when\n"
           "every line was used whole and gave a number, 1 when some line was not\n"
           "wholly used or gave an error text, OVERFLOW or Infinity, 2 for bad usage.\n";
}

std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool standardInput = false;  // "-" was given
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value may be attached: -d20, -gcommas, --decimals=20, --trace=FILE.
        std::string name = arg;
        std::optional<std::string> attached;
        if (arg.starts_with("--") && arg.find('=') != std::string::npos) {
            name = arg.substr(0, arg.find('='));
            attached = arg.substr(arg.find('=') + 1);
        } else if (arg.size() > 2 && (arg.starts_with("-d") || arg.starts_with("-g"))) {
            name = arg.substr(0, 2);
            attached = arg.substr(2);
        }
        const std::string given = name;
        if (name == "--decimals") name = "-d";
        if (name == "--grouping") name = "-g";
        if (name == "--radians") name = "-r";
        auto value = [&](std::string& out) {
            if (attached) {
                out = *attached;
                return true;
            }
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        const bool takesValue = name == "-d" || name == "-g" || name == "--trace" ||
                                name == "--show" || name == "-x" || name == "-y" || name == "-z";
        const bool known =
            takesValue || name == "--help" || name == "-h" || name == "--version" || name == "-r";
        if (attached && !known) {
            error = "unknown option '" + given + "'";
            return std::nullopt;
        }
        if (attached && !takesValue) {
            error = "option " + given + " takes no value";
            return std::nullopt;
        }
        std::string v;
#ifdef _WIN32
        // Windows' own way of asking a program for its help.
        if (arg == "/?") {
            options.help = true;
            continue;
        }
#endif
        if (name == "--help" || name == "-h") {
            options.help = true;
        } else if (name == "--version") {
            options.version = true;
        } else if (name == "-r") {
            options.radians = true;
        } else if (name == "-d") {
            if (!value(v)) return std::nullopt;
            if (!setDecimals(v, options)) {
                error = "-d takes 0, 10, 20, 30, 40, 50 or all, not '" + v + "'";
                return std::nullopt;
            }
        } else if (name == "-g") {
            if (!value(v)) return std::nullopt;
            if (!setGrouping(v, options)) {
                error = "-g takes none, commas or 5, not '" + v + "'";
                return std::nullopt;
            }
        } else if (name == "--trace") {
            if (!value(v)) return std::nullopt;
            options.traceFile = v;
        } else if (name == "--show") {
            if (!value(v)) return std::nullopt;
            options.showFile = v;
        } else if (name == "-x" || name == "-y" || name == "-z") {
            if (!value(v)) return std::nullopt;
            (name == "-x" ? options.xText : name == "-y" ? options.yText : options.zText) = v;
        } else if (arg == "--") {
            if (i + 2 != argc || options.expression || standardInput) {
                error = "-- must be followed by exactly one expression";
                return std::nullopt;
            }
            options.expression = argv[++i];
        } else if (looksLikeOption(arg)) {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        } else if (options.expression || standardInput) {
            error = "only one expression may be given (quote it)";
            return std::nullopt;
        } else if (arg == "-") {
            standardInput = true;
        } else {
            options.expression = arg;
        }
    }
    if (options.showFile && (options.expression || standardInput)) {
        error = "--show takes no expression";
        return std::nullopt;
    }
    return options;
}

}  // namespace quillet::cli
