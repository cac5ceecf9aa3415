// Conversions of DecimalNumber: from an int, from text, to text, to an int.
#include <climits>
#include <cstdint>
#include <cstring>

#include "decimal_number.h"

namespace quillet {

namespace {

const char* errorText(int code) {
    switch (code) {
        case DivideByZero:
            return "ERROR Divide by Zero";
        case Infinity:
            return "Infinity";
        case ProductTooLarge:
            return "ERROR Product too Large";
        case InverseTrig:
            return "ERROR Inverse Trig";
        case Logarithm:
            return "ERROR Logarithim";
        case SquareRoot:
            return "ERROR Square Root";
        case Indeterminate:
            return "ERROR 0/0 Indeterminate";
        default:
            return "ERROR";
    }
}

// Appends characters to a caller's buffer, never past its capacity.
struct TextWriter {
    char* out;
    int capacity;
    int length = 0;
    void put(char c) {
        if (length < capacity - 1) out[length++] = c;
    }
    void put(const char* s) {
        while (*s) put(*s++);
    }
    void finish() {
        if (capacity > 0) out[length] = '\0';
    }
};

// Whether the eight characters of w are all digits.
bool eightDigits(std::uint64_t w) {
    constexpr std::uint64_t High = 0xF0F0F0F0F0F0F0F0ull, Zeros = 0x3030303030303030ull;
    constexpr std::uint64_t Six = 0x0606060606060606ull;
    return (w & High) == Zeros && ((w + Six) & High) == Zeros;
}

}  // namespace

// Digits of v into the rightmost cells, most significant first.
DecimalNumber DecimalNumber::fromInt(int v) {
    DecimalNumber n;
    long long value = v;
    if (value < 0) {
        n.sign = '-';
        value = -value;
    }
    int k = 1;
    for (long long limit = 10; value >= limit; limit *= 10) ++k;
    n.digitCount = k;
    for (int i = LastCell; i >= CellCount - k; --i) {
        n.digits[i] = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
    return n;
}

// How many characters of text fromText reads: 65, besides a leading sign
// and a point among them, which take no cell, so that every number the
// cells hold (65 digits, a sign and a point) reads back whole.
namespace {

int readLength(const char* text) {
    std::size_t limit = CellCount + (text[0] == '-' ? 1 : 0);
    const std::size_t length = strnlen(text, limit);
    if (length == limit && std::memchr(text, '.', length) && text[length] != '\0') ++limit;
    return static_cast<int>(strnlen(text, limit));
}

}  // namespace

// Reads the first 65 characters backwards (see readLength): digits fill the
// cells from the right, the rightmost point fixes the decimals, everything
// else is skipped. Eight digits in a row go into their cells at once.
DecimalNumber DecimalNumber::fromText(const char* text) {
    DecimalNumber n;
    n.sign = (text[0] == '-') ? '-' : '+';
    const int length = readLength(text);
    int count = 0;
    bool pointSeen = false;
    int i = length - 1;
    while (i >= 0) {
        if (i >= 7) {
            std::uint64_t w;
            std::memcpy(&w, text + i - 7, sizeof w);
            if (eightDigits(w)) {
                w -= 0x3030303030303030ull;
                std::memcpy(n.digits + LastCell - count - 7, &w, sizeof w);
                count += 8;
                i -= 8;
                continue;
            }
        }
        const char c = text[i--];
        if (c >= '0' && c <= '9') {
            n.digits[LastCell - count] = static_cast<std::uint8_t>(c - '0');
            ++count;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            n.decimals = count;
        }
    }
    n.digitCount = count;
    return n;
}

DecimalNumber DecimalNumber::overflow(char sign) {
    DecimalNumber n;
    n.sign = sign;
    n.digitCount = OverflowDigitCount;
    for (auto& d : n.digits) d = 9;
    return n;
}

void DecimalNumber::toText(char* out, GroupingMode g) const {
    toText(out, TextCapacity, g);
}

// Error text, "0", "OVERFLOW", or the cells in use with the point, then the
// optional grouping of the integer and decimal parts.
void DecimalNumber::toText(char* out, int capacity, GroupingMode g) const {
    TextWriter w{out, capacity};
    if (decimals < 0) {
        w.put(errorText(decimals));
        w.finish();
        return;
    }
    if (isZero()) {
        w.put('0');
        w.finish();
        return;
    }
    if (digitCount > 999) {
        w.put("OVERFLOW");
        w.finish();
        return;
    }
    if (sign == '-') w.put('-');
    if (g == GroupNone && decimals <= digitCount && digitCount <= CellCount &&
        capacity - w.length > digitCount + 1) {
        // No grouping and room for every character: the cells in use go out
        // as they lie, eight at a time, with the point put in between.
        const int first = CellCount - digitCount, integerCells = digitCount - decimals;
        char* out = w.out + w.length;
        int pos = 0;
        auto copyDigits = [&](int from, int count) {
            int k = 0;
            for (; k + 8 <= count; k += 8) {
                std::uint64_t v;
                std::memcpy(&v, digits + from + k, sizeof v);
                v += 0x3030303030303030ull;
                std::memcpy(out + pos + k, &v, sizeof v);
            }
            for (; k < count; ++k) out[pos + k] = static_cast<char>('0' + digits[from + k]);
            pos += count;
        };
        if (integerCells > 0) copyDigits(first, integerCells);
        if (decimals > 0) {
            out[pos++] = '.';
            copyDigits(CellCount - decimals, decimals);
        }
        w.length += pos;
        w.finish();
        return;
    }
    int groupSize = (g == GroupCommas) ? 3 : (g >= 2 ? g : 0);
    char separator = (g == GroupCommas) ? ',' : ' ';
    int integerCells = digitCount - decimals;
    for (int pos = 0; pos < digitCount; ++pos) {
        if (pos == integerCells) w.put('.');
        int fromPoint = integerCells - pos;  // integer digits from here to the point
        if (groupSize && pos > 0 && pos < integerCells && fromPoint % groupSize == 0) {
            w.put(separator);
        }
        w.put(static_cast<char>('0' + cell(CellCount - digitCount + pos)));
        int decimalIndex = pos - integerCells + 1;  // 1 for the first decimal
        if (groupSize && decimalIndex > 0 && decimalIndex % groupSize == 0) w.put(' ');
    }
    w.finish();
}

// The integer part of the ungrouped text: an optional '-' and the digits up
// to the first other character.
int DecimalNumber::toInt() const {
    char text[TextCapacity];
    toText(text, GroupNone);
    const char* p = text;
    bool negative = false;
    if (*p == '-') {
        negative = true;
        ++p;
    }
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace quillet
