// log1p of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/s_log1p.c (from fdlibm, Sun
// Microsystems), in the form its x86-64 FMA build takes: the products its compiler fuses
// with a following sum, read off that build's instructions, fused here by std::fma.
// Copyright (C) 1993 by Sun Microsystems, Inc. Permission to use, copy, modify, and
// distribute this software is freely granted, provided that this notice is preserved.
#include "glibc_math.h"

#include "glibc_tables.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace mirelto::web::glibc {

namespace {

constexpr double Ln2Hi = 6.93147180369123816490e-01;
constexpr double Ln2Lo = 1.90821492927058770002e-10;
constexpr double Lp1 = 6.666666666666735130e-01, Lp2 = 3.999999999940941908e-01, Lp3 = 2.857142874366239149e-01,
                 Lp4 = 2.222219843214978396e-01, Lp5 = 1.818357216161805012e-01, Lp6 = 1.531383769920937332e-01,
                 Lp7 = 1.479819860511658591e-01;

std::int32_t highWord(double x) { return static_cast<std::int32_t>(bitsOf(x) >> 32); }
double withHighWord(double x, std::int32_t high)
{
    return fromBits((bitsOf(x) & 0xffffffffull) | (std::uint64_t(std::uint32_t(high)) << 32));
}

} // namespace

double log1p(double x)
{
    double f = 0, c = 0;
    const std::int32_t hx = highWord(x);
    const std::int32_t ax = hx & 0x7fffffff;
    std::int32_t k = 1, hu = 0;
    if (hx < 0x3FDA827A) { // x < 0.41422
        if (ax >= 0x3ff00000) { // x <= -1.0
            if (x == -1.0)
                return -std::numeric_limits<double>::infinity();
            return std::numeric_limits<double>::quiet_NaN();
        }
        if (ax < 0x3e200000) { // |x| < 2**-29
            if (ax < 0x3c900000)
                return x;
            return std::fma(-(x * x), 0.5, x);
        }
        if (hx > 0 || hx <= static_cast<std::int32_t>(0xbfd2bec3)) { // -0.2929 < x < 0.41422
            k = 0;
            f = x;
            hu = 1;
        }
    } else if (hx >= 0x7ff00000) {
        return x + x;
    }
    if (k != 0) {
        double u;
        if (hx < 0x43400000) {
            u = 1.0 + x;
            hu = highWord(u);
            k = (hu >> 20) - 1023;
            c = (k > 0) ? 1.0 - (u - x) : x - (u - 1.0); // correction term
            c /= u;
        } else {
            u = x;
            hu = highWord(u);
            k = (hu >> 20) - 1023;
            c = 0;
        }
        hu &= 0x000fffff;
        if (hu < 0x6a09e) {
            u = withHighWord(u, hu | 0x3ff00000); // normalize u
        } else {
            k += 1;
            u = withHighWord(u, hu | 0x3fe00000); // normalize u/2
            hu = (0x00100000 - hu) >> 2;
        }
        f = u - 1.0;
    }
    const double dk = k;
    const double hfsq = 0.5 * f * f;
    if (hu == 0) { // |f| < 2**-20
        if (f == 0.0) {
            if (k == 0)
                return 0.0;
            c = std::fma(dk, Ln2Lo, c);
            return std::fma(dk, Ln2Hi, c);
        }
        const double R = hfsq * std::fma(-0.66666666666666666, f, 1.0);
        if (k == 0)
            return f - R;
        return std::fma(dk, Ln2Hi, -((R - std::fma(dk, Ln2Lo, c)) - f));
    }
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double z2 = z * z;
    const double R2 = std::fma(z, Lp3, Lp2);
    const double z4 = z2 * z2;
    const double R3 = std::fma(z, Lp5, Lp4);
    const double z6 = z4 * z2;
    const double R4 = std::fma(z, Lp7, Lp6);
    const double R = std::fma(z6, R4, std::fma(z4, R3, std::fma(z, Lp1, z2 * R2)));
    // Both returns take this product, so it is rounded once before them and fused with neither.
    const double sR = s * (hfsq + R);
    if (k == 0)
        return f - (hfsq - sR);
    return std::fma(dk, Ln2Hi, -((hfsq - (sR + std::fma(dk, Ln2Lo, c))) - f));
}

} // namespace mirelto::web::glibc
