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

#include "rounded_step.h"

namespace quillet {
namespace {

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

void expectShownPower(const std::string& x, int n, int decimals) {
    Step step;
    step.kind = StepKind::Power;
    step.a = DecimalNumber::fromText(x.c_str());
    step.b = DecimalNumber::fromInt(n);
    const std::string what = x + "^" + std::to_string(n) + " at " + std::to_string(decimals);
    DecimalNumber out;
    ASSERT_TRUE(roundedStep(step, decimals, out)) << what;
    mpz_t m, power, ten, whole, rounded, shown;
    mpz_inits(m, power, ten, whole, rounded, shown, nullptr);
    int e = 0;
    exactOf(text(step.a), m, e);
    // |x|^n = m^n / 10^(e n).
    mpz_pow_ui(power, m, static_cast<unsigned long>(n));
    const int scale = e * n;
    mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(scale));
    mpz_tdiv_q(whole, power, ten);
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
        mpz_mul_ui(rounded, power, 1);
        if (k + 1 >= scale) {
            mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(k + 1 - scale));
            mpz_mul(rounded, rounded, ten);
        } else {
            mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(scale - k - 1));
            mpz_tdiv_q(rounded, rounded, ten);
        }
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
        const bool negative = x[0] == '-' && n % 2 == 1 && mpz_sgn(rounded) != 0;
        EXPECT_EQ(got[0] == '-', negative) << what << ": " << got;
    }
    mpz_clears(m, power, ten, whole, rounded, shown, nullptr);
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

}  // namespace
}  // namespace quillet
