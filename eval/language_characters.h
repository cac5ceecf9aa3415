// The characters and names of the expression language, written once: which
// characters make a token of their own, which end a number or a name, which
// can end an operand, the function names, and which characters the input
// cleaning drops. The scanner and the factor level read them, and so do the
// workspace (the full expression, the cleaning) and quillet's lines, so that
// what they say about a text is what the evaluator does with it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "rounded_step.h"

namespace quillet::language {

// Each a token of its own.
inline constexpr std::string_view OperatorCharacters = "+-*/%^=()'\\>,!";
// The operators that wait for an operand after them.
inline constexpr std::string_view InfixOperators = "+-*/%^'\\>";
// Skipped before a token.
inline constexpr std::string_view WhiteSpaceCharacters = " \t\n\v\f\r";
// The white space that also ends a number or a name, as the end of the text
// and every operator do.
inline constexpr std::string_view BlankCharacters = "\t\r ";
// The letters that start a number token as a digit or a point does: pi, the
// variables, an exponent (and r).
inline constexpr std::string_view NumberLetters = "prExXyYzZ";
// What an operand can end with: a digit or a point, the i of pi, a
// variable, a factorial, a closing parenthesis.
inline constexpr std::string_view OperandEndCharacters = "0123456789.ixyzXYZ!)";
// The variables and the constant, besides the function names the only words.
inline constexpr std::string_view VariableLetters = "xyzXYZ";
inline constexpr std::string_view PiName = "pi";

// The factor level reads at most this many characters of a name.
inline constexpr std::size_t NameSlotLength = 5;

// A function's name, full or short, and the function it picks.
struct FunctionName {
    std::string_view name;
    StepKind kind;
};

// The names picked by the whole name slot. Every short form begins its full
// name, except aT.
inline constexpr FunctionName FunctionNames[] = {
    {"sin", StepKind::Sine},
    {"cos", StepKind::Cosine},
    {"tan", StepKind::Tangent},
    {"asin", StepKind::ArcSine},
    {"as", StepKind::ArcSine},
    {"acos", StepKind::ArcCosine},
    {"ac", StepKind::ArcCosine},
    {"atan", StepKind::ArcTangent},
    {"at", StepKind::ArcTangent},
    {"ln", StepKind::NaturalLog},
    {"l", StepKind::NaturalLog},
    {"log", StepKind::Log10},
    {"sqrt", StepKind::SquareRoot},
    {"sq", StepKind::SquareRoot},
    {"exp", StepKind::Exponential},
    {"abs", StepKind::Absolute},
    {"hyp", StepKind::Hypotenuse},
    {"hy", StepKind::Hypotenuse},
    {"h", StepKind::Hypotenuse},
    {"atwo", StepKind::ArcTangentOfPair},
    {"aT", StepKind::ArcTangentOfPair},
};

// A name that is none of the above picks by its first letter alone.
inline constexpr FunctionName FirstLetterNames[] = {
    {"s", StepKind::Sine},
    {"c", StepKind::Cosine},
    {"t", StepKind::Tangent},
    {"e", StepKind::Exponential},
};

// The character classes, one table lookup a character: the scanner looks at
// every character of every box several times, and the cleaning once more.
enum CharacterClass : std::uint8_t {
    OperatorClass = 1,     // a token of its own
    WhiteSpaceClass = 2,   // skipped before a token
    DelimiterClass = 4,    // ends a number or a name: the end, tab, CR, blank, an operator
    NumberStartClass = 8,  // a digit, '.', or a letter that starts a number token
    LetterClass = 16,      // starts a name
    NameEndClass = 32,     // ends a name: a delimiter, a digit or '.'
    OperandEndClass = 64,  // can end an operand
    UnusableClass = 128,   // no expression can use it: the cleaning drops it
};

constexpr std::array<std::uint8_t, 256> characterClasses() {
    std::array<std::uint8_t, 256> classes{};
    auto mark = [&classes](std::string_view characters, int flags) {
        for (char c : characters)
            classes[static_cast<unsigned char>(c)] |= static_cast<std::uint8_t>(flags);
    };
    auto isLetter = [](int c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    mark(OperatorCharacters, OperatorClass | DelimiterClass | NameEndClass);
    mark(WhiteSpaceCharacters, WhiteSpaceClass);
    mark(BlankCharacters, DelimiterClass | NameEndClass);
    classes[0] |= DelimiterClass | NameEndClass;
    mark("0123456789.", NumberStartClass | NameEndClass);
    mark(NumberLetters, NumberStartClass);
    for (int c = 0; c < 256; ++c)
        if (isLetter(c)) classes[c] |= LetterClass;
    mark(OperandEndCharacters, OperandEndClass);
    // Blanks, control characters, the dollar sign and every byte outside
    // ASCII (the other currency signs among them, in any code page), and the
    // letters no function name, variable or pi holds.
    for (int c = 0; c < 256; ++c)
        if (c <= ' ' || c >= 127 || c == '$' || isLetter(c)) classes[c] |= UnusableClass;
    auto keep = [&classes](std::string_view letters) {
        for (char c : letters)
            classes[static_cast<unsigned char>(c)] &= static_cast<std::uint8_t>(~UnusableClass);
    };
    for (const FunctionName& f : FunctionNames) keep(f.name);
    keep(VariableLetters);
    keep(PiName);
    return classes;
}

inline constexpr std::array<std::uint8_t, 256> CharacterClasses = characterClasses();

constexpr bool is(char c, CharacterClass characterClass) {
    return CharacterClasses[static_cast<unsigned char>(c)] & characterClass;
}

// The function a name slot (at most NameSlotLength characters) picks, or
// None: an exact name first, else its first letter.
constexpr StepKind functionOf(std::string_view slot) {
    // Every name starts with a letter; an empty slot or a sign (most
    // factors) picks nothing.
    if (slot.empty() || !is(slot[0], LetterClass)) return StepKind::None;
    for (const FunctionName& f : FunctionNames)
        if (f.name == slot) return f.kind;
    for (const FunctionName& f : FirstLetterNames)
        if (f.name[0] == slot[0]) return f.kind;
    return StepKind::None;
}

// Whether letters are the start of a function's name (full or short).
constexpr bool beginsFunctionName(std::string_view letters) {
    for (const FunctionName& f : FunctionNames)
        if (f.name.starts_with(letters)) return true;
    return false;
}

// The two functions that read a second group after the first.
constexpr bool takesPair(StepKind kind) {
    return kind == StepKind::Hypotenuse || kind == StepKind::ArcTangentOfPair;
}

// Whether the letters after c are a token of their own, a name when they
// begin with a letter no number starts with: c ends the token before them
// (an operator, white space, the end of the text), or they start the text.
// After anything else they are the tail of a number token, or the
// evaluation has ended before them.
constexpr bool tokenBeginsAfter(char c) {
    return is(c, static_cast<CharacterClass>(DelimiterClass | WhiteSpaceClass));
}

// What stands after an operator: a number, a name, a variable or a
// parenthesis.
constexpr bool beginsOperand(char c) {
    return is(c, static_cast<CharacterClass>(NumberStartClass | LetterClass)) || c == '(';
}

}  // namespace quillet::language
