// WorkingNumber over the literal arithmetic: every value stays on the cells
// and every operation is the cell one, so that the functions built again on
// the literal arithmetic run their series on the cells alone.
#include "working_number.h"

namespace quillet {

WorkingNumber::WorkingNumber(const DecimalNumber& n) : onCells_(true), cells_(n) {}

WorkingNumber WorkingNumber::fromInt(int v) {
    return WorkingNumber(DecimalNumber::fromInt(v));
}

// Only a default-made zero is not on the cells.
DecimalNumber WorkingNumber::toDecimal() const {
    return onCells_ ? cells_ : detail::toCells(value_);
}

WorkingNumber& WorkingNumber::negate() {
    *this = WorkingNumber(toDecimal().negate());
    return *this;
}

WorkingNumber WorkingNumber::abs() const {
    return WorkingNumber(toDecimal().abs());
}

WorkingNumber operator+(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.toDecimal() + b.toDecimal());
}

WorkingNumber operator-(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.toDecimal() - b.toDecimal());
}

WorkingNumber operator*(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.toDecimal() * b.toDecimal());
}

WorkingNumber operator/(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.toDecimal() / b.toDecimal());
}

bool operator==(const WorkingNumber& a, const WorkingNumber& b) {
    return a.toDecimal() == b.toDecimal();
}

}  // namespace quillet
