// The shown whole power x^n (the last step of a line) against GMP's exact
// integer power: for seeded bases of 1 to 8 digits and exponents that give
// from a few to beyond 65 integer digits, at every count of decimals from
// 0 to 50, roundedStep gives x^n rounded half up (away from zero) at
// min(decimals, 65 - its integer digits) decimals, or OVERFLOW beyond 65
// integer digits. The tries' sizes follow the integer digits the power is
// about to have, so these cases reach every size of try.
#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "binary_power.h"
#include "function_test_support.h"
#include "rounded_step.h"
#include "wide_float.h"

namespace quillet {
namespace {

using testing::longBase;

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

// A number's text as the digits of its magnitude and a count of decimals.
void exactOf(const std::string& t, mpz_t digits, int& decimals) {
    std::string d;
    decimals = 0;
    bool point = false;
    for (const char c : t) {
        if (c == '.') point = true;
        if (c < '0' || c > '9') continue;
        d += c;
        if (point) ++decimals;
    }
    mpz_set_str(digits, d.empty() ? "0" : d.c_str(), 10);
}

// out against x^n rounded half up at min(decimals, 65 - its integer digits)
// decimals, or OVERFLOW beyond 65 integer digits.
void expectRoundedHalfUp(const std::string& x, int n, int decimals, const DecimalNumber& a,
                         const DecimalNumber& out, const std::string& what) {
    mpz_t m, num, den, ten, whole, rounded, shown;
    mpz_inits(m, num, den, ten, whole, rounded, shown, nullptr);
    int e = 0;
    exactOf(text(a), m, e);
    // |x|^n = m^n / 10^(e n) = num / den; a negative n swaps them.
    const unsigned long power = static_cast<unsigned long>(n < 0 ? -n : n);
    mpz_pow_ui(num, m, power);
    mpz_ui_pow_ui(den, 10, static_cast<unsigned long>(e) * power);
    if (n < 0) mpz_swap(num, den);
    mpz_tdiv_q(whole, num, den);
    int ints = mpz_sgn(whole) == 0 ? 0 : static_cast<int>(mpz_sizeinbase(whole, 10));
    if (ints > 0) {
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(ints - 1));
        if (mpz_cmp(whole, ten) < 0) --ints;  // mpz_sizeinbase may say one too many
    }
    if (ints > CellCount) {
        EXPECT_TRUE(out.isOverflow()) << what << ": " << text(out);
    } else {
        const int k = decimals < CellCount - ints ? decimals : CellCount - ints;
        // floor(|x|^n 10^(k + 1)), then half up at its last digit.
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(k + 1));
        mpz_mul(rounded, num, ten);
        mpz_tdiv_q(rounded, rounded, den);
        mpz_add_ui(rounded, rounded, 5);
        mpz_tdiv_q_ui(rounded, rounded, 10);
        // One digit more than the cells hold after rounding up: one
        // decimal fewer shows it.
        int kept = k;
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(CellCount));
        if (mpz_cmp(rounded, ten) >= 0 && kept > 0) {
            mpz_add_ui(rounded, rounded, 5);
            mpz_tdiv_q_ui(rounded, rounded, 10);
            --kept;
        }
        const std::string got = text(out);
        int gotDecimals = 0;
        exactOf(got, shown, gotDecimals);
        EXPECT_LE(gotDecimals, kept) << what;
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(kept - gotDecimals));
        mpz_mul(shown, shown, ten);
        EXPECT_EQ(mpz_cmp(shown, rounded), 0)
            << what << ": " << got << " against " << mpz_get_str(nullptr, 10, rounded) << " / 10^"
            << kept;
        const bool negative = x[0] == '-' && n % 2 != 0 && mpz_sgn(rounded) != 0;
        EXPECT_EQ(got[0] == '-', negative) << what << ": " << got;
    }
    mpz_clears(m, num, den, ten, whole, rounded, shown, nullptr);
}

// The try on 64-bit words on its own, called as roundedWholePower calls it
// (with its size): true with the rounded value in out where it takes the
// power.
bool shownOnWords(const DecimalNumber& a, int n, int decimals, DecimalNumber& out) {
    if (a.isZero() || n == 0) return false;
    const std::uint64_t e = static_cast<std::uint64_t>(n < 0 ? -n : n);
    const double digits = binary::log10OfCells(a) * static_cast<double>(e);
    const double size = n < 0 ? -digits : digits;
    if (!(size < CellCount + 2) || !(size > -60)) return false;
    return binary::shownPower(a, e, n < 0, decimals, size, out);
}

// x^n as the last step of a line, and the try on words on its own where it
// takes the power, against GMP.
void expectShownPower(const std::string& x, int n, int decimals) {
    Step step;
    step.kind = StepKind::Power;
    step.a = DecimalNumber::fromText(x.c_str());
    step.b = DecimalNumber::fromInt(n);
    const std::string what = x + "^" + std::to_string(n) + " at " + std::to_string(decimals);
    DecimalNumber out;
    ASSERT_TRUE(roundedStep(step, decimals, out)) << what;
    expectRoundedHalfUp(x, n, decimals, step.a, out, what);
    DecimalNumber onWords;
    if (shownOnWords(step.a, n, decimals, onWords))
        expectRoundedHalfUp(x, n, decimals, step.a, onWords, what + " on words");
}

// A base of 1 to 8 significant digits, 0 to 3 of them integer ones.
std::string seededBase(std::mt19937_64& rng) {
    const int length = 1 + static_cast<int>(rng() % 8);
    int ints = static_cast<int>(rng() % 4);
    if (ints > length) ints = length;
    std::string t;
    if (rng() % 3 == 0) t += '-';
    if (ints == 0) t += '0';
    for (int i = 0; i < length; ++i) {
        if (i == ints) t += '.';
        t += static_cast<char>((i == 0 ? '1' + rng() % 9 : '0' + rng() % 10));
    }
    return t;
}

TEST(RoundedPowers, WholePowerIsTheExactPowerRoundedHalfUp) {
    std::mt19937_64 rng(73);
    for (int i = 0; i < 1500; ++i) {
        const std::string x = seededBase(rng);
        const int n = 2 + static_cast<int>(rng() % 60);
        for (int decimals = 0; decimals <= 50; decimals += 1 + static_cast<int>(rng() % 5))
            expectShownPower(x, n, decimals);
    }
}

// Long bases and short ones, negative exponents (the rounded 1 / x^n) as
// well as positive, large exponents, at every count of decimals from 0 to
// 64: the bound of a narrow power must decide the rounding or leave it to
// the tries, never decide it wrongly.
TEST(RoundedPowers, WholePowerOfAnyBaseAndSignOfExponentIsRoundedHalfUp) {
    std::mt19937_64 rng(74);
    for (int i = 0; i < 3000; ++i) {
        const std::string x =
            i % 3 == 0 ? seededBase(rng) : longBase(rng, 1 + static_cast<int>(rng() % 65));
        int n = 1 + static_cast<int>(rng() % (i % 20 == 0 ? 3000 : 60));
        if (rng() % 2) n = -n;
        const int decimals = static_cast<int>(rng() % 65);
        expectShownPower(x, n, decimals);
    }
}

// b + 10^-j (above) or b - 10^-j as text, b positive or negative and with
// fewer than j decimals.
std::string beside(const std::string& b, int j, bool above) {
    const bool negative = b[0] == '-';
    std::string t = negative ? b.substr(1) : b;
    if (t.find('.') == std::string::npos) t += '.';
    const std::size_t have = t.size() - t.find('.') - 1;
    t.append(static_cast<std::size_t>(j) - have, '0');
    // One unit of the last place added to or taken from the magnitude.
    std::size_t k = t.size() - 1;
    const char carried = above ? '9' : '0';
    while (t[k] == carried || t[k] == '.') {
        if (t[k] != '.') t[k] = above ? '0' : '9';
        --k;
    }
    t[k] = static_cast<char>(t[k] + (above ? 1 : -1));
    if (negative) t.insert(t.begin(), '-');
    return t;
}

// Powers on the half and just beside it: x^n, with x = b or b + or -
// 10^-j, where b^n is exact and ends in a 5 right after the shown place
// (b with e decimals ending in 5 for a positive n; b whose inverse has e
// decimals ending in 5 for a negative one), and j puts x^n's distance from
// the half from a fraction of the shown unit down to far below the bound of
// a narrow try, where only a bound that is kept tells the sides apart.
TEST(RoundedPowers, WholePowerOnAndBesideTheHalfIsRoundedHalfUp) {
    struct Exact {
        const char* base;
        int decimals;  // of b^1 or of 1 / b
        int sign;      // of the exponents
    };
    const Exact exact[] = {{"0.5", 1, 1},   {"1.5", 1, 1},  {"2.5", 1, 1},   {"0.25", 2, 1},
                           {"0.125", 3, 1}, {"1.25", 2, 1}, {"0.05", 2, 1},  {"-0.5", 1, 1},
                           {"-2.5", 1, 1},  {"0.75", 2, 1}, {"3.5", 1, 1},   {"2", 1, -1},
                           {"4", 2, -1},    {"8", 3, -1},   {"0.8", 2, -1},  {"1.6", 3, -1},
                           {"-2", 1, -1},   {"20", 2, -1},  {"0.32", 5, -1}, {"1.28", 7, -1}};
    for (const Exact& b : exact)
        for (int power = 1; b.decimals * power - 1 <= 64; ++power) {
            const int n = b.sign * power;
            const int half = b.decimals * power;  // the place of the last 5
            expectShownPower(b.base, n, half - 1);
            expectShownPower(b.base, n, half);
            for (int extra = 0; extra <= 40; extra += 2)
                for (const bool above : {true, false}) {
                    const int j = half + extra > 3 ? half + extra : 3;
                    if (j > 64) continue;
                    expectShownPower(beside(b.base, j, above), n, half - 1);
                }
        }
}

// R / 10^L as text.
std::string fixedText(const mpz_t r, int places) {
    char* raw = mpz_get_str(nullptr, 10, r);
    std::string d = raw;
    free(raw);
    const std::size_t fraction = static_cast<std::size_t>(places);
    if (d.size() <= fraction) d = std::string(fraction + 1 - d.size(), '0') + d;
    return d.substr(0, d.size() - fraction) + '.' + d.substr(d.size() - fraction);
}

// Bases whose n-th powers lie within far less than the bound of a narrow
// try of a rounding half h = H / 10^(d + 1) (H ending in 5, the shown
// decimals d, or the cells' last place below them; or a power of ten):
// the n-th root
// of h (of 1 / h for a negative n) cut to L decimals, and one unit of its
// last place above, so that x^n lies just below h and just above it. A
// bound too small for the cuts of the products lets the narrow power fall on
// the wrong side of h.
TEST(RoundedPowers, PowersOfRootsOfTheHalfAreRoundedHalfUp) {
    std::mt19937_64 rng(76);
    mpz_t h, scale, root;
    mpz_inits(h, scale, root, nullptr);
    for (int i = 0; i < 4000; ++i) {
        const int power = 1 + static_cast<int>(rng() % (i % 10 == 0 ? 200 : 30));
        const bool inverse = rng() % 2 == 0;
        // H: two to ten digits, the last a 5, the half after d decimals;
        // or, every third case, the half on the last place the cells leave
        // a value of `ints` integer digits (65 digits in all), shown at any
        // decimals from there up.
        const bool full = i % 3 == 0;
        const int ints = 1 + static_cast<int>(rng() % (i % 4 == 0 ? 65 : 45));
        int d = full ? CellCount - ints : static_cast<int>(rng() % 51);
        int decimals = full ? d + static_cast<int>(rng() % (CellCount - d)) : d;
        std::string digits(1, static_cast<char>('1' + rng() % 9));
        const int length = full ? CellCount + 1 : 2 + static_cast<int>(rng() % 9);
        // Nines before the 5 now and then: the half just below a power of
        // ten, whose rounding up takes one digit more; or a 7 in its place,
        // clear of the half, rounded up to that digit more at once.
        const bool nines = full && rng() % 3 == 0;
        if (nines) digits.assign(1, '9');
        while (static_cast<int>(digits.size()) < length - 1)
            digits += static_cast<char>(nines ? '9' : '0' + rng() % 10);
        digits += nines && rng() % 2 ? '7' : '5';
        if (i % 3 == 1) {
            // Or h = 10^p, x^n just beside it, shown where the cells'
            // decimals follow its integer digits (p or p + 1 of them).
            const int p = static_cast<int>(rng() % 40);
            d = 0;
            digits.assign(1, '1').append(static_cast<std::size_t>(p + 1), '0');
            decimals = CellCount - 1 - p + static_cast<int>(rng() % 3);
            if (decimals > CellCount - 1) decimals = CellCount - 1;
        }
        const int places = 20 + static_cast<int>(rng() % 40);
        // The root of h 10^(L n), or of 10^(L n) / h: both whole numbers
        // scaled, then cut.
        mpz_set_str(h, digits.c_str(), 10);
        mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(places * power));
        if (!inverse) {
            mpz_mul(scale, scale, h);
            mpz_ui_pow_ui(h, 10, static_cast<unsigned long>(d + 1));
            mpz_tdiv_q(scale, scale, h);
        } else {
            mpz_ui_pow_ui(root, 10, static_cast<unsigned long>(d + 1));
            mpz_mul(scale, scale, root);
            mpz_tdiv_q(scale, scale, h);
        }
        mpz_root(root, scale, static_cast<unsigned long>(power));
        if (mpz_sgn(root) == 0) continue;
        for (int above = 0; above < 2; ++above) {
            if (above) mpz_add_ui(root, root, 1);
            const std::string x = fixedText(root, places);
            expectShownPower(x, inverse ? -power : power, decimals);
        }
    }
    mpz_clears(h, scale, root, nullptr);
}

}  // namespace
}  // namespace quillet
