// The functions on WideFloat. Each works with three limbs more than asked,
// so that the cuts of its steps (a few units of its last limb, times the
// 2^16 of exp's squarings at most) stay below the bound it promises.
#include "wide_functions.h"

#include <cmath>

namespace quillet::wide {

namespace {

constexpr const char* LongPiText =
    "3.141592653589793238462643383279502884197169399375105820974944592307816406286208"
    "99862803482534211706798214808651328230664709384460955058223172535940812848111745"
    "02841027019385211055596446229489549303819644288109756659334461284756482337867831"
    "65271201909145648566923460348610454326648213393607260249141273724587006606315588"
    "17488152092096282925409171536436789259036001133053054882046652138414695194151160"
    "94330572703657595919530921861173819326117931051185480744623799627495673518857527"
    "24891227938183011949129833673362440656643086021394946395224737190702179860943702"
    "7705392171762931767523846748184676694051";
constexpr const char* LongLn2Text =
    "0.693147180559945309417232121458176568075500134360255254120680009493393621969694"
    "71560586332699641868754200148102057068573368552023575813055703267075163507596193"
    "07275708283714351903070386238916734711233501153644979552391204751726815749320651"
    "55524734139525882950453007095326366642654104239157814952043740430385500801944170"
    "64167151864471283996817178454695702627163106454615025720740248163777338963855069"
    "52606683411372738737229289564935470257626520988596932019650585547647033067936544"
    "32547632744951250406069438147104689946506220167720424524529612687946546193165174"
    "6813926725041038025462596568691441928716";
constexpr const char* LongLn3Text =
    "1.098612288668109691395245236922525704647490557822749451734694333637494293218608"
    "96687361575481373208878797002906595786574236800422593051982105280187076727741060"
    "31627691833813671793736988443609599037425703167959115211455919177506713470549401"
    "66775580222203170252946897560690106521505642868138036317373298577782366991654792"
    "13181814902003010382363012224865274819822599109745249089645805346700884596508574"
    "84441190188570876474948670796130858294116021661211840014098255143919487688936798"
    "49430225573153532968534529525145921387649468593256279441655694157827231035516886"
    "6102118469890439943063138255285736466882";
constexpr const char* LongLn5Text =
    "1.609437912434100374600759333226187639525601354268517721912647891474178987707657"
    "76463013387809317961079996630302171556289972400522932467619963361661746370572755"
    "21796374971832456534928562023415250572701551936008797773897256881935407127661547"
    "31221809527948521292821358059722567672285287240461589448178364671328673998424637"
    "75959318942384393435345105097505445419474050136598708786738321313057297204065948"
    "53838387236627538765455627181615116599309152432073649116778639006758725857787663"
    "91583836823950425487956239484031001982697117490993741498480957621016911014378862"
    "4033543215127231257345884615597872919808";
constexpr const char* LongLn7Text =
    "1.945910149055313305105352743443179729637084729581861188459390149937579862752069"
    "26778765849858787152699306169420585114091172375225767778684314895809516390077590"
    "78244681042747833822593490084673744125049737048535517678355774862401510277418088"
    "68671075141213480938797418310810251823168493014073306393287711934112140687692400"
    "26057693585247960535028575362569061879209550219116417590864756954329439626827034"
    "55511789841649613810686409244516041922774509954352897277287286232814147424958037"
    "66186761746936885096866030637403572425486927259496534681562059933309281860090115"
    "3691374176068616752857374058996497328852";
constexpr const char* LongLn11Text =
    "2.397895272798370544061943577965129299821706853937417175218567709130573623913236"
    "71307505470800263479141471572588813799852225556915859578739535530239080110806505"
    "16419066806750965894606679379382466690546638056872869953971661606329027001611370"
    "03067683287613032030531894140170576195144338363818297855227496927669504470877233"
    "20849672869289613912068602975851355210886882416100017605185975835327415883813594"
    "93296663589135233485153374951021150638044350372086943655167276976093211623967748"
    "32309416627404264952054830496162048980886964867001069466911288161546605716992087"
    "4052935149001850065113051119727011082288";

constexpr int Full = WideFloat::MaxPrecision;

const WideFloat& constant(int which) {
    static const WideFloat values[] = {
        WideFloat::fromText(LongPiText, Full),  WideFloat::fromText(LongLn2Text, Full),
        WideFloat::fromText(LongLn3Text, Full), WideFloat::fromText(LongLn5Text, Full),
        WideFloat::fromText(LongLn7Text, Full), WideFloat::fromText(LongLn11Text, Full),
    };
    return values[which];
}
enum { PiIndex, Ln2Index, Ln3Index, Ln5Index, Ln7Index, Ln11Index };

WideFloat one() {
    return WideFloat::fromInt(1);
}

// ln(k / 8) for k = 6 .. 11.
WideFloat lnEighths(int k, int q) {
    const WideFloat& l2 = constant(Ln2Index);
    const WideFloat& l3 = constant(Ln3Index);
    WideFloat v;
    switch (k) {
        case 6:
            v = add(l2, l3, q);
            break;
        case 7:
            v = constant(Ln7Index);
            break;
        case 8:
            return WideFloat{};
        case 9:
            v = multiplySmall(l3, 2, q);
            break;
        case 10:
            v = add(l2, constant(Ln5Index), q);
            break;
        default:
            v = constant(Ln11Index);
            break;
    }
    v = subtract(v, multiplySmall(l2, 3, q), q);
    v.inexact = true;
    return v;
}

// Whether |term| is below the last limb of a value of size about `sum`.
bool negligible(const WideFloat& term, const WideFloat& sum, int q) {
    return term.isZero() || (!sum.isZero() && term.top() < sum.top() - q - 1);
}

// sin r and cos r for |r| <= pi/4 by their Taylor series.
void sinCosSeries(const WideFloat& r, int q, WideFloat& s, WideFloat& c) {
    const WideFloat r2 = multiply(r, r, q);
    WideFloat term = r;
    s = r;
    for (std::uint32_t k = 2; !negligible(term, s, q); k += 2) {
        term = divideSmall(multiply(term, r2, q), k * (k + 1), q).negated();
        s = add(s, term, q);
    }
    term = one();
    c = one();
    for (std::uint32_t k = 1; !negligible(term, c, q); k += 2) {
        term = divideSmall(multiply(term, r2, q), k * (k + 1), q).negated();
        c = add(c, term, q);
    }
    if (!r.isZero()) {
        s.inexact = true;
        c.inexact = true;
    }
}

// The sine, cosine or tangent from the reduced angle's sine and cosine and
// the quarter turns taken off (mod 4).
bool fromQuadrant(Trig which, const WideFloat& s, const WideFloat& c, int quadrant, int q,
                  WideFloat& out) {
    WideFloat sine = s, cosine = c;
    switch (quadrant) {
        case 1:
            sine = c;
            cosine = s.negated();
            break;
        case 2:
            sine = s.negated();
            cosine = c.negated();
            break;
        case 3:
            sine = c.negated();
            cosine = s;
            break;
        default:
            break;
    }
    if (which == Trig::Sine) {
        out = sine;
    } else if (which == Trig::Cosine) {
        out = cosine;
    } else {
        if (cosine.isZero()) return false;
        out = divide(sine, cosine, q);
    }
    return true;
}

int quadrantOf(const WideFloat& n) {
    const int low = static_cast<int>(n.limbAt(0) % 4);
    return n.negative ? (4 - low) % 4 : low;
}

WideFloat halfPi(int q) {
    return divideSmall(constant(PiIndex), 2, q);
}

// The arc tangent for |x| <= 1: three halvings of the angle, then Gregory's
// series.
WideFloat atanSmall(const WideFloat& x, int q) {
    WideFloat y = x;
    for (int i = 0; i < 3; ++i) {
        const WideFloat root = squareRoot(add(one(), multiply(y, y, q), q), q);
        y = divide(y, add(one(), root, q), q);
    }
    const WideFloat y2 = multiply(y, y, q);
    WideFloat power = y, sum = y;
    for (std::uint32_t k = 3; !power.isZero(); k += 2) {
        power = multiply(power, y2, q).negated();
        const WideFloat term = divideSmall(power, k, q);
        if (negligible(term, sum, q)) break;
        sum = add(sum, term, q);
    }
    WideFloat r = multiplySmall(sum, 8, q);
    r.inexact = true;
    return r;
}

WideFloat toDegrees(const WideFloat& radians, int q) {
    return divide(multiplySmall(radians, 180, q), constant(PiIndex), q);
}

bool equalsInt(const WideFloat& x, long long v) {
    const WideFloat w = WideFloat::fromInt(v);
    return x.negative == w.negative && compareMagnitudes(x, w) == 0;
}

WideFloat half(bool negative) {
    WideFloat h = divideSmall(one(), 2, 4);
    h.inexact = false;
    return negative ? h.negated() : h;
}

}  // namespace

const WideFloat& pi() {
    return constant(PiIndex);
}

const WideFloat& ln10() {
    static const WideFloat value = add(constant(Ln2Index), constant(Ln5Index), Full);
    return value;
}

WideFloat exp(const WideFloat& x, int p) {
    if (x.isZero()) return one();
    const int q = p + 3;
    const long long n = std::llround(x.approximate() / 2.302585092994046);
    const WideFloat r = subtract(x, multiply(ln10(), WideFloat::fromInt(n), q + 1), q + 1);
    const WideFloat s = divideSmall(r, 65536, q);
    WideFloat sum = one(), term = one();
    for (std::uint32_t k = 1; !negligible(term, sum, q); ++k) {
        term = divideSmall(multiply(term, s, q), k, q);
        sum = add(sum, term, q);
    }
    for (int i = 0; i < 16; ++i) sum = multiply(sum, sum, q);
    WideFloat result = sum.timesPowerOfTen(static_cast<int>(n));
    result.keep(p);
    result.inexact = true;
    return result;
}

WideFloat ln(const WideFloat& x, int p) {
    const int q = p + 3;
    if (equalsInt(x, 1)) return WideFloat{};
    const double a = x.approximate();
    WideFloat y = x;
    long long e = 0;
    int j = 0;
    if (a < 0.5 || a > 2.0) {
        e = static_cast<long long>(std::floor(std::log10(a)));
        y = x.timesPowerOfTen(static_cast<int>(-e));
        j = static_cast<int>(std::lround(std::log2(y.approximate())));
    } else {
        j = static_cast<int>(std::lround(std::log2(a)));
    }
    if (j > 0) y = divideSmall(y, 1u << j, q);
    if (j < 0) y = multiplySmall(y, 1u << -j, q);
    int k = static_cast<int>(std::lround(8 * y.approximate()));
    if (k < 6) k = 6;
    if (k > 11) k = 11;
    const WideFloat w = multiplySmall(y, 8, q);
    const WideFloat t =
        divide(subtract(w, WideFloat::fromInt(k), q), add(w, WideFloat::fromInt(k), q), q);
    const WideFloat t2 = multiply(t, t, q);
    WideFloat power = t, sum = t;
    for (std::uint32_t i = 3; !power.isZero(); i += 2) {
        power = multiply(power, t2, q);
        const WideFloat term = divideSmall(power, i, q);
        if (negligible(term, sum, q)) break;
        sum = add(sum, term, q);
    }
    WideFloat result = multiplySmall(sum, 2, q);
    result = add(result, lnEighths(k, q), q);
    if (j) result = add(result, multiply(constant(Ln2Index), WideFloat::fromInt(j), q), q);
    if (e) result = add(result, multiply(ln10(), WideFloat::fromInt(e), q), q);
    result.keep(p);
    result.inexact = true;
    return result;
}

WideFloat atan(const WideFloat& x, int p) {
    if (x.isZero()) return WideFloat{};
    const int q = p + 3;
    WideFloat r;
    if (compareMagnitudes(x, one()) > 0) {
        const WideFloat inner = atanSmall(divide(one(), x.magnitude(), q), q);
        r = subtract(halfPi(q), inner, q);
        if (x.negative) r = r.negated();
    } else {
        r = atanSmall(x, q);
    }
    r.keep(p);
    r.inexact = true;
    return r;
}

bool trigOfRadians(Trig which, const WideFloat& x, int p, WideFloat& out) {
    if (x.isZero()) {
        out = which == Trig::Cosine ? one() : WideFloat{};
        return true;
    }
    static const WideFloat twoOverPi = divide(WideFloat::fromInt(2), constant(PiIndex), Full);
    // x = n pi/2 + f pi/2 with |f| <= 1/2: f's leading zero limbs cost its
    // digits, so they come back as extra limbs of the product.
    const int integerLimbs = x.top() > 0 ? x.top() : 0;
    int extra = 0;
    WideFloat n, f;
    for (;;) {
        int q = p + 4 + extra + integerLimbs;
        if (q > Full) q = Full;
        const WideFloat product = multiply(x, twoOverPi, q);
        n = roundHalfUp(product, 0);
        f = subtract(product, n, q);
        const int lost = f.isZero() ? q : (f.top() < 0 ? -f.top() : 0);
        if (lost + 1 <= extra || q == Full) break;
        extra = lost + 1;
    }
    const int q = p + 3;
    const WideFloat r = multiply(f, halfPi(q), q);
    WideFloat s, c;
    sinCosSeries(r, q, s, c);
    s.inexact = c.inexact = true;
    if (!fromQuadrant(which, s, c, quadrantOf(n), q, out)) return false;
    out.keep(p);
    out.inexact = true;
    return true;
}

bool trigOfDegrees(Trig which, const WideFloat& x, int p, WideFloat& out) {
    const int q = p + 3;
    // x = 90 n + d exactly, |d| <= 45.
    const WideFloat n = roundHalfUp(divideSmall(x, 90, Full), 0);
    const WideFloat d = subtract(x, multiplySmall(n, 90, Full), Full);
    const int quadrant = quadrantOf(n);
    WideFloat s, c;
    const bool exactSine = d.isZero() || equalsInt(d, 30) || equalsInt(d, -30);
    if (which == Trig::Tangent && (equalsInt(d, 45) || equalsInt(d, -45))) {
        const bool positive = (quadrant % 2 == 0) == !d.negative;
        out = WideFloat::fromInt(positive ? 1 : -1);
        return true;
    }
    if (d.isZero()) {
        s = WideFloat{};
        c = one();
    } else {
        const WideFloat r = divideSmall(multiply(d, constant(PiIndex), q), 180, q);
        sinCosSeries(r, q, s, c);
        if (exactSine) s = half(d.negative);
    }
    if (!fromQuadrant(which, s, c, quadrant, q, out)) return false;
    out.keep(p);
    return true;
}

WideFloat atanOf(const WideFloat& x, int p, bool degrees) {
    if (degrees && (equalsInt(x, 1) || equalsInt(x, -1)))
        return WideFloat::fromInt(x.negative ? -45 : 45);
    const WideFloat r = atan(x, p + 1);
    if (r.isZero()) return r;
    WideFloat out = degrees ? toDegrees(r, p + 1) : r;
    out.keep(p);
    out.inexact = true;
    return out;
}

WideFloat asinOf(const WideFloat& x, int p, bool degrees) {
    if (x.isZero()) return WideFloat{};
    const bool unit = equalsInt(x, 1) || equalsInt(x, -1);
    if (degrees) {
        if (unit) return WideFloat::fromInt(x.negative ? -90 : 90);
        if (compareMagnitudes(x, half(false)) == 0)
            return WideFloat::fromInt(x.negative ? -30 : 30);
    }
    const int q = p + 3;
    WideFloat r;
    if (unit) {
        r = halfPi(q);
        if (x.negative) r = r.negated();
    } else {
        // (1 - x)(1 + x) keeps its digits near +-1.
        const WideFloat cosine =
            squareRoot(multiply(subtract(one(), x, Full), add(one(), x, Full), q), q);
        r = atan(divide(x, cosine, q), q);
    }
    WideFloat out = degrees ? toDegrees(r, q) : r;
    out.keep(p);
    out.inexact = true;
    return out;
}

WideFloat acosOf(const WideFloat& x, int p, bool degrees) {
    if (equalsInt(x, 1)) return WideFloat{};
    if (degrees) {
        if (x.isZero()) return WideFloat::fromInt(90);
        if (equalsInt(x, -1)) return WideFloat::fromInt(180);
        if (compareMagnitudes(x, half(false)) == 0)
            return WideFloat::fromInt(x.negative ? 120 : 60);
    }
    const int q = p + 3;
    WideFloat r;
    if (equalsInt(x, -1)) {
        r = constant(PiIndex);
    } else {
        // acos x = 2 atan(sqrt((1 - x) / (1 + x))): no cancellation near 1.
        const WideFloat ratio = divide(subtract(one(), x, Full), add(one(), x, Full), q);
        r = multiplySmall(atan(squareRoot(ratio, q), q), 2, q);
    }
    WideFloat out = degrees ? toDegrees(r, q) : r;
    out.keep(p);
    out.inexact = true;
    return out;
}

WideFloat atanOfPair(const WideFloat& y, const WideFloat& x, int p, bool degrees) {
    const int q = p + 3;
    const WideFloat right = degrees ? WideFloat::fromInt(90) : halfPi(q);
    const WideFloat halfTurn = degrees ? WideFloat::fromInt(180) : constant(PiIndex);
    if (x.isZero()) return y.negative ? right.negated() : right;
    WideFloat t;
    if (y.isZero()) {
        t = WideFloat{};
    } else if (degrees && compareMagnitudes(x, y) == 0) {
        t = WideFloat::fromInt(x.negative == y.negative ? 45 : -45);
    } else {
        t = atanOf(divide(y, x, q), q, degrees);
    }
    if (x.negative) t = y.negative ? subtract(t, halfTurn, q) : add(t, halfTurn, q);
    t.keep(p);
    return t;
}

bool wholePower(const WideFloat& x, const WideFloat& n, bool invert, int p, WideFloat& out) {
    // The exponent's bits, most significant first, from its limbs.
    std::uint32_t limbs[WideFloat::Capacity];
    const WideFloat whole = wholePart(n);
    int size = whole.size > 0 ? whole.top() : 0;
    for (int i = 0; i < size; ++i) limbs[i] = whole.limbAt(i);
    bool bits[WideFloat::Capacity * 32];
    int count = 0;
    while (size > 0) {
        std::uint64_t rest = 0;
        for (int i = size - 1; i >= 0; --i) {
            const std::uint64_t cur = rest * WideFloat::Base + limbs[i];
            limbs[i] = static_cast<std::uint32_t>(cur / 2);
            rest = cur % 2;
        }
        bits[count++] = rest != 0;
        while (size > 0 && limbs[size - 1] == 0) --size;
    }
    // The cut of each step grows with the exponent's digits.
    int q = p + 3 + (count + 29) / 30;
    if (q > Full) q = Full;
    WideFloat r = one();
    for (int i = count - 1; i >= 0; --i) {
        r = multiply(r, r, q);
        if (bits[i]) r = multiply(r, x, q);
    }
    if (invert) {
        if (r.isZero()) return false;
        const bool exact = !r.inexact;
        r = divide(one(), r, q);
        if (exact && !r.inexact) r.inexact = false;
    }
    out = r;
    out.keep(p);
    return true;
}

}  // namespace quillet::wide
