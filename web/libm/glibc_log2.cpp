// log2 of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/e_log2.c and e_log2_data.c
// (contributed by Arm), in the form its x86-64 FMA build takes: its own fma calls, and the
// products its compiler fuses with the sum that takes them, fused here by std::fma.
// Copyright (C) 2018-2022 Free Software Foundation, Inc.; LGPL 2.1 or later.
#include "glibc_math.h"

#include "glibc_tables.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace mirelto::web::glibc {

namespace {

// Computes the base-2 logarithm of a double from its bit pattern, with a table and short
// polynomials. Arguments within about 4% of 1 go straight into a polynomial in x - 1. The others,
// once zeros, negatives, infinities, NaNs and subnormals are dealt with, are split into a power of
// two and a factor z, and a table centre c near z leaves only the small r = z/c - 1 for the
// polynomial. Both paths keep a high part and its rounding error apart and join them last, so the
// order of the additions and the choice of fused steps decide the final digits.
constexpr int TableBits = 6;
constexpr int N = 1 << TableBits;
// The bits of 0.6875, so z runs over [0.6875, 1.375) and 1.0 lies well inside that range.
constexpr std::uint64_t Off = 0x3fe6000000000000ull;
constexpr double InvLn2hi = 0x1.7154765200000p+0;
constexpr double InvLn2lo = 0x1.705fc2eefa200p-33;
// Near 1.
constexpr double B[] = {-0x1.71547652b82fep-1, 0x1.ec709dc3a03f7p-2, -0x1.71547652b7c3fp-2, 0x1.2776c50f05be4p-2, -0x1.ec709dd768fe5p-3, 0x1.a61761ec4e736p-3, -0x1.7153fbc64a79bp-3, 0x1.484d154f01b4ap-3, -0x1.289e4a72c383cp-3, 0x1.0b32f285aee66p-3};
constexpr double A[] = {-0x1.71547652b8339p-1, 0x1.ec709dc3a04bep-2, -0x1.7154764702ffbp-2, 0x1.2776c50034c48p-2, -0x1.ec7b328ea92bcp-3, 0x1.a6225e117f92ep-3};

struct Entry {
    double invc, logc;
};
// 1/c and log2(c) for the centre c of each of the N subintervals of [Off, 2 Off).
constexpr Entry T[N] = {
    {0x1.724286bb1acf8p+0, -0x1.1095feecdb000p-1},
    {0x1.6e1f766d2cca1p+0, -0x1.08494bd76d000p-1},
    {0x1.6a13d0e30d48ap+0, -0x1.00143aee8f800p-1},
    {0x1.661ec32d06c85p+0, -0x1.efec5360b4000p-2},
    {0x1.623fa951198f8p+0, -0x1.dfdd91ab7e000p-2},
    {0x1.5e75ba4cf026cp+0, -0x1.cffae0cc79000p-2},
    {0x1.5ac055a214fb8p+0, -0x1.c043811fda000p-2},
    {0x1.571ed0f166e1ep+0, -0x1.b0b67323ae000p-2},
    {0x1.53909590bf835p+0, -0x1.a152f5a2db000p-2},
    {0x1.5014fed61adddp+0, -0x1.9217f5af86000p-2},
    {0x1.4cab88e487bd0p+0, -0x1.8304db0719000p-2},
    {0x1.49539b4334feep+0, -0x1.74189f9a9e000p-2},
    {0x1.460cbdfafd569p+0, -0x1.6552bb5199000p-2},
    {0x1.42d664ee4b953p+0, -0x1.56b23a29b1000p-2},
    {0x1.3fb01111dd8a6p+0, -0x1.483650f5fa000p-2},
    {0x1.3c995b70c5836p+0, -0x1.39de937f6a000p-2},
    {0x1.3991c4ab6fd4ap+0, -0x1.2baa1538d6000p-2},
    {0x1.3698e0ce099b5p+0, -0x1.1d98340ca4000p-2},
    {0x1.33ae48213e7b2p+0, -0x1.0fa853a40e000p-2},
    {0x1.30d191985bdb1p+0, -0x1.01d9c32e73000p-2},
    {0x1.2e025cab271d7p+0, -0x1.e857da2fa6000p-3},
    {0x1.2b404cf13cd82p+0, -0x1.cd3c8633d8000p-3},
    {0x1.288b02c7ccb50p+0, -0x1.b26034c14a000p-3},
    {0x1.25e2263944de5p+0, -0x1.97c1c2f4fe000p-3},
    {0x1.234563d8615b1p+0, -0x1.7d6023f800000p-3},
    {0x1.20b46e33eaf38p+0, -0x1.633a71a05e000p-3},
    {0x1.1e2eefdcda3ddp+0, -0x1.494f5e9570000p-3},
    {0x1.1bb4a580b3930p+0, -0x1.2f9e424e0a000p-3},
    {0x1.19453847f2200p+0, -0x1.162595afdc000p-3},
    {0x1.16e06c0d5d73cp+0, -0x1.f9c9a75bd8000p-4},
    {0x1.1485f47b7e4c2p+0, -0x1.c7b575bf9c000p-4},
    {0x1.12358ad0085d1p+0, -0x1.960c60ff48000p-4},
    {0x1.0fef00f532227p+0, -0x1.64ce247b60000p-4},
    {0x1.0db2077d03a8fp+0, -0x1.33f78b2014000p-4},
    {0x1.0b7e6d65980d9p+0, -0x1.0387d1a42c000p-4},
    {0x1.0953efe7b408dp+0, -0x1.a6f9208b50000p-5},
    {0x1.07325cac53b83p+0, -0x1.47a954f770000p-5},
    {0x1.05197e40d1b5cp+0, -0x1.d23a8c50c0000p-6},
    {0x1.03091c1208ea2p+0, -0x1.16a2629780000p-6},
    {0x1.0101025b37e21p+0, -0x1.720f8d8e80000p-8},
    {0x1.fc07ef9caa76bp-1, 0x1.6fe53b1500000p-7},
    {0x1.f4465d3f6f184p-1, 0x1.11ccce10f8000p-5},
    {0x1.ecc079f84107fp-1, 0x1.c4dfc8c8b8000p-5},
    {0x1.e573a99975ae8p-1, 0x1.3aa321e574000p-4},
    {0x1.de5d6f0bd3de6p-1, 0x1.918a0d08b8000p-4},
    {0x1.d77b681ff38b3p-1, 0x1.e72e9da044000p-4},
    {0x1.d0cb5724de943p-1, 0x1.1dcd2507f6000p-3},
    {0x1.ca4b2dc0e7563p-1, 0x1.476ab03dea000p-3},
    {0x1.c3f8ee8d6cb51p-1, 0x1.7074377e22000p-3},
    {0x1.bdd2b4f020c4cp-1, 0x1.98ede8ba94000p-3},
    {0x1.b7d6c006015cap-1, 0x1.c0db86ad2e000p-3},
    {0x1.b20366e2e338fp-1, 0x1.e840aafcee000p-3},
    {0x1.ac57026295039p-1, 0x1.0790ab4678000p-2},
    {0x1.a6d01bc2731ddp-1, 0x1.1ac056801c000p-2},
    {0x1.a16d3bc3ff18bp-1, 0x1.2db11d4fee000p-2},
    {0x1.9c2d14967feadp-1, 0x1.406464ec58000p-2},
    {0x1.970e4f47c9902p-1, 0x1.52dbe093af000p-2},
    {0x1.920fb3982bcf2p-1, 0x1.651902050d000p-2},
    {0x1.8d30187f759f1p-1, 0x1.771d2cdeaf000p-2},
    {0x1.886e5ebb9f66dp-1, 0x1.88e9c857d9000p-2},
    {0x1.83c97b658b994p-1, 0x1.9a80155e16000p-2},
    {0x1.7f405ffc61022p-1, 0x1.abe186ed3d000p-2},
    {0x1.7ad22181415cap-1, 0x1.bd0f2aea0e000p-2},
    {0x1.767dcf99eff8cp-1, 0x1.ce0a43dbf4000p-2},
};

} // namespace

double log2(double x)
{
    std::uint64_t ix = bitsOf(x);
    const auto top = static_cast<std::uint32_t>(ix >> 48);
    constexpr std::uint64_t Lo = 0x3feea4af00000000ull; // 1.0 - 0x1.5b51p-5
    constexpr std::uint64_t Hi = 0x3ff0b55900000000ull; // 1.0 + 0x1.6ab2p-5
    // Both differences are unsigned: bits below Lo wrap round to huge values, so one comparison
    // accepts exactly Lo <= ix < Hi. Negative arguments have the top bit set and fail it as well.
    if (ix - Lo < Hi - Lo) {
        // Close to 1.0.
        if (ix == bitsOf(1.0))
            return 0;
        const double r = x - 1.0;
        const double hi = r * InvLn2hi;
        // The inner fma is exactly what rounding lost in hi; r * InvLn2lo adds the part of 1/ln 2
        // that InvLn2hi leaves out.
        double lo = std::fma(r, InvLn2lo, std::fma(r, InvLn2hi, -hi));
        const double r2 = r * r;
        const double r4 = r2 * r2;
        // p = r2 * q takes part in two sums only, so the compiler fuses it into both.
        const double q = std::fma(r, B[1], B[0]);
        double y = std::fma(r2, q, hi);
        // hi outweighs r2 * q, so hi - y + r2 * q recovers what the rounding of y dropped.
        lo += std::fma(r2, q, hi - y);
        const double inner = std::fma(r2, std::fma(r, B[5], B[4]), std::fma(r, B[3], B[2]));
        const double outer = std::fma(r2, std::fma(r, B[9], B[8]), std::fma(r, B[7], B[6]));
        // B[0] and B[1] went in with r^2 and r^3; inner holds the terms from r^4 and outer those
        // from r^8.
        lo = std::fma(r4, std::fma(r4, outer, inner), lo);
        y += lo;
        return y;
    }
    // Again one unsigned test: a top below 0x0010 wraps round, and infinities, NaNs and everything
    // with the sign bit set lie above the range.
    if (top - 0x0010 >= 0x7ff0 - 0x0010) {
        // x < 0x1p-1022 or inf or nan.
        if (ix * 2 == 0)
            return -std::numeric_limits<double>::infinity();
        // Must come before the next test, whose all-ones exponent check would turn +infinity into
        // a NaN.
        if (ix == bitsOf(std::numeric_limits<double>::infinity()))
            return x;
        if ((top & 0x8000) || (top & 0x7ff0) == 0x7ff0)
            return std::numeric_limits<double>::quiet_NaN();
        // Subnormal: normalized.
        ix = bitsOf(x * 0x1p52);
        // The exponent field may drop below zero here, leaving ix no valid double, but the signed
        // shift for k still reads it. For x = 2^-1074 the scaled value is 2^-1022 with field 1,
        // which becomes -51; then k = -1074 and z = 1.
        ix -= 52ull << 52;
    }
    // x = 2^k z, z in [Off, 2 Off) and exact; c near the centre of z's subinterval.
    const std::uint64_t tmp = ix - Off;
    // The six bits below the exponent of tmp pick the subinterval. For x = 3, tmp is 2.125 in
    // units of 2^52, so k = 2, i = 0.125 * 64 = 8 and z = 0.75.
    const int i = static_cast<int>((tmp >> (52 - TableBits)) % N);
    // The shift has to be signed so that it rounds down: x = 0.5 gives -0.375 in the same units,
    // hence k = -1 and z = 1.
    const int k = static_cast<int>(static_cast<std::int64_t>(tmp) >> 52);
    const std::uint64_t iz = ix - (tmp & 0xfffull << 52);
    const double invc = T[i].invc, logc = T[i].logc;
    const double z = fromBits(iz);
    const double kd = k;
    // log2(x) = log2(z/c) + log2(c) + k, r ~= z/c - 1.
    const double r = std::fma(z, invc, -1.0);
    const double t1 = r * InvLn2hi;
    const double t2 = std::fma(r, InvLn2lo, std::fma(r, InvLn2hi, -t1));
    // Exact: each logc ends in enough zero bits to leave room for the whole number k.
    const double t3 = kd + logc;
    const double hi = t3 + t1;
    // Recovers the rounding error of hi, which needs t3 to outweigh t1. The arguments that would
    // make t3 smallest have left through the branch near 1.
    const double lo = t3 - hi + t1 + t2;
    const double r2 = r * r;
    const double r4 = r2 * r2;
    const double p = std::fma(r4, std::fma(r, A[5], A[4]), std::fma(r2, std::fma(r, A[3], A[2]), std::fma(r, A[1], A[0])));
    // hi is added last, so the one large rounding happens after the small terms have been
    // gathered.
    return std::fma(r2, p, lo) + hi;
}

} // namespace mirelto::web::glibc
