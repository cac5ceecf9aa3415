/*
 * Turns the command line into an Options value, or into nothing and a one-line error. Each
 * argument is first split into name-and-value pairs, at the '=' of a long option or by shortGroup.
 * Long spellings are then reduced to short names, and one chain of tests applies each pair. What
 * matches no option there is an expression, standard input or an unknown option. The combinations
 * --show excludes are checked after the loop, so that their order on the line does not matter.
 */
#include "options.h"

#include <cstring>
#include <vector>

#include "commands.h"

namespace quillet::cli {

namespace {

// The Display menu's settings: decimals shown and the functions' accuracy.
bool setDecimals(const std::string& value, Options& options) {
    const DisplayChoice* choice = displayChoiceNamed(value);
    if (!choice) return false;
    options.displayDecimals = choice->precision.decimals;
    // A choice that keeps the accuracy leaves the one already set, by default or by an earlier -d,
    // so of two -d options the last decides the decimals but not necessarily the accuracy.
    if (!choice->precision.keepsAccuracy()) options.accuracy = choice->precision.accuracy;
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
    // A lone - is no option here, so that parseOptions can take it as standard input. Function and
    // variable names are not looked up: -pi, all letters, counts as an option and needs -- before
    // it, while the digits of -sin30 make it an expression.
    if (arg.size() < 2 || arg[0] != '-') return false;
    for (std::size_t i = 1; i < arg.size(); ++i) {
        char c = arg[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-')) return false;
    }
    return true;
}

// The short options that may be written together (-rd20, -rm): flags
// first, then at most one that takes a value, attached or as the next
// argument. Only these letters may begin a group: an expression can begin
// with a minus and any letter of a function or variable (-sin30, -x*2).
constexpr const char* GroupStarts = "rdgm";
constexpr const char* Flags = "rmh";
constexpr const char* TakingValue = "dgxyz";

// An option as written: its name ("-d", "--trace") and a value attached
// to it (-d20, --trace=FILE), if any.
struct Written {
    std::string name;
    std::optional<std::string> attached;
};

// The options one argument holds; nothing when it is no group of short
// options.
std::optional<std::vector<Written>> shortGroup(const std::string& arg) {
    // A single letter such as -d is left to parseOptions as it stands. The options x, y and z may
    // end a group but not begin one: -rx5 is -r and then -x with the value 5, while -x5 remains an
    // expression.
    if (arg.size() < 3 || arg[0] != '-' || !std::strchr(GroupStarts, arg[1])) return std::nullopt;
    std::vector<Written> group;
    for (std::size_t i = 1; i < arg.size(); ++i) {
        const char letter = arg[i];
        if (std::strchr(TakingValue, letter)) {
            group.push_back({std::string("-") + letter, std::nullopt});
            // The rest of the argument is the value, whatever its letters: -rd20 gives -r and then
            // -d with 20, while -gm gives -g the value m, which setGrouping refuses. With nothing
            // after the letter, as in -rd, the value stays unset and parseOptions takes the next
            // argument.
            if (i + 1 < arg.size()) group.back().attached = arg.substr(i + 1);
            return group;
        }
        // A letter of no option: the group is named as unknown.
        if (!std::strchr(Flags, letter)) return std::vector<Written>{{arg, std::nullopt}};
        group.push_back({std::string("-") + letter, std::nullopt});
    }
    return group;
}

}  // namespace

// The values listed for -d and -g stand again in parseOptions' error texts, so a new choice has to
// be added in both places.
const char* usageText() {
    return "usage: quillet [-d 0|10|20|30|40|50|all] [-r] [-g none|commas|5] [-m]\n"
           "               [-x EXPR] [-y EXPR] [-z EXPR] [--trace FILE] [EXPRESSION | -]\n"
           "       quillet [-d N] [-r] [-g MODE] [-x EXPR] [-y EXPR] [-z EXPR] --show FILE\n"
           "\n"
           "Fast Quillet Calculator: exact decimal arithmetic on long numbers.\n"
           "With an EXPRESSION, prints its result; without one, or with -, reads\n"
           "standard input and prints one line for each line read (an empty one for\n"
           "a blank line or a comment line, which starts with #). Text an expression\n"
           "does not use is named on standard error. On a terminal, quit or exit ends\n"
           "and help shows this text.\n"
           "\n"
           "  -d N, --decimals=N  decimals shown: 0, 10 (the default), 20, 30, 40, 50,\n"
           "                or all (50 decimals, the functions at their highest accuracy)\n"
           "  -r, --radians  trigonometric angles in radians (the default is degrees)\n"
           "  -g MODE, --grouping=MODE  digit grouping: none (the default), commas, or 5\n"
           "  -m, --column  a running total, as the window's column: a line that starts\n"
           "                with + or - goes on from the lines before it, any other line\n"
           "                starts anew; each line prints the result so far\n"
           "  -x, -y, -z EXPR  the expression of the variable x, y or z (default 0.0)\n"
           "  --trace FILE  write the logarithm's diagnostic trace to FILE\n"
           "  --show FILE   print the calculations of a calculation file as File > Print\n"
           "                lays them out, the present one computed with these settings\n"
           "  --help        this text\n"
           "  --version     the version\n"
           "\n"
           "Values may be attached: -d20, -gcommas, --trace=FILE; short options may be\n"
           "grouped: -rmd20. Exit status: 0 when every line was used whole and gave a\n"
           "number, 1 when some line was not wholly used or gave an error text,\n"
           "OVERFLOW or Infinity, or when a file or standard input or output could\n"
           "not be read or written, 2 for bad usage.\n";
}

// Reads from left to right: a repeated option replaces its earlier value, but a second expression
// is an error. The index i also moves on inside the loop body, whenever the next argument is used
// up.
std::optional<Options> parseOptions(int argc, const char* const* argv, std::string& error) {
    Options options;
    bool standardInput = false;  // "-" was given
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // A value may be attached: -d20, -gcommas, --decimals=20, --trace=FILE;
        // short options may be grouped: -rd20.
        std::vector<Written> written;
        // Split at the first '=', so a value may hold more of them: --trace=a=b gives the value
        // a=b.
        if (arg.starts_with("--") && arg.find('=') != std::string::npos)
            written.push_back({arg.substr(0, arg.find('=')), arg.substr(arg.find('=') + 1)});
        else if (auto group = shortGroup(arg))
            written = *group;
        else
            written.push_back({arg, std::nullopt});
        for (const Written& option : written) {
            std::string name = option.name;
            const std::optional<std::string>& attached = option.attached;
            // The spelling as typed is kept for messages, since the next lines reduce long names
            // to the short ones compared below.
            const std::string given = name;
            if (name == "--decimals") name = "-d";
            if (name == "--grouping") name = "-g";
            if (name == "--radians") name = "-r";
            if (name == "--column") name = "-m";
            auto value = [&](std::string& out) {
                // An attached value is used even when empty; otherwise the next argument is the
                // value whatever it looks like, so -x -5 sets x to -5. Moving i past it keeps the
                // outer loop from reading it again as an option or expression.
                if (attached) {
                    out = *attached;
                    return true;
                }
                if (i + 1 >= argc) {
                    error = "option " + given + " needs a value";
                    return false;
                }
                out = argv[++i];
                return true;
            };
            const bool takesValue = name == "-d" || name == "-g" || name == "--trace" ||
                                    name == "--show" || name == "-x" || name == "-y" ||
                                    name == "-z";
            const bool known = takesValue || name == "--help" || name == "-h" ||
                               name == "--version" || name == "-r" || name == "-m";
            // An unknown long option with a value must stop here: its '=' makes looksLikeOption
            // say no, so --foo=1 would otherwise end up as the expression.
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
            if (name == "/?") {
                options.help = true;
                continue;
            }
#endif
            if (name == "--help" || name == "-h") {
                // Only noted: parsing goes on, so a bad option after --help is still reported as
                // bad usage.
                options.help = true;
            } else if (name == "--version") {
                options.version = true;
            } else if (name == "-r") {
                options.radians = true;
            } else if (name == "-m") {
                options.column = true;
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
                // With i at the --, i + 2 equals argc when exactly one argument follows: for
                // quillet -- -pi, i is 1 and argc 3. This test stands before looksLikeOption,
                // which would call the -- itself an unknown option.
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
                // The flag is not handed on: the caller sees an unset expression, just as with no
                // argument at all. It serves to refuse a second input beside the -.
                standardInput = true;
            } else {
                options.expression = arg;
            }
        }
    }
    if (options.showFile && (options.expression || standardInput)) {
        error = "--show takes no expression";
        return std::nullopt;
    }
    if (options.showFile && options.column) {
        error = "--show takes no --column";
        return std::nullopt;
    }
    return options;
}

}  // namespace quillet::cli
