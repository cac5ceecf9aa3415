/* The rows of bench/compare-peers.sh on MPFR, rounding to nearest: every
 * function on the arguments of the file peer_arguments.py writes, each row
 * timed over its arguments (PASSES times) in this one process on values
 * read beforehand. DECIMALS is the calculator's setting the run stands
 * beside: 50 (All Decimals) gives 167 bits, 20 gives 70 bits (the shown
 * decimals and one more). Angles are in degrees as on the calculator, so
 * the trigonometric rows include the conversion by pi/180 (pi is cached by
 * MPFR after the first call, as its constants are). The typed lines are
 * read from text and written back as text; the remainder's operands are
 * read at 167 bits at both settings, as typed.
 *   peer_mpfr ARGUMENTS DECIMALS [PASSES]
 * Prints one line a row: function, kind, microseconds per call, then the
 * results of every tenth argument. */
#include <mpfr.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

enum { MaxRows = 64, MaxArguments = 4096, SampleEvery = 10, TextSize = 128 };

static mpfr_t r, t;
static int outputDigits;
static char lineText[TextSize];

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

/* One argument pair: the values, and the texts for the typed lines. */
struct Argument {
    mpfr_t x, y;
    long n; /* y as a whole number, for the whole powers and the factorial */
    char* xText;
    char* yText;
};

typedef void (*Function)(const struct Argument*);

static void doSqrt(const struct Argument* a) {
    mpfr_sqrt(r, a->x, MPFR_RNDN);
}
static void doExp(const struct Argument* a) {
    mpfr_exp(r, a->x, MPFR_RNDN);
}
static void doLn(const struct Argument* a) {
    mpfr_log(r, a->x, MPFR_RNDN);
}
static void doLog10(const struct Argument* a) {
    mpfr_log10(r, a->x, MPFR_RNDN);
}
static void doSin(const struct Argument* a) {
    toRadians(r, a->x);
    mpfr_sin(r, r, MPFR_RNDN);
}
static void doCos(const struct Argument* a) {
    toRadians(r, a->x);
    mpfr_cos(r, r, MPFR_RNDN);
}
static void doTan(const struct Argument* a) {
    toRadians(r, a->x);
    mpfr_tan(r, r, MPFR_RNDN);
}
static void doAsin(const struct Argument* a) {
    mpfr_asin(r, a->x, MPFR_RNDN);
    toDegrees(r);
}
static void doAcos(const struct Argument* a) {
    mpfr_acos(r, a->x, MPFR_RNDN);
    toDegrees(r);
}
static void doAtan(const struct Argument* a) {
    mpfr_atan(r, a->x, MPFR_RNDN);
    toDegrees(r);
}
/* atwo(y, x): the file's x is the calculator's first argument, the y. */
static void doAtwo(const struct Argument* a) {
    mpfr_atan2(r, a->x, a->y, MPFR_RNDN);
    toDegrees(r);
}
static void doHyp(const struct Argument* a) {
    mpfr_hypot(r, a->x, a->y, MPFR_RNDN);
}
static void doIntPower(const struct Argument* a) {
    mpfr_pow_si(r, a->x, a->n, MPFR_RNDN);
}
static void doPower(const struct Argument* a) {
    mpfr_pow(r, a->x, a->y, MPFR_RNDN);
}
static void doFactorial(const struct Argument* a) {
    mpfr_fac_ui(r, (unsigned long)mpfr_get_ui(a->x, MPFR_RNDN), MPFR_RNDN);
}
static void doRemainder(const struct Argument* a) {
    mpfr_fmod(r, a->x, a->y, MPFR_RNDN);
}

static void typedLine(const struct Argument* a,
                      int (*operation)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t)) {
    mpfr_exp_t exponent;
    mpfr_set_str(r, a->xText, 10, MPFR_RNDN);
    mpfr_set_str(t, a->yText, 10, MPFR_RNDN);
    operation(r, r, t, MPFR_RNDN);
    mpfr_get_str(lineText, &exponent, 10, (size_t)outputDigits, r, MPFR_RNDN);
}
static void doProduct(const struct Argument* a) {
    typedLine(a, mpfr_mul);
}
static void doQuotient(const struct Argument* a) {
    typedLine(a, mpfr_div);
}
static void doSum(const struct Argument* a) {
    typedLine(a, mpfr_add);
}

static const struct {
    const char* name;
    Function run;
} functions[] = {
    {"sqrt", doSqrt},
    {"exp", doExp},
    {"ln", doLn},
    {"log10", doLog10},
    {"sin", doSin},
    {"cos", doCos},
    {"tan", doTan},
    {"asin", doAsin},
    {"acos", doAcos},
    {"atan", doAtan},
    {"atwo", doAtwo},
    {"hyp", doHyp},
    {"intpower", doIntPower},
    {"power", doPower},
    {"power2", doPower},
    {"factorial", doFactorial},
    {"remainder", doRemainder},
    {"product", doProduct},
    {"quotient", doQuotient},
    {"sum", doSum},
};

struct Row {
    char function[32];
    char kind[16];
    Function run;
    struct Argument* arguments;
    int count;
};

static struct Row rows[MaxRows];
static int rowCount;

static Function functionNamed(const char* name) {
    for (size_t i = 0; i < sizeof functions / sizeof functions[0]; ++i)
        if (strcmp(functions[i].name, name) == 0) return functions[i].run;
    return NULL;
}

/* Reads the arguments file into rows, in the order of the file. */
static int readArguments(const char* path, mpfr_prec_t bits) {
    FILE* file = fopen(path, "r");
    if (!file) {
        perror(path);
        return 0;
    }
    static char line[512];
    while (fgets(line, sizeof line, file)) {
        if (line[0] == '#' || line[0] == '\n') continue;
        char* function = strtok(line, "\t\n");
        char* kind = strtok(NULL, "\t\n");
        char* x = strtok(NULL, "\t\n");
        char* y = strtok(NULL, "\t\n");
        if (!function || !kind || !x || !y) {
            fprintf(stderr, "peer_mpfr: a line of %s without four fields\n", path);
            return 0;
        }
        struct Row* row = rowCount ? &rows[rowCount - 1] : NULL;
        if (!row || strcmp(row->function, function) != 0 || strcmp(row->kind, kind) != 0) {
            if (rowCount == MaxRows) return 0;
            row = &rows[rowCount++];
            snprintf(row->function, sizeof row->function, "%s", function);
            snprintf(row->kind, sizeof row->kind, "%s", kind);
            row->run = functionNamed(function);
            if (!row->run) {
                fprintf(stderr, "peer_mpfr: no function %s\n", function);
                return 0;
            }
            row->arguments = calloc(MaxArguments, sizeof(struct Argument));
            row->count = 0;
        }
        if (row->count == MaxArguments) return 0;
        struct Argument* a = &row->arguments[row->count++];
        /* The remainder's operands as typed (the calculator keeps every
           digit at every setting, and the remainder depends on all of
           them): at 167 bits beside 20 decimals too. */
        const mpfr_prec_t argumentBits =
            strcmp(function, "remainder") == 0 && bits < 167 ? 167 : bits;
        mpfr_inits2(argumentBits, a->x, a->y, (mpfr_ptr)0);
        mpfr_set_str(a->x, x, 10, MPFR_RNDN);
        mpfr_set_str(a->y, y, 10, MPFR_RNDN);
        a->n = strtol(y, NULL, 10);
        a->xText = strdup(x);
        a->yText = strdup(y);
    }
    fclose(file);
    return rowCount > 0;
}

static double now(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

static void printResult(const struct Row* row) {
    if (row->run == doProduct || row->run == doQuotient || row->run == doSum) {
        /* The digits of the typed line's text, with the point put back. */
        mpfr_exp_t exponent;
        mpfr_get_str(lineText, &exponent, 10, (size_t)outputDigits, r, MPFR_RNDN);
        const int negative = lineText[0] == '-';
        printf("\t%s0.%se%ld", negative ? "-" : "", lineText + negative, (long)exponent);
    } else {
        mpfr_printf("\t%.*Rg", outputDigits, r);
    }
}

int main(int argc, char** argv) {
    const int decimals = argc > 2 ? atoi(argv[2]) : 0;
    const int passes = argc > 3 ? atoi(argv[3]) : 10;
    if (argc < 3 || decimals < 1 || passes < 1) {
        fprintf(stderr, "usage: peer_mpfr ARGUMENTS DECIMALS [PASSES]\n");
        return 2;
    }
    /* The decimals and one more (50 decimals: 167 bits, as before). */
    const mpfr_prec_t bits = decimals == 50 ? 167 : (mpfr_prec_t)((decimals + 1) * 3.3219 + 1);
    outputDigits = decimals + 2;
    mpfr_inits2(bits, r, t, (mpfr_ptr)0);
    if (!readArguments(argv[1], bits)) return 1;
    /* One untimed pass of every row first: it fills MPFR's caches and
       brings the processor to its working clock before anything is timed. */
    for (int i = 0; i < rowCount; ++i)
        for (int p = 0; p < passes; ++p)
            for (int k = 0; k < rows[i].count; ++k) rows[i].run(&rows[i].arguments[k]);
    for (int i = 0; i < rowCount; ++i) {
        const struct Row* row = &rows[i];
        const double start = now();
        for (int p = 0; p < passes; ++p)
            for (int k = 0; k < row->count; ++k) row->run(&row->arguments[k]);
        const double perCall = (now() - start) / ((double)passes * row->count);
        printf("%s\t%s\t%.4f", row->function, row->kind, perCall);
        for (int k = 0; k < row->count; k += SampleEvery) {
            row->run(&row->arguments[k]);
            printResult(row);
        }
        printf("\n");
    }
    return 0;
}
