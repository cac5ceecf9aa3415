// The exponential, the logarithms and the general power. exp and ln raise the
// precision for the length of a computation; ln writes a trace of its series.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "cell_helpers.h"
#include "decimal_number.h"
#include "exp_log_series.h"
#include "functions.h"
#include "ln_reduction.h"
#include "log_trace.h"
#include "settings.h"
#include "working_number.h"

namespace quillet {

namespace {

constexpr int TraceCapacity = 16384;
constexpr int LineCapacity = 70;

// The logarithm's trace, built while the series runs and handed to the sink
// in one piece. Text beyond the buffer is dropped. When no trace would be
// written nothing is built.
class LogTrace {
  public:
    LogTrace() { text_[0] = '\0'; }
    void append(const char* text) {
        if (!sink_) return;
        const int n = static_cast<int>(std::strlen(text));
        const int room = TraceCapacity - 1 - length_;
        const int take = n < room ? n : room;
        std::memcpy(text_ + length_, text, static_cast<std::size_t>(take));
        length_ += take;
        text_[length_] = '\0';
    }
    void appendValue(const DecimalNumber& v) {
        if (!sink_) return;
        char value[TextCapacity];
        v.toText(value, GroupNone);
        append(value);
    }
    void appendValue(const WorkingNumber& v) {
        if (sink_) appendValue(v.toDecimal());
    }
    void appendLine(const char* format, int value) {
        if (!sink_) return;
        char line[LineCapacity];
        std::snprintf(line, sizeof line, format, value);
        append(line);
    }
    void finish() {
        if (sink_) sink_(text_, length_);
    }
    bool active() const { return sink_ != nullptr; }

  private:
    LogTraceSink sink_ = logTraceBuiltNow() ? logTraceSink() : nullptr;
    char text_[TraceCapacity];
    int length_ = 0;
};

// The last few values a function gave, by argument (cell for cell) and the
// settings in force: a calculation that meets the same function of the same
// value again (a window of repeated texts, the logarithm of a power's base)
// takes the kept value, the one the function worked out then. A kept value
// carries a flag for what else the call did (the logarithm: whether its
// series ran). A new value takes the place of the one used longest ago: a
// power raises its logarithm's decimals with its exponent's size, so the
// base's logarithm at the common sizes stays while rarer ones come and go.
class RecentValues {
  public:
    bool find(const DecimalNumber& x, DecimalNumber& value, bool& flag) {
        const std::uint64_t tail = lastCells(x);
        for (Slot& slot : slots_)
            if (slot.tail == tail && slot.decimals == settings.displayDecimals &&
                slot.accuracy == settings.accuracy && slot.argument == x) {
                value = slot.value;
                flag = slot.flag;
                slot.used = ++clock_;
                return true;
            }
        return false;
    }
    void keep(const DecimalNumber& x, const DecimalNumber& value, bool flag) {
        Slot* oldest = &slots_[0];
        for (Slot& slot : slots_)
            if (slot.used < oldest->used) oldest = &slot;
        Slot& slot = *oldest;
        slot.decimals = settings.displayDecimals;
        slot.accuracy = settings.accuracy;
        slot.argument = x;
        slot.tail = lastCells(x);
        slot.value = value;
        slot.flag = flag;
        slot.used = ++clock_;
    }

  private:
    // The last eight cells as one word: most arguments that differ differ
    // there, so a slot is passed over without the whole comparison.
    static std::uint64_t lastCells(const DecimalNumber& x) {
        std::uint64_t w;
        std::memcpy(&w, x.digits + CellCount - 8, sizeof w);
        return w;
    }
    static constexpr int Slots = 16;
    struct Slot {
        int decimals = -1, accuracy = -1;
        std::uint64_t tail = 0;
        DecimalNumber argument, value;
        bool flag = false;
        unsigned long long used = 0;
    };
    Slot slots_[Slots];
    unsigned long long clock_ = 0;
};

constexpr int ExpAccuracy = 50;
// The decimals the exponent of a power keeps at most: the logarithm works
// with 4 more.
constexpr int MaxPowerDecimals = 60;
// The cells hold e^X for X <= 1 with 63 decimals.
constexpr int MaxExpDecimals = 63;

// e^X for X >= 0 at the decimals in force: halving to X <= 1, the Taylor
// series, squaring back.
DecimalNumber expSeries(const DecimalNumber& x) {
    const DecimalNumber one = DecimalNumber::fromInt(1);
    const DecimalNumber two = DecimalNumber::fromInt(2);
    DecimalNumber X = x;
    int k = 0;
    while (X > one) {
        X = X / two;
        ++k;
    }
    // Taylor series of e^X for 0 <= X <= 1: `accuracy` + 3 terms (53 at the
    // fixed accuracy 50), the last below 1/53!, past the decimals kept; a
    // term cut to zero ends it, as every later one is zero too.
    DecimalNumber series;
    if (!taylorOnFixedDecimals(X, settings.accuracy + 4, series))
        series = taylorOnWorkingNumbers(X, settings.accuracy + 4);
    WorkingNumber s(series);
    // Undo the halvings; a square too large for the cells is OVERFLOW and
    // stays so.
    for (int i = 0; i < k && !s.isFailure(); ++i) s = s * s;
    return s.toDecimal();
}

// The decimals e^a is worked out with to be right to `digits` significant
// digits: each of the k squarings doubles the relative error of the
// series, so k halvings cost 0.3 k digits more.
int expDecimals(const DecimalNumber& a, int digits) {
    int halvings = 0;
    for (int whole = a.toInt(); whole > 0; whole /= 2) ++halvings;
    const int decimals = digits + (halvings * 3 + 9) / 10 + 1;
    return decimals < MaxExpDecimals ? decimals : MaxExpDecimals;
}

DecimalNumber expAt(const DecimalNumber& x, int decimals) {
    PrecisionScope raised(decimals, ExpAccuracy);
    return expSeries(x);
}

// The ratios (i - 1) / i of the logarithm's series at the decimals in force,
// each the quotient the series would work out: kept for the last few
// settings of the decimals, since every logarithm at them needs the same.
const WorkingNumber& mercatorRatio(int i) {
    constexpr int Slots = 4;
    constexpr int Ratios = 72;
    struct Slot {
        int decimals = -1;
        int filled = 2;  // ratios 2 .. filled - 1 are known
        WorkingNumber ratio[Ratios];
    };
    static Slot slots[Slots];
    static int next = 0;
    static WorkingNumber beyond;
    const int decimals = settings.displayDecimals;
    if (i >= Ratios) {
        beyond = WorkingNumber::fromInt(i - 1) / WorkingNumber::fromInt(i);
        return beyond;
    }
    Slot* slot = nullptr;
    for (Slot& candidate : slots)
        if (candidate.decimals == decimals) slot = &candidate;
    if (!slot) {
        slot = &slots[next];
        next = (next + 1) % Slots;
        slot->decimals = decimals;
        slot->filled = 2;
    }
    for (; slot->filled <= i; ++slot->filled)
        slot->ratio[slot->filled] =
            WorkingNumber::fromInt(slot->filled - 1) / WorkingNumber::fromInt(slot->filled);
    return slot->ratio[i];
}

DecimalNumber lnOfReduced(const DecimalNumber& x);

// ln of a value of 0.001 or more, as the reduction and series are laid out.
// `ranSeries` tells whether the series ran (the reduction may end on 1).
DecimalNumber reducedLn(const DecimalNumber& x, bool& ranSeries) {
    const int callerDecimals = settings.displayDecimals;
    PrecisionScope raised(settings.displayDecimals + 4);
    const DecimalNumber one = DecimalNumber::fromInt(1);
    const DecimalNumber fifth = DecimalNumber::fromText(".2");
    // e and e^0.2 are constants: computed once, with all the decimals the
    // cells hold, whatever the settings.
    static const DecimalNumber e1 = expAt(one, MaxExpDecimals);
    static const DecimalNumber e02 = expAt(fifth, MaxExpDecimals);
    // Into [0.9, 1.1] by whole powers of e and then of e^0.2, on limbs.
    const LnReduction reduction = reduceForLn(x, e1, e02);
    const int N = reduction.N, n = reduction.n;
    const DecimalNumber& L = reduction.reduced;
    ranSeries = L != one;
    if (!ranSeries) return DecimalNumber::fromInt(N) + DecimalNumber::fromInt(n) * fifth;

    // A calculation whose trace is written runs its last series again to
    // build the trace.
    noteLogSeriesRun(lnOfReduced, x, callerDecimals, settings.accuracy);
    LogTrace trace;
    trace.appendLine("Accuracy=%d\n", settings.accuracy);
    trace.appendLine("N=%d\n", N);
    trace.appendLine("n=%d\n", n);
    trace.append("\nx=");
    trace.appendValue(L);
    trace.append("\n\n");

    // Mercator's series of ln(1 + y) with |y| <= 0.1: `accuracy` terms after
    // the first, each about a tenth of the one before, at the raised decimals.
    const DecimalNumber yCells = L - one;
    DecimalNumber fixedSum;
    if (!trace.active() && mercatorOnFixedDecimals(yCells, settings.accuracy + 2, fixedSum)) {
        const DecimalNumber whole = fixedSum + DecimalNumber::fromInt(N);
        return whole + DecimalNumber::fromInt(n) * fifth;
    }
    const WorkingNumber y(yCells);
    WorkingNumber s = y;
    WorkingNumber p = y;
    for (int i = 2; i < settings.accuracy + 2; ++i) {
        trace.appendLine("i=%d\n", i);
        trace.appendValue(s);
        trace.append("\n");
        WorkingNumber t = (p * y) * mercatorRatio(i);
        t.negate();
        s = s + t;
        p = t;
        trace.appendValue(t);
        trace.append("\n\n");
        // A term cut to zero makes every later one zero, and adding a zero to
        // a sum that is not zero gives that sum again, cell for cell: the
        // rest of the series changes nothing (its trace lines still come).
        if (t.isZero() && !s.isZero() && !trace.active()) break;
    }
    const DecimalNumber nFifths = DecimalNumber::fromInt(n) * fifth;
    const DecimalNumber whole = s.toDecimal() + DecimalNumber::fromInt(N);
    const DecimalNumber result = whole + nFifths;
    trace.appendValue(result);
    trace.append("\n");
    trace.finish();
    return result;
}

DecimalNumber lnOfReduced(const DecimalNumber& x) {
    bool ranSeries = false;
    return reducedLn(x, ranSeries);
}

// reducedLn, or the value it gave for the same argument at the same
// settings. A kept value tells the round of its series run as the series
// itself would; while a trace is built the series runs.
DecimalNumber keptOrReducedLn(const DecimalNumber& x) {
    static RecentValues recent;
    DecimalNumber value;
    bool ranSeries = false;
    if (!logTraceBuiltNow() && recent.find(x, value, ranSeries)) {
        if (ranSeries)
            noteLogSeriesRun(lnOfReduced, x, settings.displayDecimals, settings.accuracy);
        return value;
    }
    value = reducedLn(x, ranSeries);
    recent.keep(x, value, ranSeries);
    return value;
}

// ln 10 at the settings in force, kept for the last few of them. While a
// trace would be written it is worked out each time, so that its trace is
// written as before.
DecimalNumber lnOfTen() {
    const DecimalNumber ten = DecimalNumber::fromInt(10);
    if (logTraceWanted()) return ln(ten);
    constexpr int Slots = 4;
    struct Slot {
        int decimals = -1, accuracy = -1;
        DecimalNumber value;
    };
    static Slot slots[Slots];
    static int next = 0;
    for (const Slot& slot : slots)
        if (slot.decimals == settings.displayDecimals && slot.accuracy == settings.accuracy)
            return slot.value;
    Slot& slot = slots[next];
    next = (next + 1) % Slots;
    slot.value = ln(ten);
    slot.decimals = settings.displayDecimals;
    slot.accuracy = settings.accuracy;
    return slot.value;
}

// e^x at the settings in force.
DecimalNumber expAtSettings(const DecimalNumber& x) {
    const int shown = settings.displayDecimals;
    const DecimalNumber a = x.abs();
    // Integer digits of e^|x|: at most (|x| + 1) * log10(e) + 1.
    const int whole = a > DecimalNumber::fromInt(100000) ? 100000 : a.toInt();
    const int digits = (whole + 1) * 4343 / 10000 + 1;
    if (x.isNegative()) {
        // 1 / e^|x| lies below 1: e^|x| needs the shown decimals plus its
        // own integer digits, as significant digits.
        const int decimals = expDecimals(a, shown + 1 + digits);
        PrecisionScope raised(decimals, ExpAccuracy);
        const DecimalNumber e = expSeries(a);
        if (e.isOverflow()) return DecimalNumber::fromInt(0);  // below 10^-65
        return DecimalNumber::fromInt(1) / e;
    }
    const int fit = CellCount - digits;
    const int decimals = expDecimals(a, digits + (shown < fit ? shown : fit));
    PrecisionScope raised(decimals, ExpAccuracy);
    return expSeries(a);
}

}  // namespace

DecimalNumber exp(DecimalNumber x) {
    if (x.isFailure()) return x;
    static RecentValues recent;
    DecimalNumber value;
    bool unused = false;
    if (recent.find(x, value, unused)) return value;
    value = expAtSettings(x);
    recent.keep(x, value, false);
    return value;
}

DecimalNumber ln(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero() || x.isNegative()) return x.makeError(Logarithm);
    // Below 0.001 the reduction's products by e would be cut to the raised
    // decimals and lose the argument's digits: use the reciprocal instead.
    const DecimalNumber smallBound = DecimalNumber::fromText(".001");
    if (x < smallBound) {
        DecimalNumber r = ln(DecimalNumber::fromInt(1) / x);
        return r.negate();
    }
    return keptOrReducedLn(x);
}

DecimalNumber log(DecimalNumber x) {
    if (x.isFailure()) return x;
    if (x.isZero() || x.isNegative()) return x.makeError(Logarithm);
    const DecimalNumber upper = DecimalNumber::fromText("1.82");
    const DecimalNumber lower = DecimalNumber::fromText(".18");
    DecimalNumber X = x;
    int d = 0;
    while (X > upper) {
        X = X.shiftPointLeft(1);
        ++d;
    }
    while (X < lower) {
        X = X.shiftPointRight(1);
        --d;
    }
    // The leading zero cells the point moves leave would cost the
    // reduction's quotients and products their digits.
    X = withoutLeadingZeros(X);
    const DecimalNumber ln10 = lnOfTen();
    const DecimalNumber lnX = ln(X);
    return DecimalNumber::fromInt(d) + lnX / ln10;
}

DecimalNumber power(DecimalNumber x, DecimalNumber y) {
    if (y.decimals == 0) return intPower(x, y);
    if (x.isFailure() || y.isFailure()) return x.isFailure() ? x : y;
    if (x.isZero()) return y.isNegative() ? x.makeError(DivideByZero) : DecimalNumber::fromInt(0);
    if (x.isNegative()) return x.makeError(Logarithm);
    const int shown = settings.displayDecimals;
    // x^y = e^z with z = y ln x. An error d in z is the relative error d of
    // the power, so z needs as many decimals as the power has significant
    // digits; a power below 1 needs only the shown decimals. With
    // 10^e <= x < 10^(e+1), the power lies below 10^((e+1)|y|) and above
    // 10^(e|y|); |y| < w.
    const int e = leadingExponent(x);
    const DecimalNumber ay = y.abs();
    const int w = ay > DecimalNumber::fromInt(1000000) ? 1000000 : ay.toInt() + 1;
    const bool large = y.isNegative() ? e < 0 : e >= 0;
    int decimals = shown + 1;
    if (large) {
        const long long bound = static_cast<long long>(y.isNegative() ? -e : e + 1) * w + 1;
        const int digits = bound > CellCount ? CellCount : static_cast<int>(bound);
        const int fit = CellCount - digits;
        decimals = digits + (shown < fit ? shown : fit);
    }
    // ln x is multiplied by y: its error grows by the digits of y.
    for (int v = w; v >= 10; v /= 10) ++decimals;
    if (decimals > MaxPowerDecimals) decimals = MaxPowerDecimals;
    // The logarithm's series adds a digit a term.
    const int terms = decimals + 2 > settings.accuracy ? decimals + 2 : settings.accuracy;
    PrecisionScope raised(decimals, terms);
    const DecimalNumber one = DecimalNumber::fromInt(1);
    const DecimalNumber offset = x - one;  // exact
    DecimalNumber z;
    if (offset.abs() < DecimalNumber::fromText(".3")) {
        // Near 1, ln x is small and its last cell, times a large y, would
        // reach the power's digits: with x = 1 + u, z = (y u) (1 - u/2 +
        // u^2/3 - ...), the series of ln(1 + u) / u, whose terms keep their
        // own digits. It is multiplied by y u, up to 150: 3 decimals more,
        // as the logarithm's 4 more. With |u| < 0.3 a term gains half a
        // digit, so 3 terms a decimal end it.
        const int seriesDecimals = decimals + 3 < MaxExpDecimals ? decimals + 3 : MaxExpDecimals;
        settings.displayDecimals = seriesDecimals;
        const WorkingNumber u(offset);
        WorkingNumber series(one);
        WorkingNumber p = series;
        for (int i = 2; i < 3 * seriesDecimals; ++i) {
            p = p * u;
            p.negate();
            const WorkingNumber t = p / WorkingNumber::fromInt(i);
            if (t.isZero()) break;
            series = series + t;
        }
        settings.displayDecimals = decimals;
        z = (y * offset) * series.toDecimal();
    } else {
        z = y * ln(x);
    }
    settings.displayDecimals = shown;
    return exp(z);
}

}  // namespace quillet
