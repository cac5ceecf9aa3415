// The language's one table of characters and names against the evaluator
// that reads it: every function name, full or short, scans as a name and
// applies its function; every character said to end an operand ends one
// that the evaluation uses whole.
#include "language_characters.h"

#include <gtest/gtest.h>

#include <string>

#include "evaluator.h"
#include "function_names.h"

namespace quillet {
namespace {

class SilentReporter : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

struct Evaluated {
    DecimalNumber value;
    std::size_t used = 0;
};

Evaluated evaluated(const std::string& text) {
    SilentReporter reporter;
    Evaluator evaluator(reporter);
    const DecimalNumber zero;
    Evaluated e;
    e.value = evaluator.evaluate(text.c_str(), Degrees, DecimalNumber::fromText("2"), zero, zero);
    e.used = evaluator.usedLength();
    return e;
}

// The function itself on the argument, without the scanner.
DecimalNumber applied(StepKind kind, const char* argument) {
    SilentReporter reporter;
    DecimalNumber value = DecimalNumber::fromText(argument);
    applyOperation(kind, value, reporter);
    return value;
}

TEST(LanguageCharacters, EveryFunctionNameScansAndApplies) {
    for (const language::FunctionName& f : language::FunctionNames) {
        const std::string name(f.name);
        SCOPED_TRACE(name);
        EXPECT_EQ(language::functionOf(f.name), f.kind);
        EXPECT_TRUE(language::beginsFunctionName(f.name));
        EXPECT_LE(f.name.size(), language::NameSlotLength);
        for (char c : f.name) {
            EXPECT_TRUE(language::is(c, language::LetterClass)) << c;
            EXPECT_FALSE(language::is(c, language::UnusableClass)) << c;
        }
        // A name never starts with a letter that starts a number token.
        EXPECT_FALSE(language::is(f.name[0], language::NumberStartClass));
        if (language::takesPair(f.kind)) {
            const char* pair = f.kind == StepKind::Hypotenuse ? "3'4" : "3\\4";
            const Evaluated byName = evaluated(name + "(3)(4)");
            EXPECT_EQ(byName.value, evaluated(pair).value);
            EXPECT_EQ(byName.used, name.size() + 6);
        } else {
            // The name ends at the point: no parenthesis is needed (the
            // absolute value shows itself on a negative argument).
            const bool absolute = f.kind == StepKind::Absolute;
            const std::string argument = absolute ? "(-.5)" : ".5";
            const Evaluated byName = evaluated(name + argument);
            EXPECT_EQ(byName.value, applied(f.kind, absolute ? "-.5" : ".5"));
            EXPECT_EQ(byName.used, name.size() + argument.size());
            EXPECT_NE(byName.value, evaluated(argument).value) << "no function applied";
        }
    }
}

TEST(LanguageCharacters, FirstLettersPickTheirFunction) {
    for (const language::FunctionName& f : language::FirstLetterNames) {
        const std::string name = std::string(f.name) + "qq";
        SCOPED_TRACE(name);
        EXPECT_EQ(language::functionOf(name), f.kind);
        EXPECT_EQ(evaluated(name + ".5").value, applied(f.kind, ".5"));
    }
    for (const char* none : {"", "-", "+", "q", "pi", "x", "S", "sin("})
        EXPECT_EQ(language::functionOf(none), none[0] == 's' ? StepKind::Sine : StepKind::None)
            << none;
}

// Each character an operand can end with, at the end of an operand the
// evaluation takes whole, and each operator a token of its own after one.
TEST(LanguageCharacters, OperandEndsEndOperands) {
    const struct {
        char end;
        const char* operand;
    } operands[] = {
        {'0', "10"}, {'1', "1"}, {'2', "2"}, {'3', "3"},  {'4', "4"},  {'5', "5"},   {'6', "6"},
        {'7', "7"},  {'8', "8"}, {'9', "9"}, {'.', "2."}, {'i', "pi"}, {'x', "x"},   {'y', "y"},
        {'z', "z"},  {'X', "X"}, {'Y', "Y"}, {'Z', "Z"},  {'!', "3!"}, {')', "(1)"},
    };
    std::string ends;
    for (const auto& o : operands) {
        ends += o.end;
        const std::string text = std::string("1+") + o.operand;
        EXPECT_EQ(evaluated(text).used, text.size()) << text;
        EXPECT_TRUE(language::is(o.end, language::OperandEndClass)) << o.end;
    }
    EXPECT_EQ(ends, language::OperandEndCharacters);
    for (char op : language::OperatorCharacters) {
        EXPECT_TRUE(language::is(op, language::DelimiterClass)) << op;
        EXPECT_FALSE(language::is(op, language::OperandEndClass) && op != '!' && op != ')') << op;
        EXPECT_TRUE(language::tokenBeginsAfter(op)) << op;
    }
    for (char op : language::InfixOperators)
        EXPECT_NE(language::OperatorCharacters.find(op), std::string_view::npos) << op;
}

}  // namespace
}  // namespace quillet
