// The cells to limbs and back, eight cells at a time, against the plain
// loops they replace (a digit at a time, kept here as the reference): every
// digit count 0 to 65, digits of every kind (random, all nines, runs of
// zeros, a single 1), behind leading zero cells of every length.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "limbs.h"

namespace quillet::detail {
namespace {

// The reference: the value's digits, a digit at a time from the right.
void plainLimbsToCells(const Limbs& v, DecimalNumber& n) {
    int cell = CellCount - 1;
    for (int i = 0; i < v.size && cell >= 0; ++i) {
        std::uint32_t l = v.limb[i];
        for (int k = 0; k < LimbDigits && cell >= 0; ++k) {
            n.digits[cell--] = static_cast<std::uint8_t>(l % 10);
            l /= 10;
        }
    }
    while (cell >= 0) n.digits[cell--] = 0;
}

Limbs plainCellsToLimbs(const DecimalNumber& n) {
    Limbs r;
    int first = CellCount - n.digitCount;
    if (first < 0) first = 0;
    while (first < CellCount && n.digits[first] == 0) ++first;
    for (int end = CellCount; end > first; end -= LimbDigits) {
        const int begin = end - LimbDigits > first ? end - LimbDigits : first;
        std::uint32_t v = 0;
        for (int i = begin; i < end; ++i) v = v * 10 + n.digits[i];
        r.limb[r.size++] = v;
    }
    r.trim();
    return r;
}

// The value of a digit string, most significant first.
Limbs limbsOf(const std::string& digits) {
    Limbs r;
    for (int end = static_cast<int>(digits.size()); end > 0; end -= LimbDigits) {
        const int begin = end - LimbDigits > 0 ? end - LimbDigits : 0;
        r.limb[r.size++] =
            static_cast<std::uint32_t>(std::stoul(digits.substr(begin, end - begin)));
    }
    r.trim();
    return r;
}

bool sameLimbs(const Limbs& a, const Limbs& b) {
    if (a.size != b.size) return false;
    for (int i = 0; i < a.size; ++i)
        if (a.limb[i] != b.limb[i]) return false;
    return true;
}

std::vector<std::string> digitStrings(int count, std::mt19937& random) {
    std::vector<std::string> strings;
    if (count == 0) return {""};
    std::string nines(count, '9'), one(count, '0'), zeros(count, '0');
    one[0] = '1';
    strings = {nines, one};
    // Runs of zeros inside, across the limbs' edges.
    for (int k = 0; k < 12; ++k) {
        std::string s;
        for (int i = 0; i < count; ++i)
            s += static_cast<char>('0' + (random() % 3 == 0 ? 0 : random() % 10));
        if (s[0] == '0') s[0] = static_cast<char>('1' + random() % 9);
        strings.push_back(s);
    }
    return strings;
}

TEST(LimbConversion, WritesEveryCellAsTheDigitLoopDoes) {
    std::mt19937 random(65);
    for (int count = 0; count <= CellCount; ++count)
        for (const std::string& digits : digitStrings(count, random)) {
            const Limbs v = limbsOf(digits);
            DecimalNumber fast, plain;
            // Every cell written: none keeps what was there before.
            for (int i = 0; i < CellCount; ++i) fast.digits[i] = plain.digits[i] = 7;
            limbsToCells(v, fast);
            plainLimbsToCells(v, plain);
            for (int i = 0; i < CellCount; ++i)
                ASSERT_EQ(fast.digits[i], plain.digits[i])
                    << "cell " << i << " of " << digits << " (" << count << " digits)";
        }
}

TEST(LimbConversion, ReadsTheCellsInUseBehindAnyLeadingZeroCells) {
    std::mt19937 random(9);
    for (int count = 0; count <= CellCount; ++count)
        for (const std::string& digits : digitStrings(count, random))
            for (int leading = 0; count + leading <= CellCount; ++leading) {
                DecimalNumber n;
                n.digitCount = count + leading;
                // Cells outside the ones in use are not read.
                for (int i = 0; i < CellCount - n.digitCount; ++i) n.digits[i] = 5;
                for (int i = 0; i < count; ++i)
                    n.digits[CellCount - count + i] = static_cast<std::uint8_t>(digits[i] - '0');
                const Limbs fast = cellsToLimbs(n);
                ASSERT_TRUE(sameLimbs(fast, plainCellsToLimbs(n)))
                    << digits << " behind " << leading << " zero cells";
                ASSERT_TRUE(sameLimbs(fast, limbsOf(digits.empty() ? "0" : digits))) << digits;
            }
}

TEST(LimbShifts, ShiftDownByEveryDigitCountAsTheDigitStringCuts) {
    std::mt19937 random(31);
    for (int count = 1; count <= 2 * CellCount; ++count)
        for (const std::string& digits : digitStrings(count, random))
            for (int k = 0; k <= count + 1; ++k) {
                Limbs v = limbsOf(digits);
                v.shiftDown(k);
                const std::string kept = k < count ? digits.substr(0, count - k) : "0";
                ASSERT_TRUE(sameLimbs(v, limbsOf(kept))) << digits << " cut by " << k;
            }
}

}  // namespace
}  // namespace quillet::detail
