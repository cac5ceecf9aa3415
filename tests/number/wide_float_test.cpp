// WideFloat's product, square and quotient against GMP's exact integers: the
// limbs each keeps, its exponent and its inexact mark, for seeded operands of
// every length up to the widest precision, short and long, with zero limbs
// inside and at both ends. And the remainder a % b rounded at shown decimals
// against GMP's exact remainder.
#include "wide_float.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "decimal_number.h"

namespace quillet::test {
namespace {

constexpr std::uint32_t Base = WideFloat::Base;

// An exact integer from limbs (lowest first) and back.
void toInteger(mpz_t out, const std::uint32_t* limbs, int count) {
    mpz_set_ui(out, 0);
    for (int i = count - 1; i >= 0; --i) {
        mpz_mul_ui(out, out, Base);
        mpz_add_ui(out, out, limbs[i]);
    }
}

std::vector<std::uint32_t> toLimbs(const mpz_t value) {
    std::vector<std::uint32_t> limbs;
    mpz_t rest;
    mpz_init_set(rest, value);
    while (mpz_sgn(rest) != 0) limbs.push_back(mpz_fdiv_q_ui(rest, rest, Base));
    mpz_clear(rest);
    return limbs;
}

// What an operation keeps of an exact whole number of limbs `limbs` times
// Base^exponent: at most `cap` limbs from the top (a dropped limb that is
// not zero marks it inexact), low zero limbs dropped, then p limbs.
struct Kept {
    std::vector<std::uint32_t> limbs;
    int exponent = 0;
    bool inexact = false;
};

Kept keepTop(std::vector<std::uint32_t> limbs, int exponent, int cap, int p, bool inexact) {
    auto dropLow = [&](int count) {
        for (int i = 0; i < count; ++i)
            if (limbs[i]) inexact = true;
        limbs.erase(limbs.begin(), limbs.begin() + count);
        exponent += count;
    };
    if (static_cast<int>(limbs.size()) > cap) dropLow(static_cast<int>(limbs.size()) - cap);
    int zeros = 0;
    while (zeros < static_cast<int>(limbs.size()) && limbs[zeros] == 0) ++zeros;
    dropLow(zeros);
    if (static_cast<int>(limbs.size()) > p) dropLow(static_cast<int>(limbs.size()) - p);
    zeros = 0;
    while (zeros < static_cast<int>(limbs.size()) && limbs[zeros] == 0) ++zeros;
    dropLow(zeros);
    Kept k;
    k.limbs = limbs;
    k.exponent = limbs.empty() ? 0 : exponent;
    k.inexact = inexact;
    return k;
}

int clampPrecision(int p) {
    return p < 2 ? 2 : (p > WideFloat::MaxPrecision ? WideFloat::MaxPrecision : p);
}

// The product as multiply keeps it: each operand's top p + 1 limbs, and of
// their products those in columns from na + nb - p - 3 up, summed exactly.
Kept expectedProduct(const WideFloat& a, const WideFloat& b, int p) {
    p = clampPrecision(p);
    bool inexact = a.inexact || b.inexact;
    if (a.isZero() || b.isZero()) return Kept{{}, 0, inexact};
    const int skipA = a.size > p + 1 ? a.size - (p + 1) : 0;
    const int skipB = b.size > p + 1 ? b.size - (p + 1) : 0;
    for (int i = 0; i < skipA; ++i) inexact = inexact || a.limb[i];
    for (int i = 0; i < skipB; ++i) inexact = inexact || b.limb[i];
    const int na = a.size - skipA, nb = b.size - skipB;
    const int cut = na + nb - p - 3;
    if (cut > 0) inexact = true;
    mpz_t sum, term;
    mpz_init(sum);
    mpz_init(term);
    for (int i = 0; i < na; ++i)
        for (int j = 0; j < nb; ++j) {
            if (i + j < cut) continue;
            mpz_set_ui(term, a.limb[skipA + i]);
            mpz_mul_ui(term, term, b.limb[skipB + j]);
            mpz_t place;
            mpz_init(place);
            mpz_ui_pow_ui(place, Base, static_cast<unsigned long>(i + j));
            mpz_mul(term, term, place);
            mpz_clear(place);
            mpz_add(sum, sum, term);
        }
    const std::vector<std::uint32_t> limbs = toLimbs(sum);
    mpz_clear(sum);
    mpz_clear(term);
    return keepTop(limbs, a.exponent + skipA + b.exponent + skipB, WideFloat::Capacity, p, inexact);
}

// The quotient as divide keeps it: both operands cut to p + 1 limbs, the
// dividend moved up until the quotient has p + 1 limbs or more, the floor.
Kept expectedQuotient(const WideFloat& a, const WideFloat& b, int p) {
    p = clampPrecision(p);
    bool inexact = a.inexact || b.inexact;
    if (a.isZero() || b.isZero()) return Kept{{}, 0, inexact};
    WideFloat u = a, v = b;
    u.keep(p + 1);
    v.keep(p + 1);
    if (u.inexact && !a.inexact) inexact = true;
    if (v.inexact && !b.inexact) inexact = true;
    int shift = p + 2 + v.size - u.size;
    if (shift < 0) shift = 0;
    mpz_t num, den, q, r;
    mpz_inits(num, den, q, r, nullptr);
    toInteger(num, u.limb, u.size);
    toInteger(den, v.limb, v.size);
    mpz_t place;
    mpz_init(place);
    mpz_ui_pow_ui(place, Base, static_cast<unsigned long>(shift));
    mpz_mul(num, num, place);
    mpz_clear(place);
    mpz_fdiv_qr(q, r, num, den);
    if (mpz_sgn(r) != 0) inexact = true;
    const std::vector<std::uint32_t> limbs = toLimbs(q);
    mpz_clears(num, den, q, r, nullptr);
    return keepTop(limbs, u.exponent - shift - v.exponent, WideFloat::Capacity, p, inexact);
}

// floor(|a / b|) with the sign of the quotient, whole.
Kept expectedWholeQuotient(const WideFloat& a, const WideFloat& b) {
    mpz_t num, den, q, place;
    mpz_inits(num, den, q, place, nullptr);
    toInteger(num, a.limb, a.size);
    toInteger(den, b.limb, b.size);
    const int low = a.exponent < b.exponent ? a.exponent : b.exponent;
    mpz_ui_pow_ui(place, Base, static_cast<unsigned long>(a.exponent - low));
    mpz_mul(num, num, place);
    mpz_ui_pow_ui(place, Base, static_cast<unsigned long>(b.exponent - low));
    mpz_mul(den, den, place);
    mpz_fdiv_q(q, num, den);
    const std::vector<std::uint32_t> limbs = toLimbs(q);
    mpz_clears(num, den, q, place, nullptr);
    return keepTop(limbs, 0, WideFloat::Capacity, WideFloat::Capacity, false);
}

// Seeded values: 1 to `maxLimbs` limbs, some all nines or with runs of zero
// limbs (the carries and the quotient's corrections at their limits).
class WideSource {
  public:
    explicit WideSource(unsigned seed) : rng_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    WideFloat value(int maxLimbs) {
        WideFloat v;
        v.size = 1 + below(maxLimbs);
        const int style = below(6);
        for (int i = 0; i < v.size; ++i) {
            std::uint32_t l = static_cast<std::uint32_t>(below(static_cast<int>(Base)));
            if (style == 0) l = Base - 1;
            if (style == 1 && below(3) == 0) l = 0;
            if (style == 2 && below(2)) l = Base - 1 - static_cast<std::uint32_t>(below(3));
            v.limb[i] = l;
        }
        v.limb[0] = v.limb[0] ? v.limb[0] : 1;
        if (v.limb[v.size - 1] == 0) v.limb[v.size - 1] = 1 + static_cast<std::uint32_t>(below(9));
        v.exponent = below(20) - 10;
        v.negative = below(2);
        v.inexact = below(8) == 0;
        return v;
    }

  private:
    std::mt19937 rng_;
};

std::string describe(const WideFloat& v) {
    std::string s = std::to_string(v.size) + " limbs [";
    for (int i = v.size - 1; i >= 0; --i) s += std::to_string(v.limb[i]) + (i ? " " : "");
    return s + "] e" + std::to_string(v.exponent);
}

// Whether r is what was expected, with the sign of the operands.
bool matches(const WideFloat& r, const Kept& k, bool negative) {
    if (r.size != static_cast<int>(k.limbs.size()) || r.inexact != k.inexact) return false;
    if (r.size == 0) return true;
    if (r.exponent != k.exponent || r.negative != negative) return false;
    for (int i = 0; i < r.size; ++i)
        if (r.limb[i] != k.limbs[i]) return false;
    return true;
}

TEST(WideFloatArithmetic, ProductsSquaresAndQuotientsKeepTheExactLimbs) {
    WideSource source(22);
    int differences = 0;
    for (int i = 0; i < 20000 && differences < 5; ++i) {
        const int p = 2 + source.below(WideFloat::MaxPrecision);
        const int longest = source.below(3) ? p + 3 : WideFloat::Capacity;
        const WideFloat a = source.value(longest);
        const WideFloat b = source.below(4) ? source.value(source.below(2) ? 8 : longest) : a;
        const bool negative = a.negative != b.negative;
        const WideFloat product = multiply(a, b, p);
        if (!matches(product, expectedProduct(a, b, p), negative)) {
            ++differences;
            ADD_FAILURE() << "product of " << describe(a) << " and " << describe(b) << " at " << p
                          << " limbs: " << describe(product);
        }
        const WideFloat squared = square(a, p);
        if (!matches(squared, expectedProduct(a, a, p), false)) {
            ++differences;
            ADD_FAILURE() << "square of " << describe(a) << " at " << p
                          << " limbs: " << describe(squared);
        }
        const WideFloat quotient = divide(a, b, p);
        if (!matches(quotient, expectedQuotient(a, b, p), negative)) {
            ++differences;
            ADD_FAILURE() << "quotient of " << describe(a) << " by " << describe(b) << " at " << p
                          << " limbs: " << describe(quotient);
        }
        // 1 / a read in place: a's low limbs (zero runs, all nines, cut
        // inside a run of zeros) as the quotient would take them.
        static const WideFloat one = WideFloat::fromInt(1);
        const WideFloat inverse = reciprocal(a, p);
        if (!matches(inverse, expectedQuotient(one, a, p), a.negative)) {
            ++differences;
            ADD_FAILURE() << "1 / " << describe(a) << " at " << p
                          << " limbs: " << describe(inverse);
        }
    }
    EXPECT_EQ(differences, 0);
}

// The cells as WideFloat: exactly their value (digits / 10^decimals), its
// limbs in the one form every operation expects (top and bottom limbs not
// zero, zero without a sign), for every count of digits and decimals the
// cells take, with zeros at both ends and inside.
TEST(WideFloatConversion, TheCellsBecomeTheirExactValue) {
    std::mt19937 rng(23);
    mpz_t digits, limbs, ten;
    mpz_inits(digits, limbs, ten, nullptr);
    for (int i = 0; i < 20000; ++i) {
        const int length = 1 + static_cast<int>(rng() % 65);
        std::string d;
        for (int k = 0; k < length; ++k) {
            const unsigned kind = rng() % 4;
            d += static_cast<char>('0' + (kind == 0 ? 0 : rng() % 10));
        }
        // Zeros at the front or the end, as often as not.
        const std::size_t zeros = rng() % d.size();
        if (i % 5 == 0)
            for (std::size_t k = 0; k < zeros; ++k) d[k] = '0';
        if (i % 7 == 0)
            for (std::size_t k = d.size() - zeros; k < d.size(); ++k) d[k] = '0';
        const std::size_t decimals = rng() % (d.size() + 1);
        std::string t = rng() % 2 ? "-" : "";
        t.append(d, 0, d.size() - decimals);
        if (decimals > 0) t.append(1, '.').append(d, d.size() - decimals, std::string::npos);
        const DecimalNumber n = DecimalNumber::fromText(t.c_str());
        const WideFloat w = WideFloat::fromDecimal(n);
        // digits of n * 10^(9 e + decimals) against the limbs, both whole.
        char text[TextCapacity];
        n.toText(text, GroupNone);
        std::string plain;
        for (const char* c = text; *c; ++c)
            if (*c >= '0' && *c <= '9') plain += *c;
        mpz_set_str(digits, plain.c_str(), 10);
        toInteger(limbs, w.limb, w.size);
        const int shift = 9 * w.exponent + n.decimals;
        mpz_ui_pow_ui(ten, 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
        if (shift < 0)
            mpz_mul(digits, digits, ten);
        else
            mpz_mul(limbs, limbs, ten);
        const std::string what = t + " as " + describe(w);
        ASSERT_EQ(mpz_cmp(digits, limbs), 0) << what;
        EXPECT_FALSE(w.inexact) << what;
        if (w.size == 0) {
            EXPECT_FALSE(w.negative) << what;
        } else {
            EXPECT_EQ(w.negative, n.isNegative()) << what;
            EXPECT_NE(w.limb[0], 0u) << what;
            EXPECT_NE(w.limb[w.size - 1], 0u) << what;
        }
    }
    mpz_clears(digits, limbs, ten, nullptr);
}

TEST(WideFloatArithmetic, TheWholeQuotientIsTheFloor) {
    WideSource source(24);
    int differences = 0;
    for (int i = 0; i < 20000 && differences < 5; ++i) {
        const WideFloat a = source.value(9 + source.below(10));
        const WideFloat b = source.value(1 + source.below(9));
        const WideFloat whole = wholeQuotient(a, b);
        if (!matches(whole, expectedWholeQuotient(a, b), a.negative != b.negative)) {
            ++differences;
            ADD_FAILURE() << "whole part of " << describe(a) << " by " << describe(b) << ": "
                          << describe(whole);
        }
    }
    EXPECT_EQ(differences, 0);
}

// The digits of a decimal text as a whole number, and its decimals.
int textAsInteger(mpz_t out, const std::string& text) {
    std::string digits;
    int decimals = -1;
    for (char c : text) {
        if (c == '.') decimals = 0;
        if (c >= '0' && c <= '9') {
            digits += c;
            if (decimals >= 0) ++decimals;
        }
    }
    mpz_set_str(out, digits.empty() ? "0" : digits.c_str(), 10);
    if (!text.empty() && text[0] == '-') mpz_neg(out, out);
    return decimals < 0 ? 0 : decimals;
}

// A seeded operand: 1 to 65 digits, the point anywhere among them.
std::string operandText(std::mt19937& rng) {
    const int length = 1 + static_cast<int>(rng() % (rng() % 3 ? 12 : 65));
    std::string d;
    for (int i = 0; i < length; ++i) d += static_cast<char>('0' + rng() % 10);
    const int point = static_cast<int>(rng() % static_cast<unsigned>(length + 1));
    std::string t = rng() % 2 ? "-" : "";
    t += d.substr(0, static_cast<std::size_t>(point));
    t += '.';
    t += d.substr(static_cast<std::size_t>(point));
    return t;
}

TEST(RoundedRemainder, IsTheExactRemainderRoundedHalfUp) {
    std::mt19937 rng(2264);
    mpz_t x, y, r, n, unit, half, got, scaledGot, scaledWant;
    for (mpz_t* v : {&x, &y, &r, &n, &unit, &half, &got, &scaledGot, &scaledWant}) mpz_init(*v);
    for (int k = 0; k < 40000; ++k) {
        const std::string ta = operandText(rng), tb = operandText(rng);
        const DecimalNumber a = DecimalNumber::fromText(ta.c_str());
        const DecimalNumber b = DecimalNumber::fromText(tb.c_str());
        const int decimals = static_cast<int>(rng() % 64);
        DecimalNumber out;
        if (b.isZero()) {
            EXPECT_FALSE(roundedRemainder(a, b, decimals, out));
            continue;
        }
        const int da = textAsInteger(x, ta), db = textAsInteger(y, tb);
        const int d = da > db ? da : db;
        mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(d - da));
        mpz_mul(x, x, unit);
        mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(d - db));
        mpz_mul(y, y, unit);
        mpz_tdiv_r(r, x, y);  // the sign of the dividend
        const bool negative = mpz_sgn(r) < 0;
        mpz_abs(r, r);
        const int digits = mpz_sgn(r) == 0 ? 0 : static_cast<int>(mpz_sizeinbase(r, 10));
        // mpz_sizeinbase may be one too many: the exact count from the text.
        std::string rText(static_cast<std::size_t>(digits + 2), '\0');
        mpz_get_str(rText.data(), 10, r);
        const int exact = mpz_sgn(r) == 0 ? 0 : static_cast<int>(std::string(rText.c_str()).size());
        const int ints = exact > d ? exact - d : 0;
        const int keep = decimals < 65 - ints ? decimals : 65 - ints;
        if (keep >= d) {
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(keep - d));
            mpz_mul(n, r, unit);
        } else {
            mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(d - keep));
            mpz_tdiv_q_ui(half, unit, 2);
            mpz_add(n, r, half);
            mpz_tdiv_q(n, n, unit);
        }
        const bool fits = mpz_sizeinbase(n, 10) <= 65 || mpz_cmp_ui(n, 0) == 0;
        const bool given = roundedRemainder(a, b, decimals, out);
        if (!fits) continue;  // left to the rounded steps' own way
        ASSERT_TRUE(given) << ta << " % " << tb;
        char text[TextCapacity];
        out.toText(text, GroupNone);
        const int outDecimals = textAsInteger(got, text);
        // got / 10^outDecimals == n / 10^keep, trimmed, with the sign.
        mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(keep));
        mpz_mul(scaledGot, got, unit);
        mpz_ui_pow_ui(unit, 10, static_cast<unsigned long>(outDecimals));
        mpz_mul(scaledWant, n, unit);
        if (negative && mpz_sgn(n) != 0) mpz_neg(scaledWant, scaledWant);
        EXPECT_EQ(mpz_cmp(scaledGot, scaledWant), 0)
            << ta << " % " << tb << " at " << decimals << " gave " << text;
        EXPECT_LE(outDecimals, keep) << text;
        EXPECT_EQ(out.decimals, outDecimals) << text;
        if (outDecimals > 0) {
            EXPECT_NE(text[std::string(text).size() - 1], '0') << text;
        }
    }
    for (mpz_t* v : {&x, &y, &r, &n, &unit, &half, &got, &scaledGot, &scaledWant}) mpz_clear(*v);
}

}  // namespace
}  // namespace quillet::test
