// pow of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/e_pow.c with e_pow_log_data.c
// (contributed by Arm), in the form its x86-64 build with FMA takes: the explicit fused
// steps of its __FP_FAST_FMA branches, and the multiply-adds its compiler fuses.
// Copyright (C) 2018-2022 Free Software Foundation, Inc.; LGPL 2.1 or later.
#include "glibc_math.h"

#include "glibc_tables.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace mirelto::web::glibc {

namespace {

// log: x = 2^k z, log(x) = k ln2 + log(c) + log1p(z/c - 1), c near z from a table of N.
constexpr int LogTableBits = 7;
constexpr int LogN = 1 << LogTableBits;
// About 0.7057, so z lies in roughly [0.706, 1.411), with 1.0 well inside and served by a table
// row whose logarithm is exactly zero.
constexpr std::uint64_t Off = 0x3fe6955500000000;
// ln 2 in two parts. The high part ends in zero bits, so k * Ln2hi + logc is exact for the whole
// range of k, and Ln2lo carries the remainder.
constexpr double Ln2hi = 0x1.62e42fefa3800p-1;
constexpr double Ln2lo = 0x1.ef35793c76730p-45;
// Scaled for a polynomial in ar2 = -r^2/2. The factors -2, 4 and -8 undo the powers of -1/2: ar3 *
// A[1] is (-r^3/2) * (-2/3) = r^3/3, the usual term of log(1 + r).
constexpr double A[] = {-0x1p-1,
                        0x1.555555555556p-2 * -2,
                        -0x1.0000000000006p-2 * -2,
                        0x1.999999959554ep-3 * 4,
                        -0x1.555555529a47ap-3 * 4,
                        0x1.2495b9b4845e9p-3 * -8,
                        -0x1.0002b8b263fc3p-3 * -8};

// invc has at most eight significant bits, which lets z * invc - 1 fit a double exactly. logc and
// logctail must be used together, since logc alone is cut short to keep its sum with k * Ln2hi
// exact.
struct LogEntry {
    double invc, logc, logctail;
};
// invc = 1/c, logc = round(2^43 log(c)) / 2^43, logctail = log(c) - logc.
constexpr LogEntry LogTable[LogN] = {
    {0x1.6a00000000000p+0, -0x1.62c82f2b9c800p-2, 0x1.ab42428375680p-48},
    {0x1.6800000000000p+0, -0x1.5d1bdbf580800p-2, -0x1.ca508d8e0f720p-46},
    {0x1.6600000000000p+0, -0x1.5767717455800p-2, -0x1.362a4d5b6506dp-45},
    {0x1.6400000000000p+0, -0x1.51aad872df800p-2, -0x1.684e49eb067d5p-49},
    {0x1.6200000000000p+0, -0x1.4be5f95777800p-2, -0x1.41b6993293ee0p-47},
    {0x1.6000000000000p+0, -0x1.4618bc21c6000p-2, 0x1.3d82f484c84ccp-46},
    {0x1.5e00000000000p+0, -0x1.404308686a800p-2, 0x1.c42f3ed820b3ap-50},
    {0x1.5c00000000000p+0, -0x1.3a64c55694800p-2, 0x1.0b1c686519460p-45},
    {0x1.5a00000000000p+0, -0x1.347dd9a988000p-2, 0x1.5594dd4c58092p-45},
    {0x1.5800000000000p+0, -0x1.2e8e2bae12000p-2, 0x1.67b1e99b72bd8p-45},
    {0x1.5600000000000p+0, -0x1.2895a13de8800p-2, 0x1.5ca14b6cfb03fp-46},
    {0x1.5600000000000p+0, -0x1.2895a13de8800p-2, 0x1.5ca14b6cfb03fp-46},
    {0x1.5400000000000p+0, -0x1.22941fbcf7800p-2, -0x1.65a242853da76p-46},
    {0x1.5200000000000p+0, -0x1.1c898c1699800p-2, -0x1.fafbc68e75404p-46},
    {0x1.5000000000000p+0, -0x1.1675cababa800p-2, 0x1.f1fc63382a8f0p-46},
    {0x1.4e00000000000p+0, -0x1.1058bf9ae4800p-2, -0x1.6a8c4fd055a66p-45},
    {0x1.4c00000000000p+0, -0x1.0a324e2739000p-2, -0x1.c6bee7ef4030ep-47},
    {0x1.4a00000000000p+0, -0x1.0402594b4d000p-2, -0x1.036b89ef42d7fp-48},
    {0x1.4a00000000000p+0, -0x1.0402594b4d000p-2, -0x1.036b89ef42d7fp-48},
    {0x1.4800000000000p+0, -0x1.fb9186d5e4000p-3, 0x1.d572aab993c87p-47},
    {0x1.4600000000000p+0, -0x1.ef0adcbdc6000p-3, 0x1.b26b79c86af24p-45},
    {0x1.4400000000000p+0, -0x1.e27076e2af000p-3, -0x1.72f4f543fff10p-46},
    {0x1.4200000000000p+0, -0x1.d5c216b4fc000p-3, 0x1.1ba91bbca681bp-45},
    {0x1.4000000000000p+0, -0x1.c8ff7c79aa000p-3, 0x1.7794f689f8434p-45},
    {0x1.4000000000000p+0, -0x1.c8ff7c79aa000p-3, 0x1.7794f689f8434p-45},
    {0x1.3e00000000000p+0, -0x1.bc286742d9000p-3, 0x1.94eb0318bb78fp-46},
    {0x1.3c00000000000p+0, -0x1.af3c94e80c000p-3, 0x1.a4e633fcd9066p-52},
    {0x1.3a00000000000p+0, -0x1.a23bc1fe2b000p-3, -0x1.58c64dc46c1eap-45},
    {0x1.3a00000000000p+0, -0x1.a23bc1fe2b000p-3, -0x1.58c64dc46c1eap-45},
    {0x1.3800000000000p+0, -0x1.9525a9cf45000p-3, -0x1.ad1d904c1d4e3p-45},
    {0x1.3600000000000p+0, -0x1.87fa06520d000p-3, 0x1.bbdbf7fdbfa09p-45},
    {0x1.3400000000000p+0, -0x1.7ab890210e000p-3, 0x1.bdb9072534a58p-45},
    {0x1.3400000000000p+0, -0x1.7ab890210e000p-3, 0x1.bdb9072534a58p-45},
    {0x1.3200000000000p+0, -0x1.6d60fe719d000p-3, -0x1.0e46aa3b2e266p-46},
    {0x1.3000000000000p+0, -0x1.5ff3070a79000p-3, -0x1.e9e439f105039p-46},
    {0x1.3000000000000p+0, -0x1.5ff3070a79000p-3, -0x1.e9e439f105039p-46},
    {0x1.2e00000000000p+0, -0x1.526e5e3a1b000p-3, -0x1.0de8b90075b8fp-45},
    {0x1.2c00000000000p+0, -0x1.44d2b6ccb8000p-3, 0x1.70cc16135783cp-46},
    {0x1.2c00000000000p+0, -0x1.44d2b6ccb8000p-3, 0x1.70cc16135783cp-46},
    {0x1.2a00000000000p+0, -0x1.371fc201e9000p-3, 0x1.178864d27543ap-48},
    {0x1.2800000000000p+0, -0x1.29552f81ff000p-3, -0x1.48d301771c408p-45},
    {0x1.2600000000000p+0, -0x1.1b72ad52f6000p-3, -0x1.e80a41811a396p-45},
    {0x1.2600000000000p+0, -0x1.1b72ad52f6000p-3, -0x1.e80a41811a396p-45},
    {0x1.2400000000000p+0, -0x1.0d77e7cd09000p-3, 0x1.a699688e85bf4p-47},
    {0x1.2400000000000p+0, -0x1.0d77e7cd09000p-3, 0x1.a699688e85bf4p-47},
    {0x1.2200000000000p+0, -0x1.fec9131dbe000p-4, -0x1.575545ca333f2p-45},
    {0x1.2000000000000p+0, -0x1.e27076e2b0000p-4, 0x1.a342c2af0003cp-45},
    {0x1.2000000000000p+0, -0x1.e27076e2b0000p-4, 0x1.a342c2af0003cp-45},
    {0x1.1e00000000000p+0, -0x1.c5e548f5bc000p-4, -0x1.d0c57585fbe06p-46},
    {0x1.1c00000000000p+0, -0x1.a926d3a4ae000p-4, 0x1.53935e85baac8p-45},
    {0x1.1c00000000000p+0, -0x1.a926d3a4ae000p-4, 0x1.53935e85baac8p-45},
    {0x1.1a00000000000p+0, -0x1.8c345d631a000p-4, 0x1.37c294d2f5668p-46},
    {0x1.1a00000000000p+0, -0x1.8c345d631a000p-4, 0x1.37c294d2f5668p-46},
    {0x1.1800000000000p+0, -0x1.6f0d28ae56000p-4, -0x1.69737c93373dap-45},
    {0x1.1600000000000p+0, -0x1.51b073f062000p-4, 0x1.f025b61c65e57p-46},
    {0x1.1600000000000p+0, -0x1.51b073f062000p-4, 0x1.f025b61c65e57p-46},
    {0x1.1400000000000p+0, -0x1.341d7961be000p-4, 0x1.c5edaccf913dfp-45},
    {0x1.1400000000000p+0, -0x1.341d7961be000p-4, 0x1.c5edaccf913dfp-45},
    {0x1.1200000000000p+0, -0x1.16536eea38000p-4, 0x1.47c5e768fa309p-46},
    {0x1.1000000000000p+0, -0x1.f0a30c0118000p-5, 0x1.d599e83368e91p-45},
    {0x1.1000000000000p+0, -0x1.f0a30c0118000p-5, 0x1.d599e83368e91p-45},
    {0x1.0e00000000000p+0, -0x1.b42dd71198000p-5, 0x1.c827ae5d6704cp-46},
    {0x1.0e00000000000p+0, -0x1.b42dd71198000p-5, 0x1.c827ae5d6704cp-46},
    {0x1.0c00000000000p+0, -0x1.77458f632c000p-5, -0x1.cfc4634f2a1eep-45},
    {0x1.0c00000000000p+0, -0x1.77458f632c000p-5, -0x1.cfc4634f2a1eep-45},
    {0x1.0a00000000000p+0, -0x1.39e87b9fec000p-5, 0x1.502b7f526feaap-48},
    {0x1.0a00000000000p+0, -0x1.39e87b9fec000p-5, 0x1.502b7f526feaap-48},
    {0x1.0800000000000p+0, -0x1.f829b0e780000p-6, -0x1.980267c7e09e4p-45},
    {0x1.0800000000000p+0, -0x1.f829b0e780000p-6, -0x1.980267c7e09e4p-45},
    {0x1.0600000000000p+0, -0x1.7b91b07d58000p-6, -0x1.88d5493faa639p-45},
    {0x1.0400000000000p+0, -0x1.fc0a8b0fc0000p-7, -0x1.f1e7cf6d3a69cp-50},
    {0x1.0400000000000p+0, -0x1.fc0a8b0fc0000p-7, -0x1.f1e7cf6d3a69cp-50},
    {0x1.0200000000000p+0, -0x1.fe02a6b100000p-8, -0x1.9e23f0dda40e4p-46},
    {0x1.0200000000000p+0, -0x1.fe02a6b100000p-8, -0x1.9e23f0dda40e4p-46},
    {0x1.0000000000000p+0, 0x0.0000000000000p+0, 0x0.0000000000000p+0},
    {0x1.0000000000000p+0, 0x0.0000000000000p+0, 0x0.0000000000000p+0},
    {0x1.fc00000000000p-1, 0x1.0101575890000p-7, -0x1.0c76b999d2be8p-46},
    {0x1.f800000000000p-1, 0x1.0205658938000p-6, -0x1.3dc5b06e2f7d2p-45},
    {0x1.f400000000000p-1, 0x1.8492528c90000p-6, -0x1.aa0ba325a0c34p-45},
    {0x1.f000000000000p-1, 0x1.0415d89e74000p-5, 0x1.111c05cf1d753p-47},
    {0x1.ec00000000000p-1, 0x1.466aed42e0000p-5, -0x1.c167375bdfd28p-45},
    {0x1.e800000000000p-1, 0x1.894aa149fc000p-5, -0x1.97995d05a267dp-46},
    {0x1.e400000000000p-1, 0x1.ccb73cdddc000p-5, -0x1.a68f247d82807p-46},
    {0x1.e200000000000p-1, 0x1.eea31c006c000p-5, -0x1.e113e4fc93b7bp-47},
    {0x1.de00000000000p-1, 0x1.1973bd1466000p-4, -0x1.5325d560d9e9bp-45},
    {0x1.da00000000000p-1, 0x1.3bdf5a7d1e000p-4, 0x1.cc85ea5db4ed7p-45},
    {0x1.d600000000000p-1, 0x1.5e95a4d97a000p-4, -0x1.c69063c5d1d1ep-45},
    {0x1.d400000000000p-1, 0x1.700d30aeac000p-4, 0x1.c1e8da99ded32p-49},
    {0x1.d000000000000p-1, 0x1.9335e5d594000p-4, 0x1.3115c3abd47dap-45},
    {0x1.cc00000000000p-1, 0x1.b6ac88dad6000p-4, -0x1.390802bf768e5p-46},
    {0x1.ca00000000000p-1, 0x1.c885801bc4000p-4, 0x1.646d1c65aacd3p-45},
    {0x1.c600000000000p-1, 0x1.ec739830a2000p-4, -0x1.dc068afe645e0p-45},
    {0x1.c400000000000p-1, 0x1.fe89139dbe000p-4, -0x1.534d64fa10afdp-45},
    {0x1.c000000000000p-1, 0x1.1178e8227e000p-3, 0x1.1ef78ce2d07f2p-45},
    {0x1.be00000000000p-1, 0x1.1aa2b7e23f000p-3, 0x1.ca78e44389934p-45},
    {0x1.ba00000000000p-1, 0x1.2d1610c868000p-3, 0x1.39d6ccb81b4a1p-47},
    {0x1.b800000000000p-1, 0x1.365fcb0159000p-3, 0x1.62fa8234b7289p-51},
    {0x1.b400000000000p-1, 0x1.4913d8333b000p-3, 0x1.5837954fdb678p-45},
    {0x1.b200000000000p-1, 0x1.527e5e4a1b000p-3, 0x1.633e8e5697dc7p-45},
    {0x1.ae00000000000p-1, 0x1.6574ebe8c1000p-3, 0x1.9cf8b2c3c2e78p-46},
    {0x1.ac00000000000p-1, 0x1.6f0128b757000p-3, -0x1.5118de59c21e1p-45},
    {0x1.aa00000000000p-1, 0x1.7898d85445000p-3, -0x1.c661070914305p-46},
    {0x1.a600000000000p-1, 0x1.8beafeb390000p-3, -0x1.73d54aae92cd1p-47},
    {0x1.a400000000000p-1, 0x1.95a5adcf70000p-3, 0x1.7f22858a0ff6fp-47},
    {0x1.a000000000000p-1, 0x1.a93ed3c8ae000p-3, -0x1.8724350562169p-45},
    {0x1.9e00000000000p-1, 0x1.b31d8575bd000p-3, -0x1.c358d4eace1aap-47},
    {0x1.9c00000000000p-1, 0x1.bd087383be000p-3, -0x1.d4bc4595412b6p-45},
    {0x1.9a00000000000p-1, 0x1.c6ffbc6f01000p-3, -0x1.1ec72c5962bd2p-48},
    {0x1.9600000000000p-1, 0x1.db13db0d49000p-3, -0x1.aff2af715b035p-45},
    {0x1.9400000000000p-1, 0x1.e530effe71000p-3, 0x1.212276041f430p-51},
    {0x1.9200000000000p-1, 0x1.ef5ade4dd0000p-3, -0x1.a211565bb8e11p-51},
    {0x1.9000000000000p-1, 0x1.f991c6cb3b000p-3, 0x1.bcbecca0cdf30p-46},
    {0x1.8c00000000000p-1, 0x1.07138604d5800p-2, 0x1.89cdb16ed4e91p-48},
    {0x1.8a00000000000p-1, 0x1.0c42d67616000p-2, 0x1.7188b163ceae9p-45},
    {0x1.8800000000000p-1, 0x1.1178e8227e800p-2, -0x1.c210e63a5f01cp-45},
    {0x1.8600000000000p-1, 0x1.16b5ccbacf800p-2, 0x1.b9acdf7a51681p-45},
    {0x1.8400000000000p-1, 0x1.1bf99635a6800p-2, 0x1.ca6ed5147bdb7p-45},
    {0x1.8200000000000p-1, 0x1.214456d0eb800p-2, 0x1.a87deba46baeap-47},
    {0x1.7e00000000000p-1, 0x1.2bef07cdc9000p-2, 0x1.a9cfa4a5004f4p-45},
    {0x1.7c00000000000p-1, 0x1.314f1e1d36000p-2, -0x1.8e27ad3213cb8p-45},
    {0x1.7a00000000000p-1, 0x1.36b6776be1000p-2, 0x1.16ecdb0f177c8p-46},
    {0x1.7800000000000p-1, 0x1.3c25277333000p-2, 0x1.83b54b606bd5cp-46},
    {0x1.7600000000000p-1, 0x1.419b423d5e800p-2, 0x1.8e436ec90e09dp-47},
    {0x1.7400000000000p-1, 0x1.4718dc271c800p-2, -0x1.f27ce0967d675p-45},
    {0x1.7200000000000p-1, 0x1.4c9e09e173000p-2, -0x1.e20891b0ad8a4p-45},
    {0x1.7000000000000p-1, 0x1.522ae0738a000p-2, 0x1.ebe708164c759p-45},
    {0x1.6e00000000000p-1, 0x1.57bf753c8d000p-2, 0x1.fadedee5d40efp-46},
    {0x1.6c00000000000p-1, 0x1.5d5bddf596000p-2, -0x1.a0b2a08a465dcp-47},
};

// exp: the same reduction and polynomial as exp itself.
constexpr int ExpTableBits = 7;
constexpr int ExpN = 1 << ExpTableBits;
// 128/ln 2, so the reduction in expInline counts in steps of ln 2 / 128.
constexpr double InvLn2N = 0x1.71547652b82fep0 * ExpN;
// -ln 2 / 128 in two parts, negative so that the fused steps subtract k times the step by adding.
constexpr double NegLn2hiN = -0x1.62e42fefa0000p-8;
constexpr double NegLn2loN = -0x1.cf79abc9e3b3ap-47;
// 1.5 * 2^52. Doubles of this size are whole numbers, so adding it rounds to the nearest integer
// and leaves that integer in the low bits, in two's complement when negative.
constexpr double Shift = 0x1.8p52;
constexpr double C2 = 0x1.ffffffffffdbdp-2;
constexpr double C3 = 0x1.555555555543cp-3;
constexpr double C4 = 0x1.55555cf172b91p-5;
constexpr double C5 = 0x1.1111167a4d017p-7;
// 2^18. Added to ki and shifted left by 45 it lands on bit 63, the sign of the result.
constexpr std::uint32_t SignBias = 0x800 << ExpTableBits;

// Sign and exponent together, so a negative x gives 0x800 or more; callers mask with 0x7ff where
// they want the magnitude.
std::uint32_t top12(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 52); }

// log(x) = y + tail, tail about 15 bits beyond y's precision; ix is x's bits, a subnormal
// x normalised with a negative exponent.
double logInline(std::uint64_t ix, double* tail)
{
    // Subtracting Off makes the exponent of tmp the k that puts z in [Off, 2 Off). For x = 10 this
    // gives k = 3, z = 1.25 and i = 107, where invc = 0.80078125 and r = 2^-10.
    const std::uint64_t tmp = ix - Off;
    const int i = static_cast<int>((tmp >> (52 - LogTableBits)) % LogN);
    // The signed shift rounds down, which also handles the negative exponent fields pow makes for
    // subnormals.
    const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    const std::uint64_t iz = ix - (tmp & 0xfffULL << 52);
    const double z = fromBits(iz);
    const double kd = k;
    // Around z = 1 two rows have invc = 1 and both logarithms zero. With k = 0 the large terms
    // then vanish instead of cancelling, so log stays accurate near 1 and is exactly 0 at 1.
    const double invc = LogTable[i].invc, logc = LogTable[i].logc, logctail = LogTable[i].logctail;
    const double r = std::fma(z, invc, -1.0);
    const double t1 = std::fma(kd, Ln2hi, logc);
    const double t2 = t1 + r;
    const double lo1 = std::fma(kd, Ln2lo, logctail);
    // t1 is either zero or larger than r, so this is exactly what the rounding of t2 lost.
    const double lo2 = t1 - t2 + r;
    // Halving is exact, so the only rounding in ar2 = -r^2/2 is that of the second product, which
    // lo3 recovers.
    const double ar = A[0] * r;
    const double ar2 = r * ar;
    const double ar3 = r * ar2;
    const double hi = t2 + ar2;
    const double lo3 = std::fma(ar, r, -ar2);
    // The rounding error of hi, found in the same way as lo2.
    const double lo4 = t2 - hi + ar2;
    const double poly = std::fma(ar2, std::fma(ar2, std::fma(r, A[6], A[5]), std::fma(r, A[4], A[3])), std::fma(r, A[2], A[1]));
    // Every leftover is summed from the larger parts' errors down and fused with the cubic and
    // higher terms; regrouping this would change the last bits of the tail.
    const double lo = std::fma(ar3, poly, lo1 + lo2 + lo3 + lo4);
    // Renormalises: y takes the rounded sum and the tail what it missed, so that y + tail still
    // stands for hi + lo.
    const double y = hi + lo;
    *tail = hi - y + lo;
    return y;
}

// Results that may overflow or underflow: scale * (1 + tmp) without a rounding between.
double specialCase(double tmp, std::uint64_t sbits, std::uint64_t ki)
{
    // Bit 31 of ki is the sign of k as a 32-bit number, so a clear bit means a large result and a
    // set bit a small one.
    if ((ki & 0x80000000) == 0) {
        // The exponent in sbits may already have run past its field. Lowering it by 1009 brings
        // scale back into range, and the product with 2^1009 then gives either the true value or
        // an infinity of the right sign.
        sbits -= 1009ull << 52;
        const double scale = fromBits(sbits);
        return 0x1p1009 * std::fma(scale, tmp, scale);
    }
    // Raised by 1022 so that scale is a normal number and full precision is kept until the last
    // multiplication.
    sbits += 1022ull << 52;
    const double scale = fromBits(sbits); // signed
    double y = scale + scale * tmp;
    // Below 1 in magnitude, y * 2^-1022 will be subnormal.
    if (std::fabs(y) < 1.0) {
        // Rounded to the final precision before it is scaled into the subnormals, so
        // that it is rounded once.
        const double one = y < 0.0 ? -1.0 : 1.0;
        double lo = scale - y + scale * tmp;
        // Adding one to a y below 1 rounds it to steps of 2^-52, which become 2^-1074 after the
        // final scaling: exactly the spacing of the subnormals. lo keeps the parts lost so far so
        // that they still count in that rounding.
        const double hi = one + y;
        lo = one - hi + y + lo;
        y = (hi + lo) - one;
        // Subtracting one from itself gives +0 even for a negative result, so the sign is taken
        // from sbits.
        if (y == 0.0)
            y = fromBits(sbits & 0x8000000000000000);
    }
    return 0x1p-1022 * y;
}

// sign x exp(x + xtail), |xtail| < 2^-8 / N; signBias is SignBias for a negative result.
double expInline(double x, double xtail, std::uint32_t signBias)
{
    std::uint32_t abstop = top12(x) & 0x7ff;
    // One unsigned test for |x| below 2^-54, where the difference wraps, or from 512 on.
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        // The wrapped case: x is too small to need the table, and xtail is smaller still. This is
        // also the way out for a logarithm of exactly 0.
        if (abstop - top12(0x1p-54) >= 0x80000000) {
            const double one = 1.0 + x;
            return signBias ? -one : one;
        }
        // e^1024 is beyond the largest double and e^-1024 below the smallest subnormal, so the
        // sign of x alone decides between infinity and zero. An infinite x ends here too, before
        // xtail is used.
        if (abstop >= top12(1024.0)) {
            const double sign = signBias ? -1.0 : 1.0;
            return bitsOf(x) >> 63 ? sign * 0.0 : sign * std::numeric_limits<double>::infinity();
        }
        // Zero serves as a flag: for 512 <= |x| < 1024 the scale may leave the normal range.
        abstop = 0; // large: the special case below
    }
    double kd = std::fma(InvLn2N, x, Shift);
    // Must be read before Shift is subtracted, while the integer still sits in the low bits.
    const std::uint64_t ki = bitsOf(kd);
    kd -= Shift;
    // r = x - k ln 2 / 128, at most about ln 2 / 256 in magnitude.
    double r = std::fma(kd, NegLn2loN, std::fma(kd, NegLn2hiN, x));
    r += xtail;
    // Each power of two takes two table words, tail then bits. For 10^2, x = 4.60517 gives k = 850
    // = 6 * 128 + 82, so idx = 164 and the result is 2^6 * 2^(82/128) * e^r. The unsigned
    // remainder also suits negative k: -1 gives 127.
    const std::uint64_t idx = 2 * (ki % ExpN);
    // The multiples of 128 in ki move into the exponent. Its low seven bits land in the fraction,
    // which the table words have to allow for.
    const std::uint64_t top = (ki + signBias) << (52 - ExpTableBits);
    const double tail = fromBits(ExpTable[idx]);
    const std::uint64_t sbits = ExpTable[idx + 1] + top;
    const double r2 = r * r;
    // e^r - 1 plus the table's correction; the leading 1 is left out so that its rounding does not
    // swallow the small terms.
    const double tmp = std::fma(r2 * r2, std::fma(r, C5, C4), std::fma(r2, std::fma(r, C3, C2), tail + r));
    if (abstop == 0)
        return specialCase(tmp, sbits, ki);
    const double scale = fromBits(sbits);
    // One rounding for scale * (1 + tmp).
    return std::fma(scale, tmp, scale);
}

// 0 for no whole number, 1 for an odd one, 2 for an even one; iy a non-zero finite double's bits.
int checkInt(std::uint64_t iy)
{
    const int e = static_cast<int>(iy >> 52 & 0x7ff);
    // Below 1 in magnitude and not zero, so not whole.
    if (e < 0x3ff)
        return 0;
    // From 2^53 on every double is a multiple of 2.
    if (e > 0x3ff + 52)
        return 2;
    // The mask covers the bits worth less than 1. For 3, e is 0x400 and the low 51 bits are clear;
    // the next test finds bit 51, worth 1, set, so 3 is odd.
    if (iy & ((1ULL << (0x3ff + 52 - e)) - 1))
        return 0;
    // For a magnitude of 1 this is bit 52, the lowest exponent bit, which is set in 0x3ff, so 1
    // comes out odd as well.
    if (iy & (1ULL << (0x3ff + 52 - e)))
        return 1;
    return 2;
}

// The bits of 0, an infinity or a NaN.
bool zeroInfNan(std::uint64_t i) { return 2 * i - 1 >= 2 * bitsOf(std::numeric_limits<double>::infinity()) - 1; }

} // namespace

// Computes x^y as exp(y log(x)), with the logarithm and the product each kept in two doubles.
// Special operands are settled first; what remains reaches logInline as the bits of a positive x,
// and the sign of the result travels separately in signBias.
double pow(double x, double y)
{
    constexpr double Inf = std::numeric_limits<double>::infinity();
    std::uint32_t signBias = 0;
    std::uint64_t ix = bitsOf(x);
    const std::uint64_t iy = bitsOf(y);
    std::uint32_t topx = top12(x);
    const std::uint32_t topy = top12(y);
    // Both tests are unsigned, so values below the lower bound wrap round and are caught. A
    // negative x has topx from 0x800 up and comes in here too.
    if (topx - 0x001 >= 0x7ff - 0x001 || (topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
        // x tiny, infinite or NaN, or |y| below 2^-65, from 2^63 or NaN.
        if (zeroInfNan(iy)) {
            // Doubling drops the sign bit. This test and the next must precede the NaN check,
            // because x^0 and 1^y are 1 even when the other operand is a NaN.
            if (2 * iy == 0)
                return 1.0;
            if (ix == bitsOf(1.0))
                return 1.0;
            if (2 * ix > 2 * bitsOf(Inf) || 2 * iy > 2 * bitsOf(Inf))
                return x + y;
            // x = 1 has already returned, so this is -1 to an infinite power.
            if (2 * ix == 2 * bitsOf(1.0))
                return 1.0;
            if ((2 * ix < 2 * bitsOf(1.0)) == !(iy >> 63))
                return 0.0; // |x| < 1 and y = inf, or |x| > 1 and y = -inf
            // The square makes the result +infinity for y = -infinity as well.
            return y * y;
        }
        if (zeroInfNan(ix)) {
            double x2 = x * x;
            // Squaring lost the sign, which matters only for an odd whole y: (-0)^-3 makes x2 = -0
            // and then 1 / x2 = -infinity.
            if (ix >> 63 && checkInt(iy) == 1)
                x2 = -x2;
            return iy >> 63 ? 1 / x2 : x2;
        }
        // x and y are non-zero and finite.
        if (ix >> 63) {
            const int yint = checkInt(iy);
            // A negative number to a power that is not whole has no real value.
            if (yint == 0)
                return std::numeric_limits<double>::quiet_NaN();
            if (yint == 1)
                signBias = SignBias;
            // From here on x stands for |x|; topx is masked with it, or the subnormal test below
            // would miss negative arguments.
            ix &= 0x7fffffffffffffff;
            topx &= 0x7ff;
        }
        // Asked again because the outer test may have been met by x alone.
        if ((topy & 0x7ff) - 0x3be >= 0x43e - 0x3be) {
            if (ix == bitsOf(1.0))
                return 1.0;
            if ((topy & 0x7ff) < 0x3be) // |y| < 2^-65: x^y is 1 + y log(x)
                return ix > bitsOf(1.0) ? 1.0 + y : 1.0 - y;
            // With |y| from 2^63 on, even the double just below 1 has |y log(x)| of about 1024,
            // past both limits of the exponential. Such a y is also even, so the result carries no
            // minus sign.
            return (ix > bitsOf(1.0)) == (topy < 0x800) ? Inf : 0.0;
        }
        if (topx == 0) {
            // A subnormal x normalised, its exponent negative.
            ix = bitsOf(x * 0x1p52);
            // The product was formed from the signed x, so the sign has to be cleared again.
            ix &= 0x7fffffffffffffff;
            ix -= 52ULL << 52;
        }
    }
    double lo;
    const double hi = logInline(ix, &lo);
    const double ehi = y * hi;
    // The fma gives the exact rounding error of ehi, and y * lo adds the logarithm's tail. Without
    // them an error in ehi, which can reach the hundreds, would show in the last digits of the
    // result.
    const double elo = std::fma(y, lo, std::fma(y, hi, -ehi));
    return expInline(ehi, elo, signBias);
}

} // namespace mirelto::web::glibc
