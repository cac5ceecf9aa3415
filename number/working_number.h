// WorkingNumber: a DecimalNumber held on base 10^9 limbs through a run of
// arithmetic, such as a series, so that the cells are read and written once
// at each end instead of at every operation. Every operation gives exactly
// the value (and form) the same operation on DecimalNumber gives: product
// and quotient share their code with it, and a sum that the cells would cut
// or carry out of runs on the cells. Plain fixed-size value, no heap.
#pragma once

#include <new>

#include "decimal_number.h"
#include "limbs.h"

namespace quillet {

class WorkingNumber {
  public:
    // Zero, as DecimalNumber() is.
    WorkingNumber() {
        new (&value_) detail::LimbValue;
        value_.digitCount = 1;
    }
    explicit WorkingNumber(const DecimalNumber& n);
    // The same as WorkingNumber(DecimalNumber::fromInt(v)) for |v| < 10^9.
    static WorkingNumber fromInt(int v);

    DecimalNumber toDecimal() const;

    bool isZero() const { return onCells_ ? cells_.isZero() : value_.mag.isZero(); }
    bool isNegative() const { return onCells_ ? cells_.isNegative() : value_.sign == '-'; }
    bool isFailure() const { return onCells_ && cells_.isFailure(); }
    WorkingNumber& negate();
    WorkingNumber abs() const;

    friend WorkingNumber operator+(const WorkingNumber& a, const WorkingNumber& b);
    friend WorkingNumber operator-(const WorkingNumber& a, const WorkingNumber& b);
    friend WorkingNumber operator*(const WorkingNumber& a, const WorkingNumber& b);
    friend WorkingNumber operator/(const WorkingNumber& a, const WorkingNumber& b);
    // Representation equality, as for DecimalNumber.
    friend bool operator==(const WorkingNumber& a, const WorkingNumber& b);

  private:
    // Error and overflow states stay on the cells: they only pass through.
    // (The literal arithmetic of the tests keeps every value there.)
    bool onCells_ = false;
    union {
        detail::LimbValue value_;
        DecimalNumber cells_;
    };
};

}  // namespace quillet
