// WorkingNumber over the literal arithmetic: every value stays on the cells
// and every operation is the cell one, so that the functions built again on
// the literal arithmetic run their series on the cells alone.
#include "working_number.h"

namespace quillet {

WorkingNumber::WorkingNumber(const DecimalNumber& n) : onCells_(true), cells_(n) {}

WorkingNumber WorkingNumber::fromInt(int v) {
    return WorkingNumber(DecimalNumber::fromInt(v));
}

DecimalNumber WorkingNumber::toDecimal() const {
    return cells_;
}

WorkingNumber& WorkingNumber::negate() {
    cells_.negate();
    return *this;
}

WorkingNumber WorkingNumber::abs() const {
    return WorkingNumber(cells_.abs());
}

WorkingNumber operator+(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.cells_ + b.cells_);
}

WorkingNumber operator-(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.cells_ - b.cells_);
}

WorkingNumber operator*(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.cells_ * b.cells_);
}

WorkingNumber operator/(const WorkingNumber& a, const WorkingNumber& b) {
    return WorkingNumber(a.cells_ / b.cells_);
}

bool operator==(const WorkingNumber& a, const WorkingNumber& b) {
    return a.cells_ == b.cells_;
}

}  // namespace quillet
