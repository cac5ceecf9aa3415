// The series sums on scaled whole numbers against the loops on WorkingNumber
// they stand for: on seeded arguments at every cut from 3 to 63 decimals,
// the same value in every field and cell, or no value at all where the
// argument leaves their ground.
#include "trig_series.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "functions.h"
#include "settings.h"
#include "working_number.h"

namespace quillet {
namespace {

DecimalNumber sineLoop(const DecimalNumber& x, int end) {
    const WorkingNumber r(x);
    WorkingNumber s = r, p = r;
    const WorkingNumber q = r * r;
    for (int i = 3; i < end; i += 2) {
        const WorkingNumber v = q / WorkingNumber::fromInt(i * (i - 1));
        WorkingNumber t = p * v;
        t.negate();
        p = t;
        s = s + t;
        if (t.isZero() && !s.isZero()) break;
    }
    return s.toDecimal();
}

DecimalNumber cosineLoop(const DecimalNumber& x, int end) {
    const WorkingNumber r(x);
    WorkingNumber p = WorkingNumber::fromInt(1), s = p;
    const WorkingNumber q = r * r;
    for (int i = 2; i < end; i += 2) {
        WorkingNumber t = (p * q) / WorkingNumber::fromInt(i * (i - 1));
        t.negate();
        p = t;
        s = s + t;
        if (t.isZero() && !s.isZero()) break;
    }
    return s.toDecimal();
}

DecimalNumber arcTangentLoop(const DecimalNumber& x, int end) {
    WorkingNumber series(x);
    WorkingNumber p = series;
    const WorkingNumber q = p * p;
    for (int i = 3; i < end; i += 2) {
        WorkingNumber t = ((p * q) * WorkingNumber::fromInt(i - 2)) / WorkingNumber::fromInt(i);
        t.negate();
        series = series + t;
        p = t;
        if (t.isZero() && !series.isZero()) break;
    }
    return series.toDecimal();
}

std::string text(const DecimalNumber& n) {
    char buffer[TextCapacity];
    n.toText(buffer, GroupNone);
    return buffer;
}

// A seeded argument below `limit` in magnitude with at most `decimals`
// decimals: long and short digit strings, leading zeros (tiny values) and
// trailing zeros (values whose terms end in zeros).
std::string argument(std::mt19937& rng, int decimals, const char* limitDigit) {
    std::string s = rng() % 2 ? "-." : ".";
    const int zeros = static_cast<int>(rng() % 4 == 0 ? rng() % (decimals / 2 + 1) : 0);
    s.append(static_cast<std::size_t>(zeros), '0');
    const int room = decimals - zeros;
    int length = 1 + static_cast<int>(rng() % static_cast<unsigned>(room));
    if (rng() % 3 == 0) length = room;
    std::string digits;
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + rng() % 10);
    if (zeros == 0 && digits[0] > limitDigit[0]) digits[0] = limitDigit[0];
    if (rng() % 5 == 0 && length > 2)
        digits.replace(static_cast<std::size_t>(length / 2), std::string::npos,
                       static_cast<std::size_t>(length - length / 2), '0');
    return s + digits;
}

struct Series {
    const char* name;
    bool (*fast)(const DecimalNumber&, int, int, DecimalNumber&);
    DecimalNumber (*loop)(const DecimalNumber&, int);
    const char* limitDigit;  // the argument's first decimal at most this
    int endFromAccuracy;     // the loop's end: accuracy plus this
};

const Series AllSeries[] = {
    {"sine", sineSeriesSum, sineLoop, "7", 4},
    {"cosine", cosineSeriesSum, cosineLoop, "7", 0},
    {"arc tangent", arcTangentSeriesSum, arcTangentLoop, "1", 5},
};

TEST(FixedSeries, SameValueAndFormAsTheLoops) {
    const Settings saved = settings;
    std::mt19937 rng(20261225);
    const int accuracies[] = {15, 21, 31, 41, 51, 54};
    for (const Series& series : AllSeries) {
        for (int keep = 3; keep <= 63; ++keep) {
            for (int accuracy : accuracies) {
                const int end = accuracy + series.endFromAccuracy;
                settings.displayDecimals = keep - 1;
                for (int k = 0; k < 40; ++k) {
                    const std::string a = argument(rng, keep, series.limitDigit);
                    const DecimalNumber x = DecimalNumber::fromText(a.c_str());
                    DecimalNumber fast;
                    const bool done = series.fast(x, keep, end, fast);
                    // Every nonzero argument below 1 with at most keep
                    // decimals is theirs.
                    ASSERT_EQ(done, !x.isZero()) << series.name << " of " << a << " at " << keep;
                    if (!done) continue;
                    const DecimalNumber loop = series.loop(x, end);
                    ASSERT_TRUE(fast == loop)
                        << series.name << " of " << a << " keeping " << keep << ", end " << end
                        << ": " << text(fast) << " (" << fast.decimals << " decimals, "
                        << fast.digitCount << " cells) against " << text(loop) << " ("
                        << loop.decimals << ", " << loop.digitCount << ")";
                }
            }
        }
    }
    settings = saved;
}

// A seeded argument with more than `keep` decimals and at most 64: below
// 0.1 (where the arc tangent's halvings leave it) or below 1, tiny values
// and runs of trailing zeros among them.
std::string longArgument(std::mt19937& rng, int keep, bool belowTenth) {
    const int decimals = keep + 1 + static_cast<int>(rng() % static_cast<unsigned>(64 - keep));
    std::string s = rng() % 2 ? "-." : ".";
    int zeros = belowTenth ? 1 : 0;
    if (rng() % 4 == 0) zeros += static_cast<int>(rng() % static_cast<unsigned>(decimals / 2));
    s.append(static_cast<std::size_t>(zeros), '0');
    const int length = decimals - zeros;
    std::string digits;
    for (int i = 0; i < length; ++i) digits += static_cast<char>('0' + rng() % 10);
    if (rng() % 5 == 0 && length > 2)
        digits.replace(static_cast<std::size_t>(length - 1 - rng() % (length / 2)),
                       std::string::npos, 1, '0');
    if (rng() % 3 == 0) digits.back() = static_cast<char>('1' + rng() % 9);
    return s + digits;
}

TEST(FixedSeries, ArcTangentOfLongerArgumentsAsTheLoop) {
    const Settings saved = settings;
    std::mt19937 rng(20261227);
    for (int keep = 3; keep <= 63; ++keep) {
        for (int accuracy : {15, 21, 31, 41, 51, 54}) {
            const int end = accuracy + 5;
            settings.displayDecimals = keep - 1;
            for (int k = 0; k < 40; ++k) {
                const bool belowTenth = k % 4 != 0;
                const std::string a = longArgument(rng, keep, belowTenth);
                const DecimalNumber x = DecimalNumber::fromText(a.c_str());
                DecimalNumber fast;
                const bool done = arcTangentSeriesSumOfLong(x, keep, end, fast);
                // Every nonzero argument below 0.1 with more decimals than
                // kept is theirs; none with fewer.
                if (x.decimals <= keep || x.isZero()) {
                    ASSERT_FALSE(done) << a << " at " << keep;
                    continue;
                }
                if (belowTenth) {
                    ASSERT_TRUE(done) << a << " at " << keep;
                }
                if (!done) continue;
                const DecimalNumber loop = arcTangentLoop(x, end);
                ASSERT_TRUE(fast == loop)
                    << "arc tangent of " << a << " keeping " << keep << ", end " << end << ": "
                    << text(fast) << " (" << fast.decimals << " decimals, " << fast.digitCount
                    << " cells) against " << text(loop) << " (" << loop.decimals << ", "
                    << loop.digitCount << ")";
            }
        }
    }
    // Whole values, errors and arguments the cut keeps whole are not theirs.
    DecimalNumber out;
    for (const char* t : {"1.25", "-3", "0", ".05", ".1234567"})
        EXPECT_FALSE(arcTangentSeriesSumOfLong(DecimalNumber::fromText(t), 7, 25, out)) << t;
    EXPECT_FALSE(
        arcTangentSeriesSumOfLong(DecimalNumber::fromInt(1).makeError(Infinity), 3, 25, out));
    settings = saved;
}

// An angle of at most 45 degrees: whole, short, long or tiny.
std::string degrees(std::mt19937& rng) {
    std::string s = rng() % 2 ? "-" : "";
    std::string digits;
    for (int i = 0; i < 64; ++i) digits += static_cast<char>('0' + rng() % 10);
    switch (rng() % 4) {
        case 0:
            return s + std::to_string(rng() % 46);
        case 1:
            return s + std::to_string(rng() % 45) + "." + digits.substr(0, 1 + rng() % 6);
        case 2:
            return s + std::to_string(rng() % 45) + "." + digits.substr(0, 40 + rng() % 23);
        default:
            return s + "." + std::string(rng() % 40, '0') + digits.substr(0, 1 + rng() % 20);
    }
}

TEST(FixedSeries, OfDegreesAsTheLoopsOfTheirRadians) {
    const Settings saved = settings;
    std::mt19937 rng(20261226);
    const DecimalNumber pi = DecimalNumber::fromText(PiText);
    for (int keep = 3; keep <= 63; ++keep) {
        for (int accuracy : {15, 21, 54}) {
            settings.displayDecimals = keep - 1;
            for (int k = 0; k < 40; ++k) {
                const std::string a = degrees(rng);
                const DecimalNumber d = DecimalNumber::fromText(a.c_str());
                const DecimalNumber r = (d * pi) / DecimalNumber::fromInt(180);
                DecimalNumber sine, cosine;
                const bool done = sineSeriesOfDegrees(d, pi, keep, accuracy + 4, sine);
                ASSERT_EQ(cosineSeriesOfDegrees(d, pi, keep, accuracy, cosine), done) << a;
                // Every angle whose radians are not cut to zero is theirs,
                // but at 63 decimals, which a product of 100 or more cannot
                // keep.
                if (keep < 63) {
                    ASSERT_EQ(done, !r.isZero()) << a << " at " << keep;
                }
                if (!done) continue;
                ASSERT_TRUE(sine == sineLoop(r, accuracy + 4))
                    << "sine of " << a << " degrees keeping " << keep << ": " << text(sine)
                    << " against " << text(sineLoop(r, accuracy + 4));
                ASSERT_TRUE(cosine == cosineLoop(r, accuracy))
                    << "cosine of " << a << " degrees keeping " << keep << ": " << text(cosine)
                    << " against " << text(cosineLoop(r, accuracy));
            }
        }
    }
    settings = saved;
}

TEST(FixedSeries, LeavesWhatIsNotTheirs) {
    const Settings saved = settings;
    settings.displayDecimals = 20;
    DecimalNumber out;
    struct Case {
        const char* text;
        int keep;
    };
    // 1 or more, more decimals than kept, zero, a cut too wide for the
    // fixed width, an error.
    const Case cases[] = {{"1", 21}, {"1.5", 21}, {"-2", 21}, {".1234567", 5},
                          {"0", 21}, {".5", 64},  {".5", 0}};
    for (const Case& c : cases) {
        const DecimalNumber x = DecimalNumber::fromText(c.text);
        EXPECT_FALSE(sineSeriesSum(x, c.keep, 25, out)) << c.text;
        EXPECT_FALSE(cosineSeriesSum(x, c.keep, 25, out)) << c.text;
        EXPECT_FALSE(arcTangentSeriesSum(x, c.keep, 25, out)) << c.text;
    }
    const DecimalNumber error = DecimalNumber::fromInt(1).makeError(Infinity);
    EXPECT_FALSE(sineSeriesSum(error, 21, 25, out));
    settings = saved;
}

}  // namespace
}  // namespace quillet
