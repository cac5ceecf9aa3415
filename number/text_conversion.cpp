// Conversions of DecimalNumber: from an int, from text, to text, to an int.
#include <climits>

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
    for (int i = 64; i >= 65 - k; --i) {
        n.digits[i] = static_cast<std::uint8_t>(value % 10);
        value /= 10;
    }
    return n;
}

// Reads the first 65 characters backwards: digits fill the cells from the
// right, the rightmost point fixes the decimals, everything else is skipped.
DecimalNumber DecimalNumber::fromText(const char* text) {
    DecimalNumber n;
    n.sign = (text[0] == '-') ? '-' : '+';
    n.digitCount = 0;
    int length = 0;
    while (length < CellCount && text[length] != '\0') ++length;
    bool pointSeen = false;
    for (int i = length - 1; i >= 0; --i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            n.digits[64 - n.digitCount] = static_cast<std::uint8_t>(c - '0');
            ++n.digitCount;
        } else if (c == '.' && !pointSeen) {
            pointSeen = true;
            n.decimals = n.digitCount;
        }
    }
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
    int groupSize = (g == GroupCommas) ? 3 : (g >= 2 ? g : 0);
    char separator = (g == GroupCommas) ? ',' : ' ';
    int integerCells = digitCount - decimals;
    for (int pos = 0; pos < digitCount; ++pos) {
        if (pos == integerCells) w.put('.');
        int fromPoint = integerCells - pos;  // integer digits from here to the point
        if (groupSize && pos > 0 && pos < integerCells && fromPoint % groupSize == 0) {
            w.put(separator);
        }
        w.put(static_cast<char>('0' + cell(65 - digitCount + pos)));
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
