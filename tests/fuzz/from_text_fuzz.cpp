// fromText on any text, and what is done with the value it gives: the text
// forms in every grouping, the display steps and the integer part.
//
// Asserts, against a reading of the text written here: the value holds the
// digits of the first 65 characters (a leading '-' and a point among them
// not counted), right-aligned, with the decimals after
// the rightmost point among them and the sign of a leading '-'; every cell
// outside those in use is 0. toText writes those digits and point, and each
// grouping is that text with its separators; the display steps give the
// value rounded half up (only the first dropped digit counts, 5 to 9 raise) with
// zeros dropped; toInt is the integer part; the ungrouped text reads back as
// the same value.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "decimal_number.h"
#include "fuzz_check.h"
#include "result_text.h"

using namespace quillet;
using namespace quillet::fuzz;

namespace {

struct Reading {
    bool negative = false;
    std::string digits;  // every digit read, leading zeros included
    int decimals = 0;    // digits right of the rightmost point
};

Reading readText(const std::string& text) {
    Reading r;
    r.negative = !text.empty() && text[0] == '-';
    // 65 characters, and one more for a leading '-' and for a point among them.
    std::size_t take = std::min<std::size_t>(text.size(), r.negative ? 66 : 65);
    if (take < text.size() && text.substr(0, take).find('.') != std::string::npos) ++take;
    const std::string head = text.substr(0, take);
    const std::size_t point = head.rfind('.');
    for (std::size_t i = 0; i < head.size(); ++i) {
        if (head[i] < '0' || head[i] > '9') continue;
        r.digits += head[i];
        if (point != std::string::npos && i > point) ++r.decimals;
    }
    return r;
}

bool allZeros(const std::string& digits) {
    return digits.find_first_not_of('0') == std::string::npos;
}

// The digits with the point before the last `decimals` of them.
std::string withPoint(const std::string& digits, int decimals) {
    if (decimals == 0) return digits;
    return digits.substr(0, digits.size() - decimals) + "." +
           digits.substr(digits.size() - decimals);
}

// The display steps on the reading: rounded half up to n decimals, then without
// leading and trailing zeros; "0" for zero.
std::string shown(const Reading& r, int n) {
    std::string digits = r.digits;
    int decimals = r.decimals;
    if (decimals > n) {
        const char first = digits[digits.size() - decimals + n];
        digits.resize(digits.size() - decimals + n);
        decimals = n;
        if (first >= '5') {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[i] == '9') digits[i--] = '0';
            if (i >= 0)
                ++digits[i];
            else
                digits.insert(digits.begin(), '1');
        }
    }
    while (decimals > 0 && digits.back() == '0') {
        digits.pop_back();
        --decimals;
    }
    std::size_t lead = 0;
    while (lead + decimals < digits.size() && digits[lead] == '0') ++lead;
    digits.erase(0, lead);
    if (allZeros(digits)) return "0";
    return (r.negative ? "-" : "") + withPoint(digits, decimals);
}

long long integerPart(const Reading& r) {
    long long v = 0;
    for (std::size_t i = 0; i + r.decimals < r.digits.size(); ++i) {
        v = v * 10 + (r.digits[i] - '0');
        if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
    }
    v = r.negative ? -v : v;
    if (v > INT_MAX) return INT_MAX;
    return v < INT_MIN ? INT_MIN : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const int n = data[0] % 52;  // decimals of the display steps
    std::string text;
    for (std::size_t i = 1; i < size; ++i)
        if (data[i] != 0) text += static_cast<char>(data[i]);

    const DecimalNumber v = DecimalNumber::fromText(text.c_str());
    const Reading r = readText(text);
    const char* t = text.c_str();

    FUZZ_CHECK(v.sign == (r.negative ? '-' : '+'), "sign of \"%s\"", t);
    FUZZ_CHECK(v.digitCount == static_cast<int>(r.digits.size()), "digitCount %d of \"%s\"",
               v.digitCount, t);
    FUZZ_CHECK(v.decimals == r.decimals, "decimals %d of \"%s\"", v.decimals, t);
    for (int i = 0; i < CellCount; ++i) {
        const int k = i - (CellCount - v.digitCount);  // index among the digits read
        const int expected = k >= 0 ? r.digits[k] - '0' : 0;
        FUZZ_CHECK(v.digits[i] == expected, "cell %d of \"%s\"", i, t);
    }

    char out[TextCapacity];
    v.toText(out, GroupNone);
    const std::string plain =
        allZeros(r.digits) ? "0" : (r.negative ? "-" : "") + withPoint(r.digits, r.decimals);
    FUZZ_CHECK(plain == out, "text \"%s\" of \"%s\"", out, t);
    for (GroupingMode g : {GroupCommas, GroupFive, 2, 3, 7, -5}) {
        v.toText(out, g);
        const std::string grouped = groupedText(plain, g < -1 ? GroupNone : g);
        FUZZ_CHECK(grouped == out, "text \"%s\" in grouping %d of \"%s\"", out, g, t);
    }

    const DecimalNumber rounded = v.roundToDecimals(n).trimTrailingZeros(n);
    rounded.toText(out, GroupNone);
    FUZZ_CHECK(shown(r, n) == out, "shown \"%s\" at %d decimals of \"%s\"", out, n, t);

    FUZZ_CHECK(v.toInt() == integerPart(r), "toInt %d of \"%s\"", v.toInt(), t);

    if (!v.isZero() && plain.size() <= static_cast<std::size_t>(CellCount)) {
        const DecimalNumber back = DecimalNumber::fromText(plain.c_str());
        FUZZ_CHECK(back == v, "\"%s\" does not read back", plain.c_str());
    }
    return 0;
}
