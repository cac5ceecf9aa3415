/* The cases of bench/compare-peers.sh on MPFR at 167 bits (50 decimal digits
 * and a little more), rounding to nearest: each case called N times in this
 * one process on arguments made beforehand. Angles are in degrees as on the
 * calculator, so the trigonometric cases include the conversion by pi/180
 * (pi is cached by MPFR after the first call, as its constants are). The
 * typed lines are read from text and written back as text, 52 digits.
 *   peer_mpfr [CALLS]
 * Prints one line a case: its name, microseconds per call, and its result. */
#include <mpfr.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

enum { Bits = 167, OutputDigits = 52 };

static const char* const LeftOperand =
    "1234567890.12345678901234567890123456789012345678901234567890";
static const char* const RightOperand =
    "9876.54321098765432109876543210987654321098765432109876543210";

static mpfr_t r, t, two, one, half, onePointFive;

static void toRadians(mpfr_t out, const mpfr_t degrees) {
    mpfr_const_pi(t, MPFR_RNDN);
    mpfr_mul(out, degrees, t, MPFR_RNDN);
    mpfr_div_ui(out, out, 180, MPFR_RNDN);
}

static void toDegrees(mpfr_t value) {
    mpfr_const_pi(t, MPFR_RNDN);
    mpfr_mul_ui(value, value, 180, MPFR_RNDN);
    mpfr_div(value, value, t, MPFR_RNDN);
}

static void caseSqrt(void) {
    mpfr_sqrt(r, two, MPFR_RNDN);
}
static void caseExp(void) {
    mpfr_exp(r, one, MPFR_RNDN);
}
static void caseLn(void) {
    mpfr_log(r, two, MPFR_RNDN);
}
static void caseLog10(void) {
    mpfr_log10(r, two, MPFR_RNDN);
}
static void caseSin(void) {
    toRadians(r, one);
    mpfr_sin(r, r, MPFR_RNDN);
}
static void caseTan(void) {
    toRadians(r, one);
    mpfr_tan(r, r, MPFR_RNDN);
}
static void caseAtan(void) {
    mpfr_atan(r, half, MPFR_RNDN);
    toDegrees(r);
}
static void caseAsin(void) {
    mpfr_asin(r, half, MPFR_RNDN);
    toDegrees(r);
}
static void casePower(void) {
    mpfr_pow(r, two, onePointFive, MPFR_RNDN);
}
static void caseFactorial(void) {
    mpfr_fac_ui(r, 40, MPFR_RNDN);
}

static char lineText[128];
static void typedLine(int (*operation)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)) {
    mpfr_exp_t exponent;
    mpfr_set_str(r, LeftOperand, 10, MPFR_RNDN);
    mpfr_set_str(t, RightOperand, 10, MPFR_RNDN);
    operation(r, r, t, MPFR_RNDN);
    mpfr_get_str(lineText, &exponent, 10, OutputDigits, r, MPFR_RNDN);
}
static void caseProduct(void) {
    typedLine(mpfr_mul);
}
static void caseQuotient(void) {
    typedLine(mpfr_div);
}

struct Case {
    const char* name;
    void (*run)(void);
};

static const struct Case cases[] = {
    {"sqrt2", caseSqrt},     {"exp1", caseExp},          {"ln2", caseLn},
    {"log10(2)", caseLog10}, {"sin1deg", caseSin},       {"tan1deg", caseTan},
    {"atan.5", caseAtan},    {"asin.5", caseAsin},       {"2^1.5", casePower},
    {"40!", caseFactorial},  {"product60", caseProduct}, {"quotient60", caseQuotient},
};

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

int main(int argc, char** argv) {
    const int calls = argc > 1 ? atoi(argv[1]) : 10000;
    if (calls < 1) {
        fprintf(stderr, "usage: peer_mpfr [CALLS]\n");
        return 2;
    }
    mpfr_inits2(Bits, r, t, two, one, half, onePointFive, (mpfr_ptr)0);
    mpfr_set_ui(two, 2, MPFR_RNDN);
    mpfr_set_ui(one, 1, MPFR_RNDN);
    mpfr_set_str(half, ".5", 10, MPFR_RNDN);
    mpfr_set_str(onePointFive, "1.5", 10, MPFR_RNDN);
    /* One untimed pass of every case first: it fills MPFR's caches and
       brings the processor to its working clock before anything is timed. */
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        for (int k = 0; k < calls; ++k) cases[i].run();
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        const double start = now();
        for (int k = 0; k < calls; ++k) cases[i].run();
        const double perCall = (now() - start) / calls;
        mpfr_printf("%s\t%.3f\t%.*Rg\n", cases[i].name, perCall, OutputDigits, r);
    }
    mpfr_clears(r, t, two, one, half, onePointFive, (mpfr_ptr)0);
    mpfr_free_cache();
    return 0;
}
