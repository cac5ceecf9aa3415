// DecimalNumber: the one numeric type of the calculator.
//
// A signed decimal of at most 65 digit cells with a count of decimal places.
// It is a plain fixed-size value: no heap, no exceptions, no virtual calls.
// Failures travel inside the value: a negative `decimals` field is a
// NumberError code, and a `digitCount` above 999 is the overflow state,
// written as "OVERFLOW".
#pragma once

#include <cstdint>

namespace quillet {

inline constexpr int CellCount = 65;
// The rightmost cell, the units of a value without decimals.
inline constexpr int LastCell = CellCount - 1;

// Error codes carried in the `decimals` field.
enum NumberError : int {
    DivideByZero = -1,
    Infinity = -2,
    ProductTooLarge = -3,
    InverseTrig = -4,
    Logarithm = -5,
    SquareRoot = -6,
    Indeterminate = -7,
};

// Grouping argument of toText: 0 none, -1 commas, g >= 2 a space every g digits.
using GroupingMode = int;
inline constexpr GroupingMode GroupNone = 0;
inline constexpr GroupingMode GroupCommas = -1;
inline constexpr GroupingMode GroupFive = 5;

// A digitCount above this writes as "OVERFLOW"; the overflow state uses it.
inline constexpr int OverflowDigitCount = 1000;

// Buffer size that holds the text of any value toText can be given.
inline constexpr int TextCapacity = 2048;

struct DecimalNumber {
    char sign = '+';
    std::int32_t decimals = 0;
    std::int32_t digitCount = 1;
    std::uint8_t digits[CellCount] = {};

    // Conversions. fromInt takes -999,999,999 .. 999,999,999. fromText reads at
    // most the first 65 characters, a leading '-' and a point among them not
    // counted: digits and the rightmost point count, every other character is
    // skipped; it never fails.
    static DecimalNumber fromInt(int v);
    static DecimalNumber fromText(const char* text);
    // The overflow state: a value too large for the cells.
    static DecimalNumber overflow(char sign = '+');

    // Writes the text form, NUL-terminated, into out (TextCapacity bytes).
    void toText(char* out, GroupingMode g) const;
    // As above into a buffer of `capacity` bytes; a longer text is cut.
    void toText(char* out, int capacity, GroupingMode g) const;
    // The integer part, cut toward zero; 0 for errors and overflow. Values
    // beyond the int range saturate.
    int toInt() const;

    bool isZero() const;
    bool isNegative() const { return sign == '-'; }
    bool isError() const { return decimals < 0; }
    bool isOverflow() const { return decimals >= 0 && digitCount > 999; }
    // Either failure: the value carries no number.
    bool isFailure() const { return isError() || isOverflow(); }

    // Changes the number itself and returns the changed value.
    DecimalNumber& negate();
    DecimalNumber& makeError(int code);
    // A copy with sign '+'.
    DecimalNumber abs() const;

    // The value times (Right) or divided by (Left) 10^n; n < 0 changes nothing.
    DecimalNumber shiftPointRight(int n) const;
    DecimalNumber shiftPointLeft(int n) const;
    // Move the cells themselves toward cell 0 (Left) or cell 64 (Right),
    // filling with zeros; no other field changes.
    void shiftDigitsLeft(int n);
    void shiftDigitsRight(int n);

    // Rounded half up to at most n decimals, looking at the first dropped
    // digit only (5..9 raise the last kept digit).
    DecimalNumber roundToDecimals(int n) const;
    // Cut to at most n + 1 decimals, trailing zero decimals and leading zero
    // cells dropped.
    DecimalNumber trimTrailingZeros(int n) const;

    // Cell i, with cells outside 0..64 read as 0.
    int cell(int i) const { return (i >= 0 && i < CellCount) ? digits[i] : 0; }

    // Exact sum and difference (cut only where the aligned operands exceed 65
    // cells); product and quotient keep displayDecimals + 1 decimals, cut.
    friend DecimalNumber operator+(DecimalNumber a, const DecimalNumber& b);
    friend DecimalNumber operator-(DecimalNumber a, const DecimalNumber& b);
    friend DecimalNumber operator*(DecimalNumber a, const DecimalNumber& b);
    friend DecimalNumber operator/(DecimalNumber a, const DecimalNumber& b);
    friend DecimalNumber operator%(DecimalNumber a, const DecimalNumber& b);
    // The exact quotient a / b rounded half up at min(decimals, 65 - its
    // integer digits) decimals, trailing zero decimals dropped; OVERFLOW when
    // it needs more than 65 integer digits. b must not be zero.
    friend DecimalNumber roundedQuotient(const DecimalNumber& a, const DecimalNumber& b,
                                         int decimals);
    // The exact remainder a % b (the dividend's sign) rounded half up at
    // min(decimals, 65 - its integer digits) decimals, trailing zero
    // decimals dropped, into out; false for a zero divisor, a failed operand,
    // or a rounding that reaches 10^65.
    friend bool roundedRemainder(const DecimalNumber& a, const DecimalNumber& b, int decimals,
                                 DecimalNumber& out);
    // Numeric comparisons, as the sign of the difference gives them (read
    // from the cells where that difference is exact); no zero is greater or
    // less than another.
    friend bool operator>(const DecimalNumber& a, const DecimalNumber& b);
    friend bool operator<(const DecimalNumber& a, const DecimalNumber& b);
    // Representation equality: sign, decimals, digitCount and every cell.
    friend bool operator==(const DecimalNumber& a, const DecimalNumber& b);
};

}  // namespace quillet
