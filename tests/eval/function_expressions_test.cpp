// The whole expression language with its functions and power-level
// operators: expression texts against the result text and the message boxes
// raised, through the recalculation pipeline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recalculate.h"

namespace quillet {
namespace {

// Records the message boxes the evaluation raises, as "Caption|text".
class RecordingReporter : public ArgumentErrorReporter {
  public:
    // Instead of showing a box, this stores it and returns, so the evaluation runs on and one
    // expression can leave several entries.
    void showArgumentError(const char* caption, const char* text) override {
        messages.push_back(std::string(caption) + "|" + text);
    }
    // Kept in the order raised and compared as a whole list, so an extra, absent or reordered box
    // fails a row.
    std::vector<std::string> messages;
};

// The text is matched character for character, including the space that follows the line break
// here.
constexpr const char* Factorial =
    "Factorial Error|The input to the factorial function must\n be positive and not greater "
    "than 49.";
// In this text and the inverse cosine one, the line break stands directly before "-1", with no
// space on either side.
constexpr const char* InverseSine =
    "Inverse sine Error|The argument must be between\n-1 and +1 for inverse sine.";
constexpr const char* InverseCosine =
    "Inverse cosine Error|The argument must be between\n-1 and +1 for inverse cosine.";
constexpr const char* Base10Log = "Base 10 Log Error|The argument must be positive.";
constexpr const char* NaturalLog = "Natural Log Error|The argument must be positive.";
constexpr const char* SquareRootBox = "Square Root Error|The argument must be positive.";

// Rows fill these fields by position, so a row that sets a later field must also give those before
// it. That is why many rows carry an empty {} for the messages just to reach the angle or the
// decimals.
struct Case {
    const char* expression;
    const char* expected;
    // Empty means that no box may appear, not that boxes are ignored.
    std::vector<std::string> messages = {};
    AngleMode angle = Degrees;
    // Turned into text and looked up as a display setting, so it must be a number that names one.
    // The tables here use 0, 10, 20, 30, 40 and 50.
    int decimals = 10;
    // The text handed over as the value of x, as in "sin x" with "30", which gives .5.
    const char* x = "0.0";
};

// Runs each row through calculate with its own texts and reporter, then checks the result, the
// boxes and the decimals setting. The checks are EXPECT rather than ASSERT, so a failing row still
// reaches the restore at the end of the loop and later rows start from the same settings.
void runTable(const std::vector<Case>& cases) {
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        // The settings are shared global state. They must be copied before the row's precision and
        // angle are applied, or the restore would bring back the row's own values.
        const Settings saved = settings;
        // The lookup result is dereferenced without a check, so an unknown number of decimals must
        // not get into a table. The scope object lives until the end of the iteration.
        const PrecisionScope precision(*displayPrecisionNamed(std::to_string(c.decimals)));
        settings.angleSetting = c.angle;
        CalculationTexts texts;
        texts.fullExpression = c.expression;
        texts.xText = c.x;
        RecordingReporter reporter;
        const Calculation calculation = calculate(texts, reporter);
        // Counts from 1, so the number in a failure message is the row's position in its table.
        const std::string where = "case " + std::to_string(i + 1) + ": \"" + c.expression + "\"" +
                                  (c.angle == Radians ? " (radians)" : "");
        EXPECT_EQ(calculation.resultText, c.expected) << where;
        EXPECT_EQ(reporter.messages, c.messages) << where;
        // Must come before the restore below, because it asks whether the calculation itself left
        // the row's decimals in place.
        EXPECT_EQ(settings.displayDecimals, c.decimals) << where << ": decimals changed";
        settings = saved;
    }
}

// A name takes in the letters that follow it, so "sinx" is a sine with no argument and gives 0,
// while the space in "sin x" lets x be read as 30. In "sin-30" the sine is likewise left with
// nothing, and 0-30 gives -30. Unlisted spellings fall back on their first letter: "sqr16" is the
// sine of 16 degrees and "l1" a natural logarithm. Capitals such as "SIN30", and "logar100", apply
// no function and leave the number as it is.
TEST(FunctionExpressions, NamesAliasesAndFirstLetters) {
    runTable({
        {"sin30", ".5"},
        {"sin(30)", ".5"},
        {"s30", ".5"},
        {"sin(-30)", "-.5"},
        {"cos60", ".5"},
        {"tan45", "1"},
        {"tan90", "Infinity"},
        {"sin-30", "-30"},
        {"sinx", "0", {}, Degrees, 10, "30"},
        {"sin x", ".5", {}, Degrees, 10, "30"},
        {"sqr16", ".2756373558"},
        {"sqrt16", "4"},
        {"sq16", "4"},
        {"SIN30", "30"},
        {"cosine60", ".5"},
        {"tangent45", "1"},
        {"sxyz30", ".5"},
        {"asin1", "90"},
        {"as1", "90"},
        {"acos0", "90"},
        {"ac0", "90"},
        {"atan1", "45"},
        {"at1", "45"},
        {"log100", "2"},
        {"ln1", "0"},
        {"l1", "0"},
        {"e", "1"},
        {"e1", "2.7182818285"},
        {"exp1", "2.7182818285"},
        {"eabc1", "2.7182818285"},
        {"abs(0-5)", "5"},
        {"abs5", "5"},
        {"logar100", "100"},
        {"qq5", "5"},
        {"hyp(3,4)", "5"},
        {"hy(3,4)", "5"},
        {"h(3,4)", "5"},
        {"hyp(3)", "3"},
        {"atwo(1,(-1))", "135"},
        {"aT(1,(-1))", "135"},
        {"atwo(1,-1)", "90"},
        {"atwo(1,2)+3", "29.5650511771"},
        {"atwo(0,0)", "ERROR 0/0 Indeterminate"},
        {"sin(30+15)", ".7071067812"},
        {"2*sin30+1", "2"},
    });
}

// A sign before a name applies to the function's result: "-cos0+1" is -1+1, hence 0, and
// "3--sqrt4" is 3-(-2), hence 5. Two signs at the very start do not cancel, so "--5" stays -5.
TEST(FunctionExpressions, SignsBeforeOperandsAndNames) {
    runTable({
        {"-(2+3)", "-5"},
        {"-x", "-7", {}, Degrees, 10, "7"},
        {"--5", "-5"},
        {"5+-3", "2"},
        {"-sin30", "-.5"},
        {"-sqrt4", "-2"},
        {"+sqrt4", "2"},
        {"3-sqrt4", "1"},
        {"3--sqrt4", "5"},
        {"-abs(0-5)", "-5"},
        {"-e", "-1"},
        {"-hyp(3,4)", "-5"},
        {"-atwo(1,(-1))", "-135"},
        {"-SIN30", "-30"},
        {"-cos0+1", "0"},
    });
}

// The limits are exact. Inverse sine and cosine accept -1 and 1 themselves, sqrt accepts 0, the
// logarithms refuse 0, and 49! is the last factorial allowed. A lone "l" fails because its absent
// argument counts as 0. "ln0+log0" shows that evaluation goes on after the first error, raising
// both boxes from left to right. In "-1!" the sign is taken first, so the factorial sees -1.
TEST(FunctionExpressions, ArgumentChecksRaiseTheirBoxes) {
    runTable({
        {"asin2", "ERROR Inverse Trig", {InverseSine}},
        {"asin(0-1.5)", "ERROR Inverse Trig", {InverseSine}},
        {"acos2", "ERROR Inverse Trig", {InverseCosine}},
        {"asin1.0", "90"},
        {"acos(0-1)", "180"},
        {"log0", "ERROR Logarithim", {Base10Log}},
        {"log(0-10)", "ERROR Logarithim", {Base10Log}},
        {"ln(0-1)", "ERROR Logarithim", {NaturalLog}},
        {"l", "ERROR Logarithim", {NaturalLog}},
        {"ln0+log0", "ERROR Logarithim", {NaturalLog, Base10Log}},
        {"sqrt(0-4)", "ERROR Square Root", {SquareRootBox}},
        {"sqrt0", "0"},
        {"50!", "ERROR Product too Large", {Factorial}},
        {"(0-1)!", "ERROR Product too Large", {Factorial}},
        {"-1!", "ERROR Product too Large", {Factorial}},
        {"49!", "608281864034267560872252163321295376887552831379210240000000000"},
        // An argument already in an error state passes the checks unchanged.
        {"sqrt(1/0)", "ERROR Divide by Zero"},
        {"asin(1/0)", "ERROR Divide by Zero"},
        {"(1/0)!", "ERROR Divide by Zero"},
    });
}

// The operators of this level are tried once each in a fixed order, not from left to right. "2^3!"
// is therefore (2^3)! = 8! = 40320, while "3!^2" stops at 6 because ^ has already passed when ! is
// read. A second ^ is likewise not applied, so "2^3^2" is 8. The sign belongs to the operand,
// which makes "-2^2" equal to 4.
TEST(FunctionExpressions, PowerLevelInFixedOrder) {
    runTable({
        {"2^10", "1024"},
        {"2^-2", ".25"},
        {"-2^2", "4"},
        {"2^3^2", "8"},
        {"2^3!", "40320"},
        {"3!^2", "6"},
        {"3>2", "1"},
        {"2>3", "0"},
        {"2>2", "0"},
        {"3'4", "5"},
        {"1\\1", "45"},
        {"1\\-1", "135"},
        {"-1\\-1", "-135"},
        {"0\\-1", "180"},
        {"1\\0", "90"},
        {"-1\\0", "-90"},
        {"0\\0", "ERROR 0/0 Indeterminate"},
        {"5!", "120"},
        {"0!", "1"},
        {"5!+1", "121"},
        {"5!*2", "240"},
        {"3^2", "9"},
        {"3^2.0", "9"},
        {"4^0.5", "2"},
        {"2^1.5", "2.8284271247"},
        {"0^-1", "ERROR Divide by Zero"},
        {"2^3>7", "1"},
        {"3'4>4", "5"},  // > has passed when ' is read: the term ends there
        {"2^-2>", "0"},  // the missing operand repeats the exponent, made positive
        {"2>1'1", "1.4142135624"},
    });
}

// The angle setting affects what sine and cosine take in and what the inverse functions, atwo and
// the backslash operator give out. The sqrt and hyp rows give the same answers as in degrees.
TEST(FunctionExpressions, RadiansConvertAtTheCall) {
    runTable({
        {"sin(pi/2)", "1", {}, Radians},
        {"sin(pi/6)", ".5", {}, Radians},
        {"cos(pi)", "-1", {}, Radians},
        {"atan1", ".7853981634", {}, Radians},
        {"asin1", "1.5707963268", {}, Radians},
        {"acos0", "1.5707963268", {}, Radians},
        {"1\\0", "1.5707963268", {}, Radians},
        {"-1\\0", "-1.5707963268", {}, Radians},
        {"1\\1", ".7853981634", {}, Radians},
        {"0\\-1", "3.1415926536", {}, Radians},
        {"atwo(1,(-1))", "2.3561944902", {}, Radians},
        {"sqrt4", "2", {}, Radians},
        {"hyp(3,4)", "5", {}, Radians},
    });
}

// Huge exponents and angles, tiny and huge results, non-positive bases: each
// answers at once with a sound value, no box.
TEST(FunctionExpressions, EdgeArgumentsAnswerSoundly) {
    // A negative base is accepted with a whole exponent, giving -8 for (0-2)^3, but a fractional
    // one is a logarithm error without a box. Huge angles are reduced exactly: the 60-digit sine
    // argument leaves 90 after whole turns, hence 1. The row with 1.00000000001 must end in 4, not
    // in the 5 of e itself, since its true value lies about 1.4E-11 lower. An overflow stays an
    // overflow under sqrt, even though the root of 2^300 would fit.
    runTable({
        {"0^0.5", "0"},
        {"0^-0.5", "ERROR Divide by Zero"},
        {"(0-8)^0.5", "ERROR Logarithim"},
        {"(0-8)^-0.5", "ERROR Logarithim"},
        {"(0-2)^3", "-8"},
        {"2^99999999999", "OVERFLOW"},
        {".5^99999999999", "0"},
        {"(0-1)^99999999999", "-1"},
        {"1.00000000001^100000000000", "2.7182818284"},
        {"2^-300", "0"},
        {"2^300", "OVERFLOW"},
        {"exp(0-150)", "0"},
        {"exp1000", "OVERFLOW"},
        {"ln.000000001", "-20.7232658369"},
        {"log.000000001", "-9"},
        {"sin123456789012345678901234567890123456789012345678901234567890", "1"},
        {"cos(0-1000000000000000000000000000000000000000000000000000000000000)",
         ".1736481777"},  // as 280
        {"sin(1/0)", "ERROR Divide by Zero"},
        {"sqrt(2^300)", "OVERFLOW"},
        {"(2^300)!", "ERROR Product too Large", {Factorial}},
    });
}

// "atan2" is the one-argument inverse tangent applied to 2, about 63.43 degrees. The two-argument
// function is spelled atwo.
TEST(FunctionExpressions, HighDecimals) {
    runTable({
        {"sqrt2", "1.41421356237309504880168872420969807856967187537695", {}, Degrees, 50},
        {"e1", "2.71828182845904523536", {}, Degrees, 20},
        {"sin1", ".01745240643728351281941897851631619247225272030714", {}, Degrees, 50},
        {"atan2", "63.43494882292201064843", {}, Degrees, 20},
    });
}

// The functions near the edges of their ranges, each shown digit against
// mpmath at 130 digits rounded half up to the decimals that fit:
// k = min(decimals, 65 - integer digits). The settings are the Display
// menu's: "all" is 50 decimals with the accuracy 54.
struct Shown {
    const char* expression;
    // A setting's name rather than a number, because "all" has to be possible here.
    const char* setting;
    const char* expected;
    AngleMode angle = Degrees;
};

// Runs one row as runTable does but returns only the result text. Boxes raised on the way are
// dropped, so a row cannot check them.
std::string shownAt(const Shown& row) {
    const Settings saved = settings;
    const PrecisionScope precision(*displayPrecisionNamed(row.setting));
    settings.angleSetting = row.angle;
    CalculationTexts texts;
    texts.fullExpression = row.expression;
    RecordingReporter reporter;
    const Calculation calculation = calculate(texts, reporter);
    // The result text is already formed at this point, so putting the settings back cannot alter
    // it.
    settings = saved;
    return calculation.resultText;
}

// The same expression appears under several settings because each rounds at a different digit. The
// tan450 row at 20 decimals shows 18: its digits run ...70599 and then 65, which rounds up to
// ...70600, and the closing zeros are dropped.
TEST(FunctionExpressions, EveryShownDigitNearTheEdges) {
    const Shown rows[] = {
        {"asin.99999999999999999999999999240639", "10", "90"},
        {"asin.99999999999999999999999999240639", "20", "89.99999999999293907214"},
        {"asin.99999999999999999999999999240639", "50",
         "89.99999999999293907213922806349175839320395075028735"},
        {"asin(.8660254037844386)", "10", "60"},
        {"asin(.8660254037844386)", "20", "59.99999999999999464127"},
        {"asin(.8660254037844386)", "all", "59.99999999999999464127205599544220912306198489105594"},
        {"acos(.8660254037844386)", "0", "30"},
        {"acos(.8660254037844386)", "20", "30.00000000000000535873"},
        {"acos(.8660254037844386)", "all", "30.00000000000000535872794400455779087693801510894406"},
        {"acos(-.99999999999999999999999999999999999999)", "10", "180"},
        {"acos(-.99999999999999999999999999999999999999)", "20", "179.9999999999999999919"},
        {"asin(-.7071067811865475244008443621048490392848359376884740365883398689)", "all", "-45"},
        {"asin.3", "10", "17.4576031237"},
        {"asin.3", "all", "17.45760312372209229024604579244494182166364401465205"},
        {"atwo(1,(3))", "10", "18.4349488229"},
        {"atwo(1,(3))", "all", "18.43494882292201064842780627954670532879578570035478"},
        {"atwo(-2,(-7))", "0", "-164"},
        {"atwo(-2,(-7))", "20", "-164.05460409907714520234"},
        {"atwo(-2,(-7))", "all", "-164.05460409907714520234231047673890574148663205624055"},
        {"atwo(.0000000000000000000000000000033,(.0000000000000000000000000000099))", "0", "18"},
        {"atwo(.0000000000000000000000000000033,(.0000000000000000000000000000099))", "50",
         "18.43494882292201064842780627954670532879578570035478"},
        {"atwo(1,(-3))", "all", "2.81984209919315104506123876892084156517641410381745", Radians},
        {"sqrt(200000000000000000000)", "10", "14142135623.730950488"},
        {"sqrt(9999999999999999999999999999999999999999999999999999999999999999)", "10",
         "100000000000000000000000000000000"},
        {"sqrt(.000000000000000000000000000000000000000000000000000000000002)", "40",
         ".0000000000000000000000000000014142135624"},
        {"sqrt(.000000000000000000000000000000000000000000000000000000000002)", "50",
         ".0000000000000000000000000000014142135623730950488"},
        {"log(.000000000000000000000000000000000000000000000000000000000002)", "40",
         "-59.6989700043360188047862611052755069732318"},
        {"log(.000000000000000000000000000000000000000000000000000000000002)", "50",
         "-59.69897000433601880478626110527550697323181011853789"},
        {"ln1.0000000000000000000000000000001", "all", ".0000000000000000000000000000001"},
        {"tan450.00000000000122632762034", "10", "-46721429545227.9178311426"},
        {"tan450.00000000000122632762034", "20", "-46721429545227.917831142596904706"},
        {"tan1.5707963267948966", "20", "51998506188720270.66019474166122686848", Radians},
        {"tan90", "10", "Infinity"},
        {"hyp(6317833.9205,53287242.2)", "10", "53660462.2299182328"},
        {"hyp(6317833.9205,53287242.2)", "all",
         "53660462.22991823278988779700382531038484576356586068818254"},
        {"exp21.7667960557", "50", "2839222419.5571613461604263350515604137324950507781140114853"},
        {"exp150", "10", "OVERFLOW"},
        {"2^-.5", "all", ".70710678118654752440084436210484903928483593768847"},
        {".000000001^-2.5", "10", "31622776601683793319988.9354443272"},
        {"33.5!", "0", "56922450937407952913074146894862850272"},
        {"33.5!", "10", "56922450937407952913074146894862850271.8887375522"},
    };
    // The setting is part of the message because the expression alone would not tell the rows
    // apart.
    for (const Shown& row : rows)
        EXPECT_EQ(shownAt(row), row.expected) << row.expression << " at " << row.setting;
}

// Results that would need more than 60 significant digits keep what the 65
// cells hold: within a unit of the 60th significant digit of the true
// value (mpmath's, rounded half up to the decimals that fit).
TEST(FunctionExpressions, BeyondSixtyDigitsRightToTheSixtieth) {
    // The expected texts fill all 65 cells. 100^30.25 has 61 digits before the point, so only
    // 65-61 = 4 of the 10 decimals are given.
    const Shown rows[] = {
        {"100^30.25", "10", "3162277660168379331998893544432718533719555139325216826857504.8528"},
        {"exp149.6", "10", "93423147027259918425566364983705156857372914045886174329643027410"},
        {"48.9!", "10", "428171899815380329259893281733615056067389789021452703556467148.52"},
        {"sqrt(9999999999999999999999999999999999999999999999999999999999999999)", "all",
         "99999999999999999999999999999999.999999999999999999999999999999995"},
        {"tan450.00000000000122632762034", "all",
         "-46721429545227.91783114259690470599651172601425195257443748810646"},
        {".000000001^-2.5", "all",
         "31622776601683793319988.935444327185337195551393252168268575048528"},
    };
    for (const Shown& row : rows) {
        // Both sides are turned back into numbers, because the last few digits may differ and a
        // text comparison would reject that.
        const DecimalNumber shown = DecimalNumber::fromText(shownAt(row).c_str());
        const DecimalNumber truth = DecimalNumber::fromText(row.expected);
        // Places the 60th significant digit. With 61 integer digits it is the tens digit, so the
        // unit is 10; with 32, as in the sqrt row, it is the 28th decimal. This counts from the
        // first digit, so an expected value must not begin with zeros.
        const int integerDigits = truth.digitCount - truth.decimals;
        // A unit of the 60th significant digit.
        const DecimalNumber unit =
            integerDigits >= 60 ? DecimalNumber::fromInt(1).shiftPointRight(integerDigits - 60)
                                : DecimalNumber::fromInt(1).shiftPointLeft(60 - integerDigits);
        // A difference of exactly one unit still passes, and abs allows it on either side.
        EXPECT_FALSE((shown - truth).abs() > unit) << row.expression << " at " << row.setting;
    }
}

// The examples of plainly wrong and not correctly rounded results, each with
// its true value (mpmath at 250 digits, or exact fractions) rounded half up.
TEST(CorrectRounding, EveryExampleGivesItsTrueValueRoundedHalfUp) {
    // Halves round away from zero: cos120 is -.5 and shows -1 at 0 decimals. Where a tiny amount
    // is added to -70809.5, the value lies just short of the half, so -70809 is right and -70810
    // would mean the addend was lost. Zeros in front of a number must not use up its digits, as in
    // the ln row, which is simply ln 2.
    runTable({
        {"1.5^100", "406561177535215237", {}, Degrees, 0},
        {"1.1^100", "13780.6123398223", {}, Degrees, 10},
        {".80651^(0-481)",
         "833119051217418014343430860057236368629951838.79247416885266422004",
         {},
         Degrees,
         50},
        {"(0-3.59)^14", "59063922", {}, Degrees, 0},
        {".5^(0-10)", "1024", {}, Degrees, 0},
        {".1^(0-12)", "1000000000000", {}, Degrees, 10},
        {".008228555184^(0-7)", "391502822791784.2317569545", {}, Degrees, 10},
        {"sin(1000000000000000000000000000000000000000000000000000000000000)",
         ".8303897652",
         {},
         Radians,
         10},
        {"sin(555555555555555555555555555555555555555555555555555555555555555)",
         ".98496382713303950658665674797038101739347791390292",
         {},
         Radians,
         50},
        {"sin(5555555555555555555555555555555555555555555555555555555555555555)",
         "-.43778446715487394119991070155204790990810956363848",
         {},
         Radians,
         50},
        {"tan(1.570796326794896619231321691639751442098584699687552910487472296)",
         "6497379474115461951716329620470535697162649240446442238567618820",
         {},
         Radians,
         0},
        {".0000000000000000001602176634/.000000000000000000000000000000000662607015",
         "241798924208491.81622382914252726406767667559330020072304848749602",
         {},
         Degrees,
         50},
        {"(0-.0000000000000000000000000000000000000000000000000000000000039535)/"
         ".000000000000000000000000000000000000000000000000000000000000004",
         "-988.375",
         {},
         Degrees,
         10},
        {"1000000000000000000000000000000000000000000000000000000000000%.000001",
         "0",
         {},
         Degrees,
         10},
        {"ln(00000000000000000000000000000000000000000000000000000000002)",
         ".6931471806",
         {},
         Degrees,
         10},
        {"00000000000000000000000000000000000000000000000000000000003/7",
         ".4285714286",
         {},
         Degrees,
         10},
        {"cos60", "1", {}, Degrees, 0},
        {"cos120", "-1", {}, Degrees, 0},
        {"cos(0-60)", "1", {}, Degrees, 0},
        {"sin30", "1", {}, Degrees, 0},
        {"hyp(1066.5,1422)", "1778", {}, Degrees, 0},
        {"6.25^.5", "3", {}, Degrees, 0},
        {"2.5^1.0", "3", {}, Degrees, 0},
        {"asin(.87770709792388523773)", "61", {}, Degrees, 0},
        {"exp(149.6679531446129694611694445544836734940715967608702434421663135)",
         "99992210303412621334454275802925549723673337536565069998770543833",
         {},
         Degrees,
         10},
        {"(0-70809.5)+.000000000000000000000000000000000000000000000000000000000000073",
         "-70809",
         {},
         Degrees,
         0},
        {"hyp(99999999999999999999999999999999999999999999999999999999999999999,"
         "99999999999999999999999999999999999999999999999999999999999999999)",
         "OVERFLOW",
         {},
         Degrees,
         0},
        {"sin(1)", ".84147098480789650665250232163029899962256306079837", {}, Radians, 50},
    });
}

// An exact decimal rounded half up at `decimals` and written as the result
// box writes it: no trailing zero decimals, no 0 before the point.
std::string roundedText(const std::string& exact, int decimals) {
    // The sign is set aside so that rounding works on the magnitude, which sends negative halves
    // away from zero.
    const bool negative = exact[0] == '-';
    std::string digits = negative ? exact.substr(1) : exact;
    std::size_t point = digits.find('.');
    // A whole number gets a point at its end, so the slicing below needs no separate case: "30"
    // becomes "30." with the point at index 2.
    if (point == std::string::npos) {
        point = digits.size();
        digits += '.';
    }
    // One zero more than the decimals asked for, so both the kept decimals and the digit that
    // decides the rounding exist however short the input is.
    digits.append(static_cast<std::size_t>(decimals) + 1, '0');
    // The kept digits without their point: "1777.5" gives "1777" at 0 decimals and
    // "17775000000000" at 10.
    std::string kept = digits.substr(0, point) + digits.substr(point + 1, decimals);
    // The first dropped digit alone settles a half-up rounding, but only because the input is
    // exact.
    const bool up = digits[point + 1 + decimals] >= '5';
    if (up) {
        // Carries the increment leftwards through any nines. The index is signed because it may
        // run down to -1.
        int i = static_cast<int>(kept.size()) - 1;
        while (i >= 0 && kept[i] == '9') kept[i--] = '0';
        // Reached when all kept digits were nines or none were kept. For ".5" at 0 decimals
        // nothing is kept and the 5 rounds up, so the inserted 1 is the whole result.
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[i];
    }
    // Cannot wrap below zero, since the padding guarantees at least that many kept digits. A
    // carried 1 at the front lengthens the whole part, not the fraction.
    std::string whole = kept.substr(0, kept.size() - decimals);
    std::string fraction = kept.substr(kept.size() - decimals);
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    if (whole == "0" && !fraction.empty()) whole.clear();
    // The point is written only when decimals remain after trimming, so "30" does not come out as
    // "30.".
    std::string text = fraction.empty() ? whole : whole + "." + fraction;
    // Catches values that round to nothing, such as ".125" at 0 decimals, and returns before the
    // sign is added so that "-0" cannot appear.
    if (text.empty() || text == "0") return "0";
    return negative ? "-" + text : text;
}

// Results that are exact decimals, halves among them, which no number of
// guard digits settles: each is recognised and rounded half up at every
// Display setting.
TEST(CorrectRounding, ExactValuesAreRoundedRightAtEverySetting) {
    struct Exact {
        const char* expression;
        // Must be the exact value, never a rounded one, because roundedText looks at a single
        // dropped digit.
        const char* value;
        AngleMode angle = Degrees;
    };
    // Each value can be checked by hand: 3600060 degrees is 10000 full turns plus 60, 2.25^1.5 is
    // 1.5 cubed, and 3.5! is 3.5*2.5*1.5 = 13.125. The radian rows keep to arguments of 0 and 1
    // whose results are exact.
    const Exact exact[] = {
        {"cos60", ".5"},
        {"cos120", "-.5"},
        {"cos(0-60)", ".5"},
        {"cos(3600060)", ".5"},
        {"sin30", ".5"},
        {"sin150", ".5"},
        {"sin(0-210)", ".5"},
        {"sin720", "0"},
        {"tan45", "1"},
        {"tan(0-135)", "1"},
        {"tan315", "-1"},
        {"asin.5", "30"},
        {"asin(0-.5)", "-30"},
        {"acos.5", "60"},
        {"acos(0-.5)", "120"},
        {"acos(0-1)", "180"},
        {"atan1", "45"},
        {"atwo(1,(0-1))", "135"},
        {"atwo((0-2),(0-2))", "-135"},
        {"hyp(1066.5,1422)", "1777.5"},
        {"hyp(.15,.2)", ".25"},
        {"sqrt(3.0625)", "1.75"},
        {"sqrt(.00000000000000000000000000000000000000000000000000000000000225)",
         ".0000000000000000000000000000015"},
        {"6.25^.5", "2.5"},
        {"2.5^1.0", "2.5"},
        {"2.25^1.5", "3.375"},
        {"16^.25", "2"},
        {"(0-2.5)^3", "-15.625"},
        {"1.05^3", "1.157625"},
        {".5^(0-3)", "8"},
        {"log1000", "3"},
        {"log(.001)", "-3"},
        {"1/8", ".125"},
        {"3.5!", "13.125"},
        {"exp0", "1"},
        {"ln1", "0"},
        {"sin0", "0", Radians},
        {"cos0", "1", Radians},
        {"acos1", "0", Radians},
    };
    std::vector<Case> cases;
    // Owns the expected strings, since a Case holds only a pointer to its text. It has to outlive
    // the runTable call.
    std::vector<std::string> texts;
    // Room for all strings up front: if the vector grew later, it would move them and could leave
    // the pointers already stored in cases dangling. The 6 is the number of settings in the loop
    // below and must change with it.
    texts.reserve(std::size(exact) * 6);
    for (int decimals : {0, 10, 20, 30, 40, 50})
        for (const Exact& e : exact) {
            texts.push_back(roundedText(e.value, decimals));
            // The pointer comes from the stored string, not from a temporary, so the text must be
            // pushed first.
            cases.push_back({e.expression, texts.back().c_str(), {}, e.angle, decimals});
        }
    // Failure messages do not name the decimals, but the case number gives them away: there are 39
    // rows per setting, so case 40 is cos60 at 10 decimals.
    runTable(cases);
}

}  // namespace
}  // namespace quillet
