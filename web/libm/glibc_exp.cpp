// exp of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/e_exp.c (contributed by Arm).
// Copyright (C) 2018-2022 Free Software Foundation, Inc.; LGPL 2.1 or later.
#include "glibc_math.h"

#include "glibc_tables.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace mirelto::web::glibc {

namespace {

constexpr int TableBits = 7;
constexpr int N = 1 << TableBits;
constexpr double InvLn2N = 0x1.71547652b82fep0 * N;
constexpr double NegLn2hiN = -0x1.62e42fefa0000p-8;
constexpr double NegLn2loN = -0x1.cf79abc9e3b3ap-47;
constexpr double Shift = 0x1.8p52;
constexpr double C2 = 0x1.ffffffffffdbdp-2;
constexpr double C3 = 0x1.555555555543cp-3;
constexpr double C4 = 0x1.55555cf172b91p-5;
constexpr double C5 = 0x1.1111167a4d017p-7;

std::uint32_t top12(double x) { return static_cast<std::uint32_t>(bitsOf(x) >> 52); }

// Results that may overflow or underflow: scale * (1 + tmp) without a rounding between.
double specialCase(double tmp, std::uint64_t sbits, std::uint64_t ki)
{
    if ((ki & 0x80000000) == 0) {
        sbits -= 1009ull << 52;
        const double scale = fromBits(sbits);
        return 0x1p1009 * std::fma(scale, tmp, scale);
    }
    sbits += 1022ull << 52;
    const double scale = fromBits(sbits);
    double y = scale + scale * tmp;
    if (y < 1.0) {
        // Rounded to the final precision before it is scaled into the subnormals, so
        // that it is rounded once.
        double lo = scale - y + scale * tmp;
        const double hi = 1.0 + y;
        lo = 1.0 - hi + y + lo;
        y = (hi + lo) - 1.0;
        if (y == 0.0)
            y = 0.0;
    }
    return 0x1p-1022 * y;
}

} // namespace

double exp(double x)
{
    std::uint32_t abstop = top12(x) & 0x7ff;
    if (abstop - top12(0x1p-54) >= top12(512.0) - top12(0x1p-54)) {
        if (abstop - top12(0x1p-54) >= 0x80000000)
            return 1.0 + x;
        if (abstop >= top12(1024.0)) {
            if (bitsOf(x) == bitsOf(-HUGE_VAL))
                return 0.0;
            if (abstop >= top12(HUGE_VAL))
                return 1.0 + x;
            return bitsOf(x) >> 63 ? 0.0 : HUGE_VAL;
        }
        abstop = 0; // large: the special case below
    }

    double kd = std::fma(InvLn2N, x, Shift);
    const std::uint64_t ki = bitsOf(kd);
    kd -= Shift;
    const double r = std::fma(kd, NegLn2loN, std::fma(kd, NegLn2hiN, x));
    const std::uint64_t idx = 2 * (ki % N);
    const std::uint64_t top = ki << (52 - TableBits);
    const double tail = fromBits(ExpTable[idx]);
    const std::uint64_t sbits = ExpTable[idx + 1] + top;
    const double r2 = r * r;
    const double tmp = std::fma(r2 * r2, std::fma(r, C5, C4), std::fma(r2, std::fma(r, C3, C2), tail + r));
    if (abstop == 0)
        return specialCase(tmp, sbits, ki);
    const double scale = fromBits(sbits);
    return std::fma(scale, tmp, scale);
}

} // namespace mirelto::web::glibc
