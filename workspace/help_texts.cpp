/*
 * Holds the wording of the help windows in two shapes. The instructions text is one long string,
 * joined from three constants with CR LF written into the literals; the function and menu
 * instructions are tables in which an element is one line and carries no line end. The joined text
 * and both tables are built on the first call of their function and shared by later calls. Some
 * facts are worded twice, such as the limit of 30 saved calculations in InstructionsColumns and in
 * the menu table, so a change in the program may need edits in both.
 */
#include "help_texts.h"

namespace quillet {

// clang-format off
const char* const InstructionsBasics =
    "BASIC INSTRUCTIONS: \r\n"
    "\r\n"
    "The help windows scroll with the arrow keys and with Page Up and Page Down.\r\n"
    "Like any other window they can be moved, resized, minimised and maximised.\r\n"
    "\r\n"
    "A box shows up to 56 significant figures on one line. A longer number goes on\r\n"
    "to a second line of the box, which the small scroll arrows at the right end of\r\n"
    "the box bring into view. To move long numbers to or from a text editor, go\r\n"
    "through the clipboard: Copy, Cut and Paste in the Edit menu, or Ctrl+C, Ctrl+X\r\n"
    "and Ctrl+V in any box.\r\n"
    "\r\n"
    "Calculations on integers are exact, and so are all additions and subtractions.\r\n"
    "The fractional part of a product or a quotient is rounded to the number of\r\n"
    "decimals chosen in the Display menu. Take care when a function value is\r\n"
    "multiplied by a large number: the integer part of the product is right only to\r\n"
    "as many digits as the function value has decimals plus integer digits. To be\r\n"
    "safe, first save the function's result with the decimals you need, and multiply\r\n"
    "afterwards.\r\n"
    "\r\n"
    "Long calculations take time, up to many seconds while \"Please Wait!\" is shown\r\n"
    "in the result box, and the window takes no input meanwhile. Functions are\r\n"
    "computed faster with fewer decimals, so choose no more than you need.\r\n"
    "\r\n"
    "Every part of the input can be changed at any time. Single calculations can be\r\n"
    "saved and recalled, and whole sets of calculations can be saved to a file,\r\n"
    "opened again later or printed, all from the File menu.\r\n"
    "\r\n"
    "The calculator is made for adding up columns of numbers. Type a number and then\r\n"
    "+ or -, or Enter for +: the number pops up into a box above the input box, and\r\n"
    "the input box keeps the sign for the next number. Up to 10 expressions can be\r\n"
    "entered this way, in nine popup boxes and the input box, and the answer is\r\n"
    "always shown in the lowest, grey box. Subtraction works in the same way. A\r\n"
    "column pasted from the clipboard goes in alike, each line an entry.\r\n"
    "\r\n"
    "Double signs are understood: +- and -+ mean -, while ++ and -- mean +. A sign\r\n"
    "typed after the sign at the end of the input box is joined with it so.\r\n"
    "\r\n"
    "\r\n";

// Some sentences here describe rules kept in other files and must change with them. A box without
// its sign is added because buildFullExpression puts a + before an entry that begins an operand,
// so 5 and 7 become 5+7. The commas are judged by readDigitGroups: 1,234,567.89 becomes
// 1234567.89, since one digit stands before the first comma and a group of three before the
// second, while hyp(3,400) keeps its comma, the first one inside the parentheses of a pair. The
// two empty lines at the end set this part off from the next.
const char* const InstructionsColumns =
    "The entered expressions stay in view, and any box can be changed by clicking\r\n"
    "into it. Tab selects a box's number after its sign, so what you type keeps the\r\n"
    "sign; a box that has lost its sign is added as if a + stood before it.\r\n"
    "\r\n"
    "The Clear button empties the input box and all the popup boxes. The Clear/Save\r\n"
    "button moves the answer into the input box, so that the next calculation goes\r\n"
    "on from it. Both buttons save the calculation with the time of saving, and add\r\n"
    "an item to the Memory menu that recalls it; up to 30 calculations are kept.\r\n"
    "\r\n"
    "* and / can be used as well, but they do not pop up. While parentheses are\r\n"
    "open, nothing pops up and nothing is calculated until they are balanced again.\r\n"
    "A + or - at the end of the input makes a new popup box. \"pi\" stands for\r\n"
    "3.14159..., to 62 decimals. Blanks, currency signs and other characters that no\r\n"
    "expression can use are taken out as you type; a pasted minus sign or dash is a\r\n"
    "-. Numbers may have commas between groups of three figures, as 'Commas' shows\r\n"
    "them (1,234,567.89), or the spaces of 'Group-5'; in hyp(x,y) and atwo(y,x) the\r\n"
    "first comma parts the two values. A pasted line of a label, a tab and an\r\n"
    "amount gives the amount.\r\n"
    "\r\n"
    "The Display menu offers 10 to 50 decimal places, shown without trailing zeros.\r\n"
    "'Commas' puts a comma every three figures left of the decimal point and a space\r\n"
    "every three figures right of it. 'Group-5' puts a space every fifth digit on\r\n"
    "both sides of the point. 'OVERFLOW' is shown when the result is too large for\r\n"
    "the result window.\r\n"
    "\r\n"
    "The keyboard reaches everything: Tab and Shift+Tab go from box to box and on\r\n"
    "to the buttons, where Enter or the space bar presses them. Esc empties the\r\n"
    "input box. Ctrl+C with nothing selected copies the result as it is shown.\r\n"
    "Ctrl+Enter is Clear/Save; Ctrl+O, Ctrl+S and Ctrl+P open, save and print, and\r\n"
    "F1 shows these instructions.\r\n"
    "\r\n"
    "\r\n";

// The last part, so it ends without a CR LF; text added after it needs one first. A backslash must
// be doubled to be shown once: the reader sees y\x and 1\-1, whereas a single one before the x
// would begin a hexadecimal escape. The examples can be checked by hand: 3 and 4 give the root of
// 9 + 16, which is 5, and the point with y = 1 and x = -1 lies at 135 degrees.
const char* const InstructionsAdvanced =
    "ADVANCED FEATURES: \r\n"
    "\r\n"
    "% gives the remainder of a division; fractions are truncated, not rounded. The\r\n"
    "caret ^ raises to a power, and fractional powers are allowed. The hypotenuse is\r\n"
    "written \"hyp(x,y)\" or \"x'y\": hyp(3,4) and 3'4 both give 5. The two-argument arc\r\n"
    "tangent, atan2, is written \"atwo(y,x)\" or \"y\\x\": aT(1,(-1)) and 1\\-1 both give\r\n"
    "135 degrees. The square root and the trigonometric, logarithmic and exponential\r\n"
    "functions are there as well: Help > Functions opens the window that lists them\r\n"
    "with their short names. Angles are in degrees unless Trig > Radians is chosen.\r\n"
    "\r\n"
    "When x, y or z appear in the input expression, the constant expressions in the\r\n"
    "x, y and z boxes are evaluated and their values are put in their place. The\r\n"
    "boxes stay hidden until they are needed: choose Variables > Show Variables to\r\n"
    "enter the expressions and to see the x, y, z values.";

// Each call gives the same string object, so a caller may keep the reference while the program
// runs, and the joining is paid for once. The three constants are pointers to literals, set before
// any code runs, so even a call from another file's static initialiser finds them ready.
const std::string& instructionsText() {
    // The first part is made a std::string because + cannot join two plain char pointers; the
    // other two are then appended in turn. Nothing is put between them, so a part that lost its
    // closing line ends would run into the next heading. Should the building throw, the static
    // counts as not yet built and the next call tries again.
    static const std::string text =
        std::string(InstructionsBasics) + InstructionsColumns + InstructionsAdvanced;
    return text;
}

const std::vector<std::string>& functionInstructionLines() {
    // An empty element is an empty line and counts towards the 31 that help_texts.h states. The
    // comma after each literal matters: without it the code still compiles, but two neighbours
    // become one line and the table is one short. The rows from sin to acos carry a note in their
    // last column that reads on from row to row, so moving or removing one of them breaks its
    // sentences. Short descriptions such as Sine take two tabs before the note and longer ones
    // such as Inverse-sine take one; abs and log have no short name, and two tabs leave that
    // column empty.
    static const std::vector<std::string> lines = {
        "",
        "FUNCTION INSTRUCTIONS:",
        "",
        "Enter or Enter\tFunction Description",
        "",
        "'sin'\t's'\tSine\t\tNote that function names must be lower case.",
        "'cos'\t'c'\tCosine\t\tParentheses are not required if the function",
        "'tan'\t't'\tTangent\t\tis followed directly by a number, as in sin45.",
        "'asin'\t'as'\tInverse-sine\tHowever, they are required if another operator,",
        "'acos'\t'ac'\tInverse-cosine\tor function follows as in sin(-45).",
        "'atan'\t'at'\tInverse-tangent range: -90deg to +90deg",
        "'atwo(y,x)', 'aT(y,x)', or 'y\\x'  gives atan(y/x) range: -180deg to 180deg.",
        "'sqrt'\t'sq'\tSquare root",
        "'abs'\t\tAbsolute value",
        "'ln'\t'l'\tNatural logarithm",
        "'log'\t\tLog to base 10",
        "'exp'\t'e'\te (natural log base) raised to power",
        "'hyp(x,y)'\tsqrt(x^2+y^2)  also 'hy' or 'h'",
        "'x'y'\t\tsqrt(x^2+y^2)",
        "'x!'\t\tfactorial function-integer arguments only",
        "",
        "If the second term of a two parameter function is an expression, unary minus",
        "included, it must be in parentheses i.e. atwo(1,(-1)) not atwo(1,-1).",
        "",
        "The radians-degrees radio buttons determine whether the arguments and results",
        "of the trigonometric functions are in degrees or radians.",
        "While a function name is typed, it waits for its argument: no error message",
        "comes before the argument is there.",
        "If the function argument is out of range, an appropriate error message",
        "is displayed.",
        "",
    };
    // The table is const and shared by the callers, so a window that wants different lines has to
    // copy it first.
    return lines;
}

// Each section is a heading after an empty line, then its items: a tab, the
// item's name and a colon, tabs up to the explanation's column, and the
// explanation; long explanations go on in lines that start with three tabs.
const std::vector<std::string>& menuInstructionLines() {
    // The number of tabs after an item's name depends on its length: names of up to nine
    // characters with the colon, such as "Save As:", take two, and those of eleven or more, such
    // as "New Calculation:", take one. Renaming an item can therefore call for another number of
    // tabs. "Clear Calculations:" stands alone, with its explanation starting on the next line.
    // The Memory section is mostly running text behind a single tab instead of items. Adding or
    // removing a line also changes the count of 64 in help_texts.h.
    static const std::vector<std::string> lines = {
        "",
        "MENU INSTRUCTIONS:",
        "The Page Up, Page Down and arrow keys scroll the help windows, and the",
        "Print button prints the text of the window.",
        "Choose a menu item by clicking on it, or hold the Alt key and press the",
        "underlined letter of the menu, then the underlined letter of the item.",
        "",
        "File:\t\tCtrl+O, Ctrl+S and Ctrl+P open, save and print.",
        "\tNew Calculation:\tClears the present calculation and all saved ones.",
        "\tOpen:\t\tReads a calculation file: its saved calculations and",
        "\t\t\tthe calculation that was present when it was saved.",
        "\tSave:\t\tWrites the calculations to the file named at the top of",
        "\t\t\tthe window, or else to a file you choose: Qlet.twk in Documents first.",
        "\t\t\tThe folder and the file are created when needed, and an",
        "\t\t\texisting file is overwritten. The files are text that a",
        "\t\t\ttext editor can open, but change them with care, or the",
        "\t\t\tcalculator cannot read them back.",
        "\tSave As:\t\tWrites the calculations to a file you choose, with a",
        "\t\t\twarning before an existing file is overwritten.",
        "\tPrint:\t\tPrints the saved calculations and the present one,",
        "\t\t\twith the time of printing.",
        "\tExit:\t\tThe same as the close box: ends the program. It asks",
        "\t\t\tfirst; to keep the calculation, answer Yes and save it.",
        "",
        "Edit:\t\tCtrl+c, x or v work as well, in any box.",
        "\tCopy:\t\tCopies the selection, or else the result, to the clipboard.",
        "\tCut:\t\tMoves the selected text to the clipboard.",
        "\tPaste:\t\tInserts the clipboard's text at the cursor, a line an entry.",
        "",
        "Memory:",
        "\tThere are three memory areas. Save 1, 2 or 3 stores the number of",
        "\tthe result box; Recall 1, 2 or 3 inserts it at the cursor of any",
        "\tbox. An operator may have to be added after a recall.",
        "\tEvery use of Clear or Clear/Save (Edit menu, Ctrl+Enter) saves the",
        "\tcalculation and adds an item \"Recall Calc(Number)\" to this menu.",
        "\tRecalling one overwrites the present calculation once you agree.",
        "\tClear Calculations:",
        "\t\t\tClears everything: the present calculation, all saved",
        "\t\t\tcalculations and their Recall Calc items.",
        "\t\t\tUp to 30 are kept; at 30, Clear saves no more.",
        "",
        "Display:",
        "\tNo Group:\t\tThe result without grouping.",
        "\tCommas:\t\tA comma every three figures left of the point.",
        "\tGroup-5:\t\tA space every fifth digit on both sides of the point.",
        "\tNo Decimals:\tThe result rounded to a whole number.",
        "\tX Decimals:\t10, 20, 30, 40 or 50 decimals, trailing zeros dropped.",
        "\tAll Decimals:\t50 decimals, the functions at their highest accuracy.",
        "",
        "Trig:",
        "\tDegrees:\t\tAngles in degrees (the default).",
        "\tRadians:\t\tAngles in radians, for the arguments and the results",
        "\t\t\tof the trigonometric functions.",
        "",
        "Variables:",
        "\tShow Variables:\tShows the x, y and z boxes and their Save to buttons.",
        "\tHide Variables:\tHides them; their expressions are kept.",
        "\tClear Variables:\tSets x, y and z to 0.0.",
        "",
        "Help:\t\tF1 shows the instructions.",
        "\tInstructions:\tShows the instructions window.",
        "\tFunction:\t\tShows the function instructions window.",
        "\tMenus:\t\tShows this window of menu instructions.",
        "\tAbout:\t\tShows an 'About' window.",
    };
    // The lines keep their order and number while the program runs, so a scroll position counted
    // in lines keeps meaning the same line.
    return lines;
}
// clang-format on

}  // namespace quillet
