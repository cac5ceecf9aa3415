// Pure arithmetic against an independent exact reference. The fuzzer's bytes
// are read as a structured expression of numbers, + - * /, signs and
// parentheses, which the recalculation computes under the decimals and the
// grouping the first byte picks; the same expression is computed here on
// GMP integers (value = m / 10^d), with the rules of the calculator's
// numbers, and the result texts must be equal.
//
// The rules modelled. A value has its digits, its decimals d and its cells
// in use n (.5 has 1, 0.5 has 2).
// - A number token drops its leading zeros (those before another digit),
//   then reads its first 65 characters (66 when a point is among them):
//   the digits and the point.
//   A longer token whose integer digits do not all lie in them is OVERFLOW.
//   pi is the 63 digits of pi with 62 decimals.
// - Sum and difference: let k be the larger count of integer cells (n - d)
//   of the two; an operand with more than 65 - k decimals is cut to that
//   many (toward zero). The sum of the two is exact at the larger decimals;
//   when it needs 66 cells it gives up its last decimal (cut), and with no
//   decimal to give up it is OVERFLOW. Its n: the digits, but at least d + 1.
// - Product: the exact product cut toward zero after D + 1 decimals (D the
//   decimals shown), or after 65 - i when its i integer digits leave less
//   room, trailing zero decimals dropped; n the digits, at least d, and a
//   zero has n 0. An integer part of more than 65 digits is OVERFLOW.
// - Quotient by a divisor that is not zero: with intY = the dividend's
//   digits without leading zeros, less its d, plus d of the divisor, and w the digits of the
//   divisor, the quotient has q0 = intY - w + 1 integer positions (0 when intY < w). It is the
//   exact quotient cut toward zero after D + 1 decimals, or after 65 - q0 when those do not fit
//   beside q0; as for the product after that. With q0 above 65 an integer part of more than 65
//   digits is OVERFLOW, and anything else is not modelled. A zero dividend gives zero.
// - A zero divisor makes the result "ERROR Divide by Zero", whatever the
//   dividend holds; an error then passes through everything, and OVERFLOW
//   passes through everything but an error.
// - Shown: the exact value of the last operation (its operands as held)
//   rounded half up at min(D, 65 - its integer digits) decimals, OVERFLOW
//   beyond 65 integer digits; a number read last is rounded half up to D
//   decimals by its first dropped digit. Trailing zero decimals and leading
//   zeros dropped, "0" for zero whatever its sign, then grouped.
#include <gmpxx.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz_check.h"
#include "fuzz_settings.h"
#include "recalculate.h"
#include "result_text.h"

using namespace quillet;
using namespace quillet::fuzz;

namespace {

constexpr const char* PiDigits = "3.14159265358979323846264338327950288419716939937510582097494459";

mpz_class pow10(int k) {
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(k));
    return r;
}

// Quotient toward zero.
mpz_class cutDivide(const mpz_class& a, const mpz_class& b) {
    mpz_class q;
    mpz_tdiv_q(q.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    return q;
}

int digitsOf(const mpz_class& v) {
    if (v == 0) return 0;
    mpz_class a = abs(v);
    return static_cast<int>(a.get_str().size());
}

struct Value {
    enum State { Known, Overflow, Error, Unknown } state = Known;
    mpz_class m;  // the value times 10^d
    int d = 0;    // decimals
    int n = 0;    // cells in use

    static Value of(State s) {
        Value v;
        v.state = s;
        return v;
    }
    // The state of an operation on a and b when either is not Known.
    static bool failed(const Value& a, const Value& b, Value& result) {
        for (State s : {Error, Unknown, Overflow})
            if (a.state == s || b.state == s) {
                result = of(s);
                return true;
            }
        return false;
    }
};

// The end of a product or quotient: m cut after `keep` decimals, trailing
// zero decimals dropped.
Value canonical(mpz_class m, int d, int keep) {
    if (d > keep) {
        m = cutDivide(m, pow10(d - keep));
        d = keep;
    }
    Value v;
    if (m == 0) return v;
    while (d > 0 && m % 10 == 0) {
        m /= 10;
        --d;
    }
    v.m = m;
    v.d = d;
    v.n = digitsOf(m) > d ? digitsOf(m) : d;
    return v;
}

Value number(std::string token) {
    // Leading zeros are no digits of the value: they cost none of the 65.
    while (token.size() > 1 && token[0] == '0' && token[1] >= '0' && token[1] <= '9')
        token.erase(0, 1);
    // A point among the 65 characters costs none of them.
    const std::size_t take = token.substr(0, 65).find('.') != std::string::npos ? 66 : 65;
    const std::string head = token.substr(0, take);
    auto integerDigits = [](const std::string& t) {
        const std::size_t point = t.find('.');
        return point == std::string::npos ? t.size() : point;
    };
    if (integerDigits(head) < integerDigits(token)) return Value::of(Value::Overflow);
    Value v;
    std::string digits;
    for (char c : head)
        if (c != '.') digits += c;
    const std::size_t point = head.find('.');
    v.d = point == std::string::npos ? 0 : static_cast<int>(head.size() - point - 1);
    v.n = static_cast<int>(digits.size());
    v.m = digits.empty() ? mpz_class(0) : mpz_class(digits, 10);
    return v;
}

Value sum(Value a, Value b, bool subtract) {
    Value r;
    if (Value::failed(a, b, r)) return r;
    if (subtract) b.m = -b.m;
    const int k = std::max(a.n - a.d, b.n - b.d);
    const int limit = k < 65 ? 65 - k : 0;
    for (Value* v : {&a, &b})
        if (v->d > limit) {
            v->m = cutDivide(v->m, pow10(v->d - limit));
            v->d = limit;
        }
    r.d = std::max(a.d, b.d);
    r.m = a.m * pow10(r.d - a.d) + b.m * pow10(r.d - b.d);
    if (abs(r.m) >= pow10(65)) {
        if (r.d == 0) return Value::of(Value::Overflow);
        r.m = cutDivide(r.m, 10);
        --r.d;
    }
    r.n = std::max(digitsOf(r.m), r.d + 1);
    return r;
}

Value product(const Value& a, const Value& b, int D) {
    Value r;
    if (Value::failed(a, b, r)) return r;
    const mpz_class exact = a.m * b.m;
    const int d = a.d + b.d;
    const int whole = digitsOf(cutDivide(exact, pow10(d)));
    if (whole > 65) return Value::of(Value::Overflow);
    return canonical(exact, d, std::min(D + 1, 65 - whole));
}

Value quotient(const Value& a, const Value& b, int D) {
    if (a.state == Value::Error || b.state == Value::Error) return Value::of(Value::Error);
    if (b.state == Value::Known && b.m == 0) return Value::of(Value::Error);
    Value r;
    if (Value::failed(a, b, r)) return r;
    if (a.m == 0) return Value{};
    // The dividend's leading zero cells give no integer positions.
    const int intY = std::max(0, digitsOf(a.m) - a.d + b.d), w = digitsOf(b.m);
    const int q0 = intY >= w ? intY - w + 1 : 0;
    // |a / b| * 10^s = |a.m| * 10^(s + b.d - a.d) / |b.m|
    auto scaled = [&](int s) {
        const int e = s + b.d - a.d;
        mpz_class num = abs(a.m), den = abs(b.m);
        if (e >= 0)
            num *= pow10(e);
        else
            den *= pow10(-e);
        return cutDivide(num, den);
    };
    if (q0 > 65) return Value::of(digitsOf(scaled(0)) > 65 ? Value::Overflow : Value::Unknown);
    const int keep = std::min(D + 1, 65 - q0);
    Value q = canonical(scaled(keep), keep, keep);
    if ((a.m < 0) != (b.m < 0)) q.m = -q.m;
    return q;
}

// What the result box shows for a value.
std::string shown(const Value& v, int D, GroupingMode g) {
    if (v.state == Value::Error) return "ERROR Divide by Zero";
    if (v.state == Value::Overflow) return "OVERFLOW";
    mpz_class m = abs(v.m);
    int d = v.d;
    if (d > D) {
        const int first = static_cast<int>(mpz_class(cutDivide(m, pow10(d - D - 1)) % 10).get_si());
        m = cutDivide(m, pow10(d - D));
        d = D;
        if (first >= 5) m += 1;
    }
    if (m == 0) return "0";
    while (d > 0 && m % 10 == 0) {
        m /= 10;
        --d;
    }
    std::string digits = m.get_str();
    if (static_cast<int>(digits.size()) < d) digits.insert(0, d - digits.size(), '0');
    std::string text = v.m < 0 ? "-" : "";
    text += digits.substr(0, digits.size() - d);
    if (d > 0) text += "." + digits.substr(digits.size() - d);
    return groupedText(text, g);
}

// The exact value of a Known value.
mpq_class exactOf(const Value& v) {
    mpq_class q(v.m, pow10(v.d));
    q.canonicalize();
    return q;
}

// What the result box shows for the last step: its exact value rounded half
// up at min(D, 65 - integer digits) decimals; OVERFLOW beyond 65 digits.
std::string shownExact(const mpq_class& exact, int D, GroupingMode g) {
    mpq_class a = abs(exact);
    const int ints = digitsOf(cutDivide(a.get_num(), a.get_den()));
    if (ints > 65) return "OVERFLOW";
    const int k = std::min(D, 65 - ints);
    mpq_class scaled = a * mpq_class(pow10(k));
    mpz_class n = cutDivide(scaled.get_num(), scaled.get_den());
    if (2 * (scaled - mpq_class(n)) >= 1) n += 1;
    if (digitsOf(n) > 65 && k == 0) return "OVERFLOW";
    Value v;
    v.m = exact < 0 ? mpz_class(-n) : n;
    v.d = k;
    return shown(v, D, g);
}

// Reads the fuzzer's bytes as an expression, writing its text and computing
// its reference value left to right as the evaluator does.
class Generator {
  public:
    Generator(const std::uint8_t* data, std::size_t size, int D)
        : data_(data), size_(size), D_(D) {}

    std::string text;
    // The exact value of the last operation, while the value in hand is its
    // result (or that negated): the result box shows it rounded.
    bool lastKnown = false;
    mpq_class lastExact;

    Value sumLevel(int depth) {
        Value v = productLevel(depth);
        for (int more = next() % 4; more > 0 && text.size() < 900; --more) {
            const bool subtract = next() % 2;
            text += subtract ? '-' : '+';
            blank();
            const Value w = productLevel(depth);
            note(v, w, subtract ? '-' : '+');
            v = sum(v, w, subtract);
        }
        return v;
    }

  private:
    std::uint8_t next() { return at_ < size_ ? data_[at_++] : 0; }

    void note(const Value& a, const Value& b, char op) {
        lastKnown = a.state == Value::Known && b.state == Value::Known && !(op == '/' && b.m == 0);
        if (!lastKnown) return;
        const mpq_class x = exactOf(a), y = exactOf(b);
        if (op == '+') lastExact = x + y;
        if (op == '-') lastExact = x - y;
        if (op == '*') lastExact = x * y;
        if (op == '/') lastExact = x / y;
    }

    void blank() {
        if (next() % 8 == 0) text += ' ';
    }

    Value productLevel(int depth) {
        Value v = factor(depth);
        for (int more = next() % 3; more > 0 && text.size() < 900; --more) {
            const bool divide = next() % 2;
            text += divide ? '/' : '*';
            blank();
            const Value w = factor(depth);
            note(v, w, divide ? '/' : '*');
            v = divide ? quotient(v, w, D_) : product(v, w, D_);
        }
        return v;
    }

    Value factor(int depth) {
        const std::uint8_t form = next();
        const bool negative = form % 5 == 1;
        if (negative) text += '-';
        if (form % 5 == 2) text += '+';
        Value v;
        if (depth < 6 && form / 5 % 4 == 0 && text.size() < 800) {
            text += '(';
            v = sumLevel(depth + 1);
            text += ')';
        } else {
            const std::string token = numberToken();
            text += token;
            v = token == "pi" ? number(PiDigits) : number(token);
            lastKnown = false;
        }
        blank();
        if (negative) {
            v.m = -v.m;
            lastExact = -lastExact;
        }
        return v;
    }

    std::string numberToken() {
        static const char Digits[] = "0123456789999000";
        const std::uint8_t kind = next() % 16;
        if (kind == 0) return "pi";
        const int length = kind < 8 ? 4 : (kind < 13 ? 12 : (kind < 15 ? 36 : 72));
        int zeros = next() % 8 == 0 ? next() % 5 : 0;
        int integer = next() % length, decimals = next() % length;
        const bool point = next() % 3 != 0;
        if (!point) decimals = 0;
        std::string token(static_cast<std::size_t>(zeros), '0');
        for (int i = 0; i < integer; ++i) token += Digits[next() % 16];
        if (point) token += '.';
        for (int i = 0; i < decimals; ++i) token += Digits[next() % 16];
        if (token.find_first_of("0123456789") == std::string::npos) token = "0";
        return token.substr(0, 75);
    }

    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    int D_;
};

// How many results were compared by value, with QUILLET_FUZZ_STATS set
// (QUILLET_FUZZ_PRINT writes each expression and its result).
struct Counts {
    long long byState[4] = {};
    ~Counts() {
        if (std::getenv("QUILLET_FUZZ_STATS"))
            std::fprintf(stderr,
                         "compared: %lld numbers, %lld OVERFLOW, %lld errors; %lld not modelled\n",
                         byState[0], byState[1], byState[2], byState[3]);
    }
} counts;

class QuietDisplay : public ArgumentErrorReporter {
  public:
    void showArgumentError(const char*, const char*) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const Settings chosen = settingsFromByte(data[0]);
    settings = chosen;
    Generator generator(data + 1, size - 1, chosen.displayDecimals);
    const Value expected = generator.sumLevel(0);

    CalculationTexts texts;
    texts.fullExpression = generator.text;
    QuietDisplay display;
    const std::string resultText = calculate(texts, display).resultText;
    ++counts.byState[expected.state];

    const char* expression = generator.text.c_str();
    static const bool print = std::getenv("QUILLET_FUZZ_PRINT") != nullptr;
    if (print) std::fprintf(stderr, "%s => %s\n", expression, resultText.c_str());
    FUZZ_CHECK(sameSettings(settings, chosen), "the settings changed");
    if (expected.state == Value::Unknown) {
        FUZZ_CHECK(isResultText(resultText, chosen.groupingSetting, chosen.displayDecimals),
                   "result \"%s\" of \"%s\"", resultText.c_str(), expression);
        return 0;
    }
    const std::string want =
        expected.state == Value::Known && generator.lastKnown
            ? shownExact(generator.lastExact, chosen.displayDecimals, chosen.groupingSetting)
            : shown(expected, chosen.displayDecimals, chosen.groupingSetting);
    FUZZ_CHECK(resultText == want, "\"%s\" gives \"%s\", not \"%s\" (decimals %d)", expression,
               resultText.c_str(), want.c_str(), chosen.displayDecimals);
    return 0;
}
