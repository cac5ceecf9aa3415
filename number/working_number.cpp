// The operations of WorkingNumber. The sum and the difference follow the
// cells' rules: the operands aligned to the larger count of decimals, the
// units cell and every decimal cell in use, and a sum that the cells would
// cut (operands too long together) or carry out of cell 0 worked out on the
// cells instead.
#include "working_number.h"

#include "failure.h"
#include "settings.h"

namespace quillet {

using detail::LimbBase;
using detail::Limbs;
using detail::LimbValue;

namespace {

int compareMagnitudes(const Limbs& a, const Limbs& b) {
    if (a.size != b.size) return a.size < b.size ? -1 : 1;
    for (int i = a.size - 1; i >= 0; --i)
        if (a.limb[i] != b.limb[i]) return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

// r = a + b.
void addLimbs(const Limbs& a, const Limbs& b, Limbs& r) {
    const Limbs& longer = a.size >= b.size ? a : b;
    const Limbs& shorter = a.size >= b.size ? b : a;
    std::uint32_t carry = 0;
    int i = 0;
    for (; i < shorter.size; ++i) {
        std::uint32_t s = longer.limb[i] + shorter.limb[i] + carry;
        carry = s >= LimbBase;
        r.limb[i] = carry ? s - LimbBase : s;
    }
    for (; i < longer.size; ++i) {
        std::uint32_t s = longer.limb[i] + carry;
        carry = s >= LimbBase;
        r.limb[i] = carry ? s - LimbBase : s;
    }
    r.size = longer.size;
    if (carry) r.limb[r.size++] = 1;
}

// r = a - b for a >= b.
void subtractLimbs(const Limbs& a, const Limbs& b, Limbs& r) {
    std::uint32_t borrow = 0;
    int i = 0;
    for (; i < b.size; ++i) {
        const std::uint32_t take = b.limb[i] + borrow;
        borrow = a.limb[i] < take;
        r.limb[i] = borrow ? a.limb[i] + LimbBase - take : a.limb[i] - take;
    }
    for (; i < a.size; ++i) {
        const std::uint32_t v = a.limb[i];
        if (borrow && v == 0) {
            r.limb[i] = LimbBase - 1;
        } else {
            r.limb[i] = v - borrow;
            borrow = 0;
        }
    }
    r.size = a.size;
    r.trim();
}

// The magnitudes at the larger count of decimals d: x and y point to them,
// the one that had fewer decimals scaled into `scaled`. False when the cells
// would cut an operand to align them.
bool align(const LimbValue& a, const LimbValue& b, const Limbs*& x, const Limbs*& y, Limbs& scaled,
           int& d) {
    int integerCells = a.digitCount - a.decimals;
    if (b.digitCount - b.decimals > integerCells) integerCells = b.digitCount - b.decimals;
    const int limit = integerCells < CellCount ? CellCount - integerCells : 0;
    if (a.decimals > limit || b.decimals > limit) return false;
    x = &a.mag;
    y = &b.mag;
    if (a.decimals > b.decimals) {
        scaled = b.mag;
        scaled.shiftUp(a.decimals - b.decimals);
        y = &scaled;
        d = a.decimals;
    } else if (b.decimals > a.decimals) {
        scaled = a.mag;
        scaled.shiftUp(b.decimals - a.decimals);
        x = &scaled;
        d = b.decimals;
    } else {
        d = a.decimals;
    }
    return true;
}

void setCellsInUse(LimbValue& r, int d) {
    const int digits = r.mag.digitCount();
    r.decimals = d;
    r.digitCount = digits > d + 1 ? digits : d + 1;
}

// |a| + |b| into r, sign left alone; false when the cells are needed.
bool addMagnitudes(const LimbValue& a, const LimbValue& b, LimbValue& r) {
    const Limbs *x, *y;
    Limbs scaled;
    int d;
    if (!align(a, b, x, y, scaled, d)) return false;
    addLimbs(*x, *y, r.mag);
    if (r.mag.digitCount() > CellCount) return false;
    setCellsInUse(r, d);
    return true;
}

// |a| - |b| into r and its sign; false when the cells are needed.
bool subtractMagnitudes(const LimbValue& a, const LimbValue& b, LimbValue& r) {
    const Limbs *x, *y;
    Limbs scaled;
    int d;
    if (!align(a, b, x, y, scaled, d)) return false;
    if (compareMagnitudes(*x, *y) >= 0) {
        subtractLimbs(*x, *y, r.mag);
        r.sign = '+';
    } else {
        subtractLimbs(*y, *x, r.mag);
        r.sign = '-';
    }
    setCellsInUse(r, d);
    return true;
}

}  // namespace

WorkingNumber::WorkingNumber(const DecimalNumber& n) {
    if (n.isFailure()) {
        onCells_ = true;
        new (&cells_) DecimalNumber(n);
    } else {
        new (&value_) LimbValue(detail::toLimbValue(n));
    }
}

WorkingNumber WorkingNumber::fromInt(int v) {
    WorkingNumber n;
    LimbValue& r = n.value_;
    std::uint32_t m = static_cast<std::uint32_t>(v < 0 ? -static_cast<long long>(v) : v);
    r.sign = v < 0 ? '-' : '+';
    r.mag.size = 0;
    if (m) {
        r.mag.limb[0] = m;
        r.mag.size = 1;
    }
    r.decimals = 0;
    r.digitCount = m ? Limbs::digitsOf(m) : 1;
    return n;
}

DecimalNumber WorkingNumber::toDecimal() const {
    return onCells_ ? cells_ : detail::toCells(value_);
}

WorkingNumber& WorkingNumber::negate() {
    if (onCells_)
        cells_.negate();
    else
        value_.sign = value_.sign == '+' ? '-' : '+';
    return *this;
}

WorkingNumber WorkingNumber::abs() const {
    WorkingNumber r = *this;
    if (onCells_)
        r.cells_.sign = '+';
    else
        r.value_.sign = '+';
    return r;
}

WorkingNumber operator+(const WorkingNumber& a, const WorkingNumber& b) {
    if (a.onCells_ || b.onCells_) return WorkingNumber(a.toDecimal() + b.toDecimal());
    const char sa = a.value_.sign, sb = b.value_.sign;
    if (sa == '-' && sb == '+') return b - a.abs();
    if (sa == '+' && sb == '-') return a - b.abs();
    WorkingNumber r;
    if (!addMagnitudes(a.value_, b.value_, r.value_))
        return WorkingNumber(a.toDecimal() + b.toDecimal());
    r.value_.sign = (sa == '-' && sb == '-') ? '-' : '+';
    return r;
}

WorkingNumber operator-(const WorkingNumber& a, const WorkingNumber& b) {
    if (a.onCells_ || b.onCells_) return WorkingNumber(a.toDecimal() - b.toDecimal());
    const char sa = a.value_.sign, sb = b.value_.sign;
    if (sa == '+' && sb == '-') return a + b.abs();
    if (sa == '-' && sb == '+') return (a.abs() + b).negate();
    WorkingNumber r;
    if (!subtractMagnitudes(a.value_, b.value_, r.value_))
        return WorkingNumber(a.toDecimal() - b.toDecimal());
    if (sa == '-' && sb == '-') r.negate();
    return r;
}

WorkingNumber operator*(const WorkingNumber& a, const WorkingNumber& b) {
    if (a.onCells_ || b.onCells_) return WorkingNumber(a.toDecimal() * b.toDecimal());
    WorkingNumber r;
    if (!detail::productValue(a.value_, b.value_, r.value_))
        return WorkingNumber(DecimalNumber::overflow(r.value_.sign));
    return r;
}

WorkingNumber operator/(const WorkingNumber& a, const WorkingNumber& b) {
    if (a.onCells_ || b.onCells_) return WorkingNumber(a.toDecimal() / b.toDecimal());
    WorkingNumber r;
    if (!detail::quotientValue(a.value_, b.value_, r.value_))
        return WorkingNumber(DecimalNumber::overflow(r.value_.sign));
    return r;
}

bool operator==(const WorkingNumber& a, const WorkingNumber& b) {
    if (a.onCells_ || b.onCells_) return a.toDecimal() == b.toDecimal();
    const LimbValue &x = a.value_, &y = b.value_;
    return x.sign == y.sign && x.decimals == y.decimals && x.digitCount == y.digitCount &&
           compareMagnitudes(x.mag, y.mag) == 0;
}

}  // namespace quillet
