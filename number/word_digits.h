// internal: the small pieces both integer roots on 64-bit words use: the
// powers of ten a word holds, a word as a double, and eight digits written
// into cells at once.
#pragma once

#include <cstdint>
#include <cstring>

namespace quillet::detail {

constexpr std::uint64_t PowerOfTen[20] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};

constexpr double TwoTo64 = 18446744073709551616.0;

// A word as a double, rounded: a signed conversion is one instruction (an
// unsigned one a branch), and 2^64 more for a word read as negative.
inline double approximate(std::uint64_t w) {
    const std::int64_t v = static_cast<std::int64_t>(w);
    return static_cast<double>(v) + (v < 0 ? TwoTo64 : 0.0);
}

// The eight digits of v < 10^8, the highest first: the halves, their
// hundreds and their tens, each lane of the word at once, the divisions
// multiplications by a reciprocal exact over the lane's range.
inline void writeEight(std::uint32_t v, std::uint8_t* out) {
    const std::uint64_t high = v / 10000, low = v - high * 10000;
    const std::uint64_t x = high | (low << 32);
    const std::uint64_t hundreds = ((x * 5243) >> 19) & 0x0000007F0000007Full;
    const std::uint64_t y = hundreds | ((x - hundreds * 100) << 16);
    const std::uint64_t tens = ((y * 103) >> 10) & 0x000F000F000F000Full;
    const std::uint64_t digits = tens | ((y - tens * 10) << 8);
    std::memcpy(out, &digits, sizeof digits);
}

}  // namespace quillet::detail
