// Addition and subtraction of 65 cells, eight cells at a time: cells 1 to 64
// are eight 64-bit words, read with the last cell of each group in the low
// byte, so that one word addition carries from cell to cell. A bias of 246
// in every byte makes a byte that reaches 10 carry into the next one; the
// bytes that did not carry lose the bias again afterwards.
#include "cell_arithmetic.h"

#include <bit>
#include <cstring>

namespace quillet::detail {

namespace {

// The words are read from memory as they lie: cell 1 + 8w in the low byte.
static_assert(std::endian::native == std::endian::little, "cells are read as little-endian words");

constexpr std::uint64_t Bias = 0xF6F6F6F6F6F6F6F6ull;   // 256 - 10 in every byte
constexpr std::uint64_t Nines = 0x0909090909090909ull;  // 9 in every byte
constexpr std::uint64_t LowBits = 0x0101010101010101ull;

std::uint64_t reversed(std::uint64_t v) {
    v = ((v & 0x00FF00FF00FF00FFull) << 8) | ((v >> 8) & 0x00FF00FF00FF00FFull);
    v = ((v & 0x0000FFFF0000FFFFull) << 16) | ((v >> 16) & 0x0000FFFF0000FFFFull);
    return (v << 32) | (v >> 32);
}

// Cells 1 + 8w .. 8 + 8w as one word, the last of them in the low byte.
std::uint64_t group(const std::uint8_t* cells, int w) {
    std::uint64_t v;
    std::memcpy(&v, cells + 1 + 8 * w, sizeof v);
    return reversed(v);
}

void setGroup(std::uint8_t* cells, int w, std::uint64_t v) {
    v = reversed(v);
    std::memcpy(cells + 1 + 8 * w, &v, sizeof v);
}

// a + b + carry over every group (b's bytes at most 9 + 9 together with a's),
// then cell 0; returns the carry after cell 0.
int addGroups(const std::uint8_t* a, const std::uint8_t* b, bool complementB, int carry,
              std::uint8_t* r) {
    for (int w = 7; w >= 0; --w) {
        const std::uint64_t x = group(a, w);
        const std::uint64_t y = complementB ? Nines - group(b, w) : group(b, w);
        const std::uint64_t s = x + y;  // every byte at most 18
        std::uint64_t t = s + Bias + static_cast<std::uint64_t>(carry);
        carry = t < s;
        const std::uint64_t kept = (t >> 7) & LowBits;  // bytes that did not carry
        t -= kept * 0xF6;
        setGroup(r, w, t);
    }
    const int s = a[0] + (complementB ? 9 - b[0] : b[0]) + carry;
    r[0] = static_cast<std::uint8_t>(s >= 10 ? s - 10 : s);
    return s >= 10;
}

}  // namespace

int addCells(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* r) {
    return addGroups(a, b, false, 0, r);
}

// a - b as a + (10^65 - 1 - b) + 1: a carry after cell 0 means no borrow.
int subtractCells(const std::uint8_t* a, const std::uint8_t* b, std::uint8_t* r) {
    return 1 - addGroups(a, b, true, 1, r);
}

}  // namespace quillet::detail
