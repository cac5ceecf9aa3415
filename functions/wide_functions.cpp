// The functions on WideFloat. Each works with one limb more than asked,
// so that the cuts of its steps (a few units of its last limb, times the
// 2^8 of exp's squarings at most) stay below the bound it promises.
#include "wide_functions.h"

#include <cmath>

#include "degree_series.h"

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

// atan(k / 16) for k = 1 .. 16, to 600 digits.
constexpr const char* AtanSixteenthsText[16] = {
    "0.062418809995957348473979112985505113606273887797499194607527816898690267216803"
    "45781396936172340611606164582642436956535402027683203445637073513324665932735205"
    "94229421307002264160932932760429210810058640092895301028982037288335652289089670"
    "51321769203816414586159322794522268644040489498043680166522399308139739748477178"
    "96935680945482563131426673885925744976906467720068602506521703474956210226871692"
    "45651516354570500840193433560966380990968961620006848733033022133100005798920257"
    "36762121175228525432421624261301511536260630361544942668830874134755198955298188"
    "757588603244857680034346060311971527395435",
    "0.124354994546761435031354849163871025573170191769804089915114119115722267427566"
    "75862371059431335333032637905130343837904381116308396839504671224378687171138859"
    "10240125090400271878810265492587698900097326590601169493256147735238017465375205"
    "05748216022480067154642191606580339018530950487226641034008865372942761042063501"
    "86542951036116270692506417425223333167462444233213706990722070987032160299950740"
    "23314834112246097794228388089280968495673502132770041945646986336146335890581463"
    "07696773172413979535879538665666281917953779326194291478549697953041347456905501"
    "640967570693569666392837166633571531219071",
    "0.185347949995694764886025961228544644515266438710569193371929383130799365769513"
    "66574233205996371304029321413413864854978764019272149745925989557891302102148866"
    "91740940206124494926540695376660859846281578184111760109820404584097237328398758"
    "43173312385956842878139864945071589388404237001366753631533919185372939435511568"
    "08421132127351892411503982366170938893779705910201087869730634313199157499291743"
    "24803513526875511294297250214872723012994313756490656047281779174370093050601571"
    "69517155041956430445947809537700902210387426225577756891287782720186088132222220"
    "670170097092448840231890851083685580782398",
    "0.244978663126864154172082481211275810914144098381184067127375914667355119587642"
    "09657453415766870199136383480449003711837429548542099505997695898696061420373520"
    "12770873875816557215867159826385506320522087873067501434156233634826395636978085"
    "21591073245835238135076299955568901125830266262330259915753281027606233560275361"
    "07520217857413846851516069264028133514084979441006023798846394261152655260206139"
    "60377954442380726047419439178861197772881869907301075059015074224985843941420596"
    "86034142517953473222901085505491711086992836288804990169501187901302413223900986"
    "215604596838555245031846160294115555805517",
    "0.302884868374971405560556094505558213291539411316998600399325053204421200741943"
    "41590564761910089822496084619135672018828632080926531069587588536839628878542898"
    "22705925035910907168893720766340947023823022533159252926738258377767553240130512"
    "67185315411307124672954597549529063459130082967686998263198963014291386108334296"
    "83461263819456620955787364421526132766356318405106401496830853079596938563215889"
    "42263974929220760537579351973363972502187589318904371466900031745445087541186203"
    "91828496155070760403673912240972615518368927870248087414063433790393024933120517"
    "242336667310183963522866669210433927711826",
    "0.358770670270572220395920063926460499776975655880915779640398866754703184221129"
    "32874326440926942537307078406740959092939334524356074717324990753710842449344403"
    "34237776862826043732525021829276587879133408039060151256485401995200132158099775"
    "96069670186085066625479842208680306666182802657665638954937534369396829499635343"
    "79909638645294074727643669156686414088574591591666571945782196439044263607010341"
    "55128056555127028363716530131928578737191367701790388681742521973506691737285317"
    "23214720712518154701033206452364040844503915626568725614507638319186994130432461"
    "534689017896591141235022806113538133385316",
    "0.412410441597387306899791289667126937046808191874211739649723059664792500048660"
    "78743717815667642262631924802537870503582560804504673603851138024327885521989689"
    "70969494596862781231114833601952925764395412871547797472720989981402265004838338"
    "64254795677702249478248638660708806073791659376860460475972017828479908555918888"
    "11871173780291400266350755134197848694116294956543853982757752994217029569494356"
    "41551054836639321144900825620400674302781898512303212174368974451406869245795605"
    "30168327617205964341747916003343754620782978637152461845083570179312493408022550"
    "374118014972392479785224615257599745885637",
    "0.463647609000806116214256231461214402028537054286120263810933088720197864165741"
    "70530060028398488789255652985225119083751350581818162501115547153056994410562071"
    "93362661648801015325027559879258055168538891674782372865387939180125171994840139"
    "55838185115095021633306493872154609732078555557208601463227565242673052180457464"
    "00869745058389736389648900264868778537801282363312171645781468369009933405288824"
    "86244562388119090158949767997197011496776001645006253016812125609335304134939663"
    "01293192427484029316111949206162084415937236127316687698168702759318951033397332"
    "592903851289254594592246321560978363800953",
    "0.512389460310737706666601020584259254421232062668726754668726377132427206000064"
    "03939111978761434113840028939457907340872596208907127275180745835908996204462437"
    "17851530043796477998175749707999746687654368451114234307943449937898850251841640"
    "88760260666319423643387509944772784464839785654337098060478047353621569793175708"
    "86690854368663348672668732796351999888837065134583823314911582851829453981511964"
    "43408340851624865987818275558838365185410709310295913189445728663321076053362943"
    "04507474871457378531132045676272579267631071593704513874380438950879790899520430"
    "186437245492844697945931699045914713825466",
    "0.558599315343562435971508216401661270346447582534014806133636038141748236026976"
    "57627529618793153006709526907503564403123686556281529764708263130066296191347960"
    "00916184230290428467590383019240066947973592875225835749738771358649309598662069"
    "92284004247217894337627759839459629083024468398758831890834446498450125359389652"
    "91986979277422120147965305191667302219353743729957906983653898409829223336276105"
    "61873293238352005005267791166346828524229098487223291232405465910857573619792364"
    "41635055593850707828142647855847458015151506782085082358339288121914738260439198"
    "282857604919311869090152104242067062293286",
    "0.602287346134964181682122694204232909999471739973527719185119465993787613720792"
    "93303084308827694437593013028237558625781741436536634205532124369849908623335119"
    "69256491832204734128725689965829150952469330875727203269281862458593755695115706"
    "60217114046467364849433724267869146683210527677259594197440391905844030037537895"
    "84453214227031794872197788210324826590774728197942690597545711604490003278131745"
    "13614996391022988750867575419288010402497880099912775446781139792953640348064059"
    "98145057029037699908719741666003258277020885263270080176617666243245214644797207"
    "212706276690043145773663674804756411487932",
    "0.643501108793284386802809228717322638041510591115312382865606118713512474811621"
    "08871281684470128274887801433875425947829653528594152526880491961856417602931728"
    "64695190212090574877743103356228664314832038794490132598891352282127897179253636"
    "70959230724382781016848742429996007699166995582386427198115506376947398942242866"
    "07004585929268668683406785238480837553915435839902184149460389331187480786497930"
    "74676161575590617641865924936192886669506962235580234338687648595077228489549437"
    "59859229114123447342341018424357051496447070756064097801274963076713187863677186"
    "199461906009637399191699694287277107100658",
    "0.682316554874748078256429981711152993142930010191056460494490262773040608743841"
    "31402666641030107379374922490001234455665271615094225496233398407417927400750623"
    "73954449421785473434187959932130604016555695476497244296619644725423948352702193"
    "90085296984354805131536687788740318338326844852086943010701849457739870800639566"
    "94219272259365625927781731265709423561517585285618319492716542476867211550371510"
    "12111170333857454270480096815532825220670133382711430974609176993684764328458729"
    "16552242337014585409322812906832457744881635965828385226836217617335488842893678"
    "970203105739953944152646482827841171796390",
    "0.718829999621624505417014151525904653951419120018317085542779682861120009103024"
    "46027525104055016189424134335955402991864773999542677166944615033301751391704755"
    "18591803927529015156070004822713051572881195360496757764212786217718234944460510"
    "78784165011452307440669791803633501260641984369958219348568730068251642991104949"
    "92137551983119869679184769429417047357428283825174891609291537277214562167021545"
    "93484964450522512566393726289528171297118573727635497737277729068622473065045672"
    "07213552435944762941646590370207494608900144648231488605201266607952000544175177"
    "615990591366579599350988549228129664709358",
    "0.753151280962194389524739370269028881600093906520952172744081637847065793773113"
    "60539919801619694133077290546760838921678018596801681325812424110660935260004958"
    "02805826449985269372667613290661000794278415647955763191245693638703691984716423"
    "96159731995883754188272159329049498288380596239598492329749255725618808288991660"
    "59259508760591489133948917026847711574471557024495867204452719455529228248914264"
    "99114326998739675032925762395074919713055824058295422431697074054879455173526796"
    "51590375315075203792257312950811857438322193180650770830871222227480240284158878"
    "057605499423632398700124292471910510589092",
    "0.785398163397448309615660845819875721049292349843776455243736148076954101571552"
    "24965700870633552926699553702162832057666177346115238764555793133985203212027936"
    "25710256754846302763899111557372387325954911072027439164833615321189120584466957"
    "91317800477286412141730865087152613581662053348401815062285318431146751651578897"
    "04372038023024070731352292884109197314759000283263263720511663034603673798537790"
    "23582643175914398979882730465293454831529482762796370186155949906873918379714381"
    "81222806984545752987282458418340610164160771505348736598806184297675544965235925"
    "692634804294073294188096168704616917351283",
};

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

// The leading `limbs` limbs of a constant, cut toward zero: an operation
// with a constant of all its limbs would work through every one of them
// before cutting its result to the few it keeps.
WideFloat leading(const WideFloat& c, int limbs) {
    if (c.size <= limbs) return c;
    WideFloat r;
    const int dropped = c.size - limbs;
    for (int i = 0; i < limbs; ++i) r.limb[i] = c.limb[i + dropped];
    r.size = limbs;
    r.exponent = c.exponent + dropped;
    r.negative = c.negative;
    r.inexact = true;
    return r;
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

// The limbs a series term needs: those of the sum that lie at or below its
// leading limb.
int termPrecision(const WideFloat& term, const WideFloat& sum, int q) {
    const int t = q - (sum.top() - term.top());
    return t < 2 ? 2 : t;
}

// Whether |term| is below the last limb of a value of size about `sum`.
bool negligible(const WideFloat& term, const WideFloat& sum, int q) {
    return term.isZero() || (!sum.isZero() && term.top() < sum.top() - q - 1);
}

// A series summed in fixed point: n = q + guard fraction limbs and one whole
// limb (value = sum f[i] Base^(i - n)), no normalising between the terms.
// Each product and quotient is cut at the last fraction limb, so the sum is
// off by a few units of it per term: for a sum of about 1 (and above
// Base^-1) far below the bound one guard limb leaves. Term j + 1 is term j times
// `ratio` (|ratio| < 1) over divisor(j + 1); with `alternate` the odd terms
// are taken away, which leaves the sum positive for the series used here.
using FixedLimbs = std::uint32_t[WideFloat::Capacity + 2];

void toFixed(const WideFloat& w, FixedLimbs& out, int n) {
    for (int i = 0; i <= n; ++i) out[i] = 0;
    for (int j = 0; j < w.size; ++j) {
        const int index = w.exponent + j + n;
        if (index >= 0 && index <= n) out[index] = w.limb[j];
    }
}

// sum += term, or sum -= term when `subtract` (the sum stays the larger),
// over the n + 1 limbs; term's limbs above `top` are zero.
void addTerm(FixedLimbs& sum, const FixedLimbs& term, int n, int top, bool subtract) {
    constexpr std::uint64_t B = WideFloat::Base;
    if (subtract) {
        std::int64_t borrow = 0;
        for (int i = 0; i <= n && (i <= top || borrow); ++i) {
            std::int64_t v = static_cast<std::int64_t>(sum[i]) - term[i] - borrow;
            borrow = v < 0;
            sum[i] = static_cast<std::uint32_t>(v < 0 ? v + static_cast<std::int64_t>(B) : v);
        }
    } else {
        std::uint64_t carry = 0;
        for (int i = 0; i <= n && (i <= top || carry); ++i) {
            const std::uint64_t v = static_cast<std::uint64_t>(sum[i]) + term[i] + carry;
            carry = v >= B;
            sum[i] = static_cast<std::uint32_t>(v - carry * B);
        }
    }
}

// A fixed-point sum of n fraction limbs as a WideFloat kept to q limbs,
// marked inexact (its last limbs carry the series' cuts).
WideFloat wideOfFixed(const FixedLimbs& sum, int n, int q) {
    WideFloat r;
    int last = n;
    while (last >= 0 && sum[last] == 0) --last;
    for (int i = 0; i <= last; ++i) r.limb[i] = sum[i];
    r.size = last + 1;
    r.exponent = -n;
    r.keep(q);
    r.inexact = true;
    return r;
}

template <typename Divisor>
WideFloat fixedSeries(const WideFloat& first, const WideFloat& ratio, bool alternate,
                      Divisor divisor, int q, int guard = 1) {
    constexpr std::uint64_t B = WideFloat::Base;
    const int n = q + guard;
    FixedLimbs term, sum, factor;
    toFixed(first, term, n);
    toFixed(ratio, factor, n);
    for (int i = 0; i <= n; ++i) sum[i] = term[i];
    int low = 0;  // the factor's lowest limb that is not zero
    while (low <= n && factor[low] == 0) ++low;
    int high = n;  // and its highest (the whole limb is 0 for a ratio below 1)
    while (high > low && factor[high] == 0) --high;
    int top = n;  // the term's highest limb that is not zero; it only falls
    while (top >= 0 && term[top] == 0) --top;
    for (std::uint32_t j = 1;; ++j) {
        // term = term * factor / Base^n, the columns below n - 1 left out.
        std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
        if (top < 0) break;
        const int highest = top + n + 1;
        for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
        bool any = false;
        // Up to 16 products of limbs below 10^9 add up within 64 bits: the
        // carries wait for one pass over the columns.
        const bool lateCarries = n + 1 <= 16;
        for (int i = 0; i <= top; ++i) {
            const std::uint64_t x = term[i];
            if (!x) continue;
            any = true;
            int l = n - 1 - i;
            if (l < low) l = low;
            if (lateCarries) {
                for (; l <= high; ++l) acc[i + l] += x * factor[l];
                continue;
            }
            std::uint64_t carry = 0;
            for (; l <= high; ++l) {
                const std::uint64_t t = acc[i + l] + x * factor[l] + carry;
                carry = t / B;
                acc[i + l] = t % B;
            }
            for (int c = i + high + 1; carry; ++c) {
                const std::uint64_t t = acc[c] + carry;
                carry = t / B;
                acc[c] = t % B;
            }
        }
        if (!any) break;
        if (lateCarries) {
            // A column's carry, below 1.6 * 10^10, is split into the limb it
            // adds to the next column and the little (at most 16) it adds to
            // the one after: those splits do not wait on one another, and
            // what passes from column to column (0, 1 or 2) is found by
            // comparing.
            std::uint64_t carry = 0, nextLow = 0, nextHigh = 0, afterNext = 0;
            for (int c = n - 1; c <= highest; ++c) {
                const std::uint64_t whole = acc[c] / B;
                const std::uint64_t highPart = whole / B;
                std::uint64_t v = (acc[c] - whole * B) + nextLow + afterNext + carry;
                carry = (v >= B) + (v >= 2 * B);
                acc[c] = v - carry * B;
                afterNext = nextHigh;
                nextHigh = highPart;
                nextLow = whole - highPart * B;
            }
        }
        // Over divisor(j), from the top limb down.
        const SmallDivisor d(divisor(j));
        std::uint64_t rest = 0;
        bool zero = true;
        for (int i = top; i >= 0; --i) {
            const std::uint64_t cur = rest * B + acc[n + i];
            term[i] = static_cast<std::uint32_t>(d.divide(cur, rest));
            if (term[i]) zero = false;
        }
        if (zero) break;
        while (top >= 0 && term[top] == 0) --top;
        addTerm(sum, term, n, top, alternate && j % 2 == 1);
    }
    return wideOfFixed(sum, n, q);
}

// sin r (or cos r) for |r| <= pi/4 by its Taylor series: in fixed point
// where the result is about 1 or at least Base^-1, otherwise each term with
// the limbs it adds to the sum. The fixed point needs no guard limb of its
// own here: every caller works at one limb more than it keeps, and the
// series' few units of Base^-q are far below that limb's margin.
WideFloat sinOrCosSeries(const WideFloat& r, const WideFloat& r2, bool cosine, int q) {
    if (r.isZero()) return cosine ? one() : WideFloat{};
    if (cosine)
        return fixedSeries(
            one(), r2, true, [](std::uint32_t j) { return (2 * j - 1) * (2 * j); }, q, 0);
    if (r.top() == 0) {
        const WideFloat s = fixedSeries(
            r.magnitude(), r2, true, [](std::uint32_t j) { return (2 * j) * (2 * j + 1); }, q, 0);
        return r.negative ? s.negated() : s;
    }
    WideFloat term = cosine ? one() : r;
    WideFloat sum = term;
    for (std::uint32_t k = cosine ? 1 : 2; !negligible(term, sum, q); k += 2) {
        const int tq = termPrecision(term, sum, q);
        term = divideSmall(multiply(term, r2, tq), k * (k + 1), tq).negated();
        sum = add(sum, term, q);
    }
    if (!r.isZero()) sum.inexact = true;
    return sum;
}

// The sine and cosine the quadrant picks for `which` (only the one needed,
// both for the tangent).
void sinCosSeries(const WideFloat& r, int q, Trig which, int quadrant, WideFloat& s, WideFloat& c) {
    const WideFloat r2 = multiply(r, r, q);
    const bool odd = quadrant % 2 != 0;
    const bool needSine = which == Trig::Tangent || (which == Trig::Sine) != odd;
    const bool needCosine = which == Trig::Tangent || (which == Trig::Cosine) != odd;
    if (needSine) s = sinOrCosSeries(r, r2, false, q);
    if (needCosine) c = sinOrCosSeries(r, r2, true, q);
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

// a * b / Base^n for fixed-point values of n fraction limbs and a whole limb
// of 0 (value = sum f[i] Base^(i - n)), the columns below n - 1 left out:
// short of the product by at most a few units of the last limb. out may be
// a or b.
void fixedProduct(const FixedLimbs& a, const FixedLimbs& b, FixedLimbs& out, int n) {
    constexpr std::uint64_t B = WideFloat::Base;
    std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
    int topA = n - 1, topB = n - 1;
    while (topA >= 0 && a[topA] == 0) --topA;
    while (topB >= 0 && b[topB] == 0) --topB;
    const int highest = 2 * n + 1;
    for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
    // At most n products of limbs below 10^9 meet in a column: up to 16
    // they add up within 64 bits, and the carries wait for one pass.
    const bool lateCarries = n <= 16;
    for (int i = 0; i <= topA; ++i) {
        const std::uint64_t x = a[i];
        if (!x) continue;
        int j = n - 1 - i;
        if (j < 0) j = 0;
        if (lateCarries) {
            for (; j <= topB; ++j) acc[i + j] += x * b[j];
            continue;
        }
        std::uint64_t carry = 0;
        for (; j <= topB; ++j) {
            const std::uint64_t t = acc[i + j] + x * b[j] + carry;
            carry = t / B;
            acc[i + j] = t - carry * B;
        }
        for (int c = i + topB + 1; carry; ++c) {
            const std::uint64_t t = acc[c] + carry;
            carry = t / B;
            acc[c] = t - carry * B;
        }
    }
    if (lateCarries) {
        std::uint64_t carry = 0;
        for (int c = n - 1; c <= highest; ++c) {
            const std::uint64_t v = acc[c] + carry;
            carry = v / B;
            acc[c] = v - carry * B;
        }
    }
    for (int i = 0; i <= n; ++i) out[i] = static_cast<std::uint32_t>(acc[i + n]);
}

// Gregory's series y - y^3/3 + y^5/5 ... for Base^-1 <= |y| < 1/16 in fixed
// point with q fraction limbs: each product is short by less than q + 1
// units of the last limb and each quotient by one, and a power's error
// shrinks by y^2 < 1/256 with each product, so the sum, at least Base^-1,
// is off by less than 3q (q + 3) units of Base^-q: about 10^-6 of the last
// limb of the q - 1 its caller keeps.
WideFloat gregoryFixed(const WideFloat& y, int q) {
    constexpr std::uint64_t B = WideFloat::Base;
    const int n = q;
    FixedLimbs power, square, term, sum;
    toFixed(y.magnitude(), power, n);
    fixedProduct(power, power, square, n);
    for (int i = 0; i <= n; ++i) sum[i] = power[i];
    int top = n;
    while (top >= 0 && power[top] == 0) --top;
    for (std::uint32_t j = 1;; ++j) {
        fixedProduct(power, square, power, n);
        while (top >= 0 && power[top] == 0) --top;
        if (top < 0) break;
        const SmallDivisor d(2 * j + 1);
        std::uint64_t rest = 0;
        bool zero = true;
        for (int i = n; i > top; --i) term[i] = 0;
        for (int i = top; i >= 0; --i) {
            term[i] = static_cast<std::uint32_t>(d.divide(rest * B + power[i], rest));
            if (term[i]) zero = false;
        }
        if (zero) break;
        addTerm(sum, term, n, top, j % 2 == 1);
    }
    const WideFloat r = wideOfFixed(sum, n, q);
    return y.negative ? r.negated() : r;
}

bool equalsInt(const WideFloat& x, long long v) {
    const WideFloat w = WideFloat::fromInt(v);
    return x.negative == w.negative && compareMagnitudes(x, w) == 0;
}

// The arc tangent of x = a / b for 0 <= a <= b, b > 0: atan x = atan(k/16)
// + atan t with k/16 the nearest sixteenth and t = (16x - k) / (16 + kx) =
// (16a - kb) / (16b + ka), |t| <= 1/32, one quotient of the exact sides
// (16a - kb exact, however near 16a lies to kb), then Gregory's series.
WideFloat atanSmallOfRatio(const WideFloat& a, const WideFloat& b, int q) {
    static const WideFloat sixteenths[16] = {
#define QUILLET_SIXTEENTH(i) WideFloat::fromText(AtanSixteenthsText[i], Full)
        QUILLET_SIXTEENTH(0),  QUILLET_SIXTEENTH(1),  QUILLET_SIXTEENTH(2),  QUILLET_SIXTEENTH(3),
        QUILLET_SIXTEENTH(4),  QUILLET_SIXTEENTH(5),  QUILLET_SIXTEENTH(6),  QUILLET_SIXTEENTH(7),
        QUILLET_SIXTEENTH(8),  QUILLET_SIXTEENTH(9),  QUILLET_SIXTEENTH(10), QUILLET_SIXTEENTH(11),
        QUILLET_SIXTEENTH(12), QUILLET_SIXTEENTH(13), QUILLET_SIXTEENTH(14), QUILLET_SIXTEENTH(15),
#undef QUILLET_SIXTEENTH
    };
    const bool unit = equalsInt(b, 1);
    const int k = static_cast<int>(std::lround(16 * a.approximate() / b.approximate()));
    WideFloat y;
    if (k == 0) {
        y = unit ? a : divide(a, b, q);
    } else {
        const auto kk = static_cast<std::uint32_t>(k);
        const WideFloat sixteen = multiplySmall(a, 16, q + 1);
        y = divide(subtract(sixteen, multiplySmall(b, kk, q + 1), Full),
                   add(multiplySmall(b, 16, q + 1), multiplySmall(a, kk, q + 1), q + 1), q);
    }
    WideFloat sum;
    if (!y.isZero() && y.top() == 0 && q + 2 <= WideFloat::Capacity &&
        compareMagnitudes(multiplySmall(y, 16, q), one()) < 0) {
        sum = gregoryFixed(y, q);
    } else {
        const WideFloat y2 = multiply(y, y, q);
        WideFloat power = y;
        sum = y;
        for (std::uint32_t i = 3; !power.isZero(); i += 2) {
            const int tq = termPrecision(power, sum, q);
            power = multiply(power, y2, tq).negated();
            const WideFloat term = divideSmall(power, i, tq);
            if (negligible(term, sum, q)) break;
            sum = add(sum, term, q);
        }
    }
    if (k > 0) sum = add(sum, sixteenths[k - 1], q);
    sum.inexact = true;
    return sum;
}

// The arc tangent for 0 <= x <= 1.
WideFloat atanSmall(const WideFloat& x, int q) {
    return atanSmallOfRatio(x, one(), q);
}

// radians * (180 / pi), the ratio kept to every limb: one product in place
// of a quotient.
WideFloat toDegrees(const WideFloat& radians, int q) {
    static const WideFloat degreesPerRadian =
        divide(WideFloat::fromInt(180), constant(PiIndex), Full);
    return multiply(radians, degreesPerRadian, q);
}

WideFloat half(bool negative) {
    WideFloat h = divideSmall(one(), 2, 4);
    h.inexact = false;
    return negative ? h.negated() : h;
}

// t + t^3/3 + t^5/5 + ... for Base^-1 <= |t| < 1, in fixed point with q
// fraction limbs (value = sum f[i] Base^(i - n)), the q limbs the sum
// keeps: the powers of t by products cut at the last fraction limb, each
// term the power over its odd number. Each cut is a unit of that limb at
// most, a few per term, against a sum of at least |t| >= Base^-1: a few
// hundred units of Base^-(q - 1) relative, far below the bound of the
// caller's p = q - 1 limbs.
WideFloat atanhSeries(const WideFloat& t, const WideFloat& t2, int q) {
    constexpr std::uint64_t B = WideFloat::Base;
    const int n = q;
    FixedLimbs power, sum, factor, term;
    toFixed(t.magnitude(), power, n);
    toFixed(t2, factor, n);
    for (int i = 0; i <= n; ++i) sum[i] = power[i];
    int low = 0;
    while (low <= n && factor[low] == 0) ++low;
    int high = n;
    while (high > low && factor[high] == 0) --high;
    int top = n;
    while (top >= 0 && power[top] == 0) --top;
    for (std::uint32_t odd = 3; top >= 0; odd += 2) {
        // power = power * t^2 / Base^n, the columns below n - 1 left out.
        std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
        const int highest = top + high + 1;
        for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
        // Up to 16 products of limbs below 10^9 add up within 64 bits: the
        // carries then wait for one pass over the columns (the same sum of
        // the same products, so the same limbs).
        const bool lateCarries = n + 1 <= 16;
        for (int i = 0; i <= top; ++i) {
            const std::uint64_t x = power[i];
            if (!x) continue;
            int l = n - 1 - i;
            if (l < low) l = low;
            if (lateCarries) {
                for (; l <= high; ++l) acc[i + l] += x * factor[l];
                continue;
            }
            std::uint64_t carry = 0;
            for (; l <= high; ++l) {
                const std::uint64_t v = acc[i + l] + x * factor[l] + carry;
                carry = v / B;
                acc[i + l] = v % B;
            }
            for (int c = i + high + 1; carry; ++c) {
                const std::uint64_t v = acc[c] + carry;
                carry = v / B;
                acc[c] = v % B;
            }
        }
        if (lateCarries) {
            std::uint64_t carry = 0;
            for (int c = n - 1; c <= highest; ++c) {
                const std::uint64_t v = acc[c] + carry;
                carry = v / B;
                acc[c] = v - carry * B;
            }
        }
        for (int i = 0; i <= n; ++i)
            power[i] = n + i <= highest ? static_cast<std::uint32_t>(acc[n + i]) : 0;
        while (top >= 0 && power[top] == 0) --top;
        if (top < 0) break;
        // term = power / odd, added into the sum.
        const SmallDivisor d(odd);
        std::uint64_t rest = 0;
        int termTop = -1;
        for (int i = top; i >= 0; --i) {
            term[i] = static_cast<std::uint32_t>(d.divide(rest * B + power[i], rest));
            if (term[i] && termTop < 0) termTop = i;
        }
        if (termTop < 0) break;
        std::uint64_t carry = 0;
        for (int i = 0; i <= n && (i <= termTop || carry); ++i) {
            const std::uint64_t v =
                static_cast<std::uint64_t>(sum[i]) + (i <= termTop ? term[i] : 0) + carry;
            carry = v >= B;
            sum[i] = static_cast<std::uint32_t>(v - carry * B);
        }
    }
    WideFloat r = wideOfFixed(sum, n, q);
    r.negative = t.negative && r.size > 0;
    return r;
}

// The halvings of exp's reduced argument: with squarings in fixed point
// cheaper than a series term, 12 leave |s| <= 2.9e-4 and the series short.
// Summed four terms to a block, a term costs less: 8 (|s| <= 4.5e-3).
constexpr int ExpHalvings = 12;
constexpr int ExpBlockHalvings = 8;

// a = a * a in fixed point (n fraction limbs and a whole limb, a below 4),
// the columns below n - 1 left out: short of the square by at most a few
// units of the last limb. Each product off the diagonal is taken once,
// twice over. A column holds at most n + 2 products below 10^18: up to
// n = 15 they add up within 64 bits and the carries wait for one pass.
void fixedSquare(FixedLimbs& a, int n) {
    constexpr std::uint64_t B = WideFloat::Base;
    int top = n;
    while (top >= 0 && a[top] == 0) --top;
    if (top < 0) return;
    std::uint64_t acc[2 * (WideFloat::Capacity + 2) + 2];
    const int highest = 2 * top + 2;
    for (int c = n - 1; c <= highest; ++c) acc[c] = 0;
    const bool lateCarries = n <= 15;
    for (int i = 0; i <= top; ++i) {
        const std::uint64_t x = a[i];
        if (!x) continue;
        int j = n - 1 - i;
        if (j <= i) {
            j = i + 1;
            acc[2 * i] += x * x;
            if (!lateCarries) {
                // The diagonal's carry, at once.
                for (int c = 2 * i; acc[c] >= B; ++c) {
                    acc[c + 1] += acc[c] / B;
                    acc[c] %= B;
                }
            }
        }
        const std::uint64_t twice = 2 * x;
        if (lateCarries) {
            for (; j <= top; ++j) acc[i + j] += twice * a[j];
            continue;
        }
        std::uint64_t carry = 0;
        for (; j <= top; ++j) {
            const std::uint64_t t = acc[i + j] + twice * a[j] + carry;
            carry = t / B;
            acc[i + j] = t - carry * B;
        }
        for (int c = i + top + 1; carry; ++c) {
            const std::uint64_t t = acc[c] + carry;
            carry = t / B;
            acc[c] = t - carry * B;
        }
    }
    if (lateCarries) {
        std::uint64_t carry = 0;
        for (int c = n - 1; c <= highest; ++c) {
            const std::uint64_t v = acc[c] + carry;
            carry = v / B;
            acc[c] = v - carry * B;
        }
    }
    for (int i = 0; i <= n; ++i)
        a[i] = n + i <= highest ? static_cast<std::uint32_t>(acc[n + i]) : 0;
}

// The WideFloat of a fixed-point value of n fraction limbs, inexact.
WideFloat fromFixed(const FixedLimbs& f, int n) {
    WideFloat r;
    int last = n;
    while (last >= 0 && f[last] == 0) --last;
    int first = 0;
    while (first <= last && f[first] == 0) ++first;
    for (int i = first; i <= last; ++i) r.limb[i - first] = f[i];
    r.size = last >= first ? last - first + 1 : 0;
    r.exponent = first - n;
    r.inexact = true;
    return r;
}

// e^s for |s| < 10^-2 in fixed point with n <= 15 fraction limbs (f[n] the
// whole limb), four terms to a block: with X = s^4, P_b = (4b + 1) ...
// (4b + 4) and N_bi = (4b + i + 1) ... (4b + 4), the sum of s^j / j! is G_0,
// G_b = (P_b + s N_b1 + s^2 N_b2 + s^3 N_b3 + X G_(b+1)) / P_b: three short
// products make the powers and one a block the rest, with one short
// division a block, where the series term by term takes a product and a
// division a term. The powers and X G fall short by a few units of the last
// limb each; over P_b (N_bi <= P_b) those stay a few units, and each
// block's division cuts one more: some tens of units of Base^-n in all.
// The blocks run until a term falls below Base^-(n + 1).
void expBlocks(const WideFloat& s, FixedLimbs& out, int n) {
    constexpr std::uint64_t B = WideFloat::Base;
    for (int i = 0; i <= n; ++i) out[i] = 0;
    out[n] = 1;
    if (s.isZero()) return;
    // The columns from n - 1 up of a * b / Base^n, each below 16 * 10^18.
    auto product = [n](const FixedLimbs& a, const FixedLimbs& b, FixedLimbs& r) {
        std::uint64_t acc[2 * 16 + 2];
        for (int c = n - 1; c <= 2 * n + 1; ++c) acc[c] = 0;
        for (int i = 0; i <= n; ++i) {
            if (!a[i]) continue;
            for (int j = n - 1 - i < 0 ? 0 : n - 1 - i; j <= n; ++j)
                acc[i + j] += static_cast<std::uint64_t>(a[i]) * b[j];
        }
        std::uint64_t carry = 0;
        for (int c = n - 1; c <= 2 * n + 1; ++c) {
            const std::uint64_t v = acc[c] + carry;
            // v below 1.7 * 10^19: its quotient by the base through a
            // constant, exact.
            carry = v / B;
            acc[c] = v - carry * B;
        }
        for (int i = 0; i <= n; ++i) r[i] = static_cast<std::uint32_t>(acc[n + i]);
    };
    FixedLimbs power[5];
    toFixed(s.magnitude(), power[1], n);
    product(power[1], power[1], power[2]);
    product(power[2], power[1], power[3]);
    product(power[2], power[2], power[4]);
    // The terms to take: the first j with |s|^j / j! below Base^-(n + 1).
    static const auto logs = [] {
        struct Table {
            double v[128];
        } t{};
        for (int j = 1; j < 128; ++j) t.v[j] = std::log10(static_cast<double>(j));
        return t;
    }();
    const double digits = std::log10(std::fabs(s.approximate()));
    int terms = 1;
    for (double size = digits; size > -9.0 * (n + 1) - 1 && terms < 126; ++terms)
        size += digits - logs.v[terms + 1];
    const int blocks = terms / 4 + 1;
    FixedLimbs g, xg;
    for (int i = 0; i <= n; ++i) g[i] = 0;
    for (int b = blocks - 1; b >= 0; --b) {
        const std::uint64_t k = 4 * static_cast<std::uint64_t>(b);
        const std::uint64_t n3 = k + 4, n2 = n3 * (k + 3), n1 = n2 * (k + 2), pb = n1 * (k + 1);
        product(power[4], g, xg);
        std::int64_t acc[16 + 1];
        const std::int64_t sign = s.negative ? -1 : 1;
        for (int i = 0; i <= n; ++i)
            acc[i] = static_cast<std::int64_t>(xg[i]) +
                     sign * static_cast<std::int64_t>(power[1][i] * n1) +
                     static_cast<std::int64_t>(power[2][i] * n2) +
                     sign * static_cast<std::int64_t>(power[3][i] * n3);
        acc[n] += static_cast<std::int64_t>(pb);
        // Into limbs, the borrows carried as floors; the sum is positive.
        std::int64_t carry = 0;
        for (int i = 0; i <= n; ++i) {
            const std::int64_t v = acc[i] + carry;
            std::int64_t c = v / static_cast<std::int64_t>(B);
            if (v - c * static_cast<std::int64_t>(B) < 0) --c;
            carry = c;
            g[i] = static_cast<std::uint32_t>(v - c * static_cast<std::int64_t>(B));
        }
        // Over P_b, from the whole limb down.
        const std::uint64_t reciprocal = ~std::uint64_t{0} / pb;
        std::uint64_t rest = static_cast<std::uint64_t>(carry);
        for (int i = n; i >= 0; --i) {
            const std::uint64_t v = rest * B + g[i];
            std::uint64_t q =
                static_cast<std::uint64_t>((static_cast<unsigned __int128>(v) * reciprocal) >> 64);
            std::uint64_t r = v - q * pb;
            const bool over = r >= pb;
            q += over;
            r = over ? r - pb : r;
            g[i] = static_cast<std::uint32_t>(q);
            rest = r;
        }
    }
    for (int i = 0; i <= n; ++i) out[i] = g[i];
}

}  // namespace

const WideFloat& pi() {
    return constant(PiIndex);
}

const WideFloat& ln10() {
    static const WideFloat value = add(constant(Ln2Index), constant(Ln5Index), Full);
    return value;
}

WideFloat ln10(int limbs) {
    return leading(ln10(), limbs);
}

WideFloat exp(const WideFloat& x, int p) {
    if (x.isZero()) return one();
    const int q = p + 1;
    const long long n = std::llround(x.approximate() / 2.302585092994046);
    const WideFloat r =
        subtract(x, multiply(leading(ln10(), q + 2), WideFloat::fromInt(n), q + 1), q + 1);
    const int fraction = q;
    const bool blocks = fraction <= 15;
    const int halvings = blocks ? ExpBlockHalvings : ExpHalvings;
    const WideFloat s = divideSmall(r, 1u << halvings, q);
    // The series and the squarings in fixed point with q fraction limbs,
    // no guard limb of their own: each cut is a few units (some tens in the
    // blocks) of the last fraction limb, doubled by every later squaring:
    // 2^12 times a few units of Base^-(q - 1) at most, far inside the bound
    // Base^-(p - 1) = Base^-(q - 2).
    FixedLimbs f;
    if (blocks) {
        expBlocks(s, f, fraction);
    } else {
        const WideFloat series = fixedSeries(
            one(), s.magnitude(), s.negative, [](std::uint32_t j) { return j; }, q, 0);
        toFixed(series, f, fraction);
    }
    for (int i = 0; i < halvings; ++i) fixedSquare(f, fraction);
    WideFloat result = fromFixed(f, fraction).timesPowerOfTen(static_cast<int>(n));
    result.keep(p);
    result.inexact = true;
    return result;
}

WideFloat ln(const WideFloat& x, int p) {
    const int q = p + 1;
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
    if (t.top() >= 0) {
        // |t| of Base^-1 or more: the series in fixed point.
        sum = atanhSeries(t, t2, q);
    } else {
        for (std::uint32_t i = 3; !power.isZero(); i += 2) {
            const int tq = termPrecision(power, sum, q);
            power = multiply(power, t2, tq);
            const WideFloat term = divideSmall(power, i, tq);
            if (negligible(term, sum, q)) break;
            sum = add(sum, term, q);
        }
    }
    WideFloat result = multiplySmall(sum, 2, q);
    // ln(k / 8) with all the limbs the constants hold, worked out once.
    static const WideFloat eighths[] = {lnEighths(6, Full),  lnEighths(7, Full),
                                        lnEighths(8, Full),  lnEighths(9, Full),
                                        lnEighths(10, Full), lnEighths(11, Full)};
    result = add(result, leading(eighths[k - 6], q + 1), q);
    if (j)
        result =
            add(result, multiply(leading(constant(Ln2Index), q + 1), WideFloat::fromInt(j), q), q);
    if (e) result = add(result, multiply(leading(ln10(), q + 1), WideFloat::fromInt(e), q), q);
    result.keep(p);
    result.inexact = true;
    return result;
}

WideFloat atan(const WideFloat& x, int p) {
    if (x.isZero()) return WideFloat{};
    const int q = p + 1;
    WideFloat r;
    if (compareMagnitudes(x, one()) > 0) {
        const WideFloat inner = atanSmallOfRatio(one(), x.magnitude(), q);
        r = subtract(halfPi(q), inner, q);
        if (x.negative) r = r.negated();
    } else {
        r = atanSmall(x.magnitude(), q);
        if (x.negative) r = r.negated();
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
    const int q = p + 1;
    const WideFloat r = multiply(f, halfPi(q), q);
    WideFloat s, c;
    sinCosSeries(r, q, which, quadrantOf(n), s, c);
    s.inexact = c.inexact = true;
    if (!fromQuadrant(which, s, c, quadrantOf(n), q, out)) return false;
    out.keep(p);
    out.inexact = true;
    return true;
}

namespace {

// sin and cos of the whole degrees 0 .. 45 to DegreeTableLimbs limbs: 1
// degree by its series, the others by the angle-sum rule, two limbs beyond
// what is kept so that the few units of the last limb that each step adds
// stay below what is kept.
constexpr int DegreeTableLimbs = 40;

struct DegreeTable {
    WideFloat sine[46], cosine[46];
};

const DegreeTable& degreeTable() {
    static const DegreeTable table = [] {
        constexpr int q = DegreeTableLimbs + 2;
        DegreeTable t;
        const WideFloat r = divideSmall(constant(PiIndex), 180, q);
        const WideFloat r2 = multiply(r, r, q);
        t.cosine[0] = one();
        t.sine[1] = sinOrCosSeries(r, r2, false, q);
        t.cosine[1] = sinOrCosSeries(r, r2, true, q);
        for (int n = 2; n <= 45; ++n) {
            t.sine[n] = add(multiply(t.sine[n - 1], t.cosine[1], q),
                            multiply(t.cosine[n - 1], t.sine[1], q), q);
            t.cosine[n] = subtract(multiply(t.cosine[n - 1], t.cosine[1], q),
                                   multiply(t.sine[n - 1], t.sine[1], q), q);
        }
        for (int n = 1; n <= 45; ++n) {
            t.sine[n].keep(DegreeTableLimbs);
            t.cosine[n].keep(DegreeTableLimbs);
            t.sine[n].inexact = t.cosine[n].inexact = true;
        }
        return t;
    }();
    return table;
}

// sin d and cos d for 1/2 <= |d| <= 45 degrees from the nearest whole degree
// m of the table and the rest f = d - m, |f| <= 1/2, whose series are short:
// sin d = sin m cos f + cos m sin f, cos d = cos m cos f - sin m sin f. The
// sine is at least sin(1/2 degree) and the cosine above 0.7, so the sums
// lose at most a few units of the q-th limb.
void sinCosFromTable(const WideFloat& d, int width, int q, WideFloat& s, WideFloat& c) {
    const WideFloat m = roundHalfUp(d, 0);
    const WideFloat f = subtract(d, m, width + 1);
    const int whole = static_cast<int>(m.limbAt(0));
    const DegreeTable& t = degreeTable();
    const WideFloat sm = m.negative ? t.sine[whole].negated() : t.sine[whole];
    const WideFloat& cm = t.cosine[whole];
    if (f.isZero()) {
        s = sm;
        c = cm;
        return;
    }
    const WideFloat r = divideSmall(multiply(f, constant(PiIndex), q), 180, q);
    const WideFloat r2 = multiply(r, r, q);
    const WideFloat sf = sinOrCosSeries(r, r2, false, q);
    const WideFloat cf = sinOrCosSeries(r, r2, true, q);
    s = add(multiply(sm, cf, q), multiply(cm, sf, q), q);
    c = subtract(multiply(cm, cf, q), multiply(sm, sf, q), q);
    s.inexact = c.inexact = true;
}

}  // namespace

bool trigOfDegrees(Trig which, const WideFloat& x, int p, WideFloat& out) {
    const int q = p + 1;
    // x = 90 n + d exactly, |d| <= 45.
    // Every limb from the highest to the last decimal, and guards.
    const int width = (x.top() > 0 ? x.top() : 0) - (x.exponent < 0 ? x.exponent : 0) + 3;
    const WideFloat n = roundHalfUp(divideSmall(x, 90, width), 0);
    const WideFloat d = subtract(x, multiplySmall(n, 90, width), width + 1);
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
        const bool odd = quadrant % 2 != 0;
        const bool sine = which == Trig::Tangent || (which == Trig::Sine) != odd;
        const bool cosine = which == Trig::Tangent || (which == Trig::Cosine) != odd;
        // On fixed-point limbs for the tries of few limbs, else on WideFloat.
        if (!sinCosOfDegrees(d, p, sine, cosine, s, c)) {
            if (q + 2 <= DegreeTableLimbs && compareMagnitudes(d, half(false)) >= 0) {
                sinCosFromTable(d, width, q, s, c);
            } else {
                const WideFloat r = divideSmall(multiply(d, constant(PiIndex), q), 180, q);
                sinCosSeries(r, q, which, quadrant, s, c);
            }
        }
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

namespace {

// 1 / sqrt(w) for w > 0 with a relative error below Base^-(q - 1) / 100,
// by products alone: Newton's steps y + y (1 - w y^2) / 2 from a double's
// 14 digits. A step squares the relative error e (to 3/2 e^2 at most) and
// its products' cuts at L limbs add about two units of Base^-(L - 1): each
// runs at the limbs the digits it doubles to need.
WideFloat inverseRoot(const WideFloat& w, int q) {
    // w = m Base^(2h), m in [1, Base^2): 1 / sqrt(m) in (10^-9, 1], taken
    // to 16 digits as a whole number v times 10^-s.
    const int t = w.top() - 1;
    const int h = t >= 0 ? t / 2 : -((-t + 1) / 2);
    double m = 0.0;
    for (int i = w.size - 1; i >= 0 && i >= w.size - 4; --i)
        m += w.limb[i] * std::pow(1e9, w.exponent + i - 2 * h);
    const double r = 1.0 / std::sqrt(m);
    const int s = 15 - static_cast<int>(std::floor(std::log10(r)));
    const auto v = static_cast<long long>(r * std::pow(10.0, s));
    WideFloat y = WideFloat::fromInt(v).timesPowerOfTen(-s - 9 * h);
    const WideFloat unit = one();
    double digits = 14;
    while (digits < 9.0 * (q - 1) + 2) {
        int limbs = static_cast<int>(2 * digits / 9) + 2;
        if (limbs > q + 1) limbs = q + 1;
        const WideFloat e = subtract(unit, multiply(w, square(y, limbs), limbs), limbs);
        y = add(y, divideSmall(multiply(y, e, limbs), 2, limbs), limbs);
        const double cut = 9.0 * (limbs - 1) - 1;
        digits = 2 * digits - 0.5 < cut ? 2 * digits - 0.5 : cut;
    }
    y.inexact = true;
    return y;
}

}  // namespace

WideFloat asinOf(const WideFloat& x, int p, bool degrees) {
    if (x.isZero()) return WideFloat{};
    const bool unit = equalsInt(x, 1) || equalsInt(x, -1);
    if (degrees) {
        if (unit) return WideFloat::fromInt(x.negative ? -90 : 90);
        if (compareMagnitudes(x, half(false)) == 0)
            return WideFloat::fromInt(x.negative ? -30 : 30);
    }
    const int q = p + 1;
    WideFloat r;
    if (unit) {
        r = halfPi(q);
        if (x.negative) r = r.negated();
    } else {
        // (1 - x)(1 + x) keeps its digits near +-1; tan = x / sqrt of it.
        const WideFloat w = multiply(subtract(one(), x, Full), add(one(), x, Full), q);
        r = atan(multiply(x, inverseRoot(w, q), q), q);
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
    const int q = p + 1;
    WideFloat r;
    if (equalsInt(x, -1)) {
        r = constant(PiIndex);
    } else {
        // acos x = 2 atan(sqrt((1 - x) / (1 + x))): no cancellation near 1;
        // the root is (1 - x) / sqrt((1 - x)(1 + x)).
        const WideFloat below = subtract(one(), x, Full);
        const WideFloat w = multiply(below, add(one(), x, Full), q);
        r = multiplySmall(atan(multiply(below, inverseRoot(w, q), q), q), 2, q);
    }
    WideFloat out = degrees ? toDegrees(r, q) : r;
    out.keep(p);
    out.inexact = true;
    return out;
}

WideFloat atanOfPair(const WideFloat& y, const WideFloat& x, int p, bool degrees) {
    const int q = p + 1;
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
