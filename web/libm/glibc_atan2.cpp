// atan2 of the GNU C Library 2.36, sysdeps/ieee754/dbl-64/e_atan2.c (IBM Accurate
// Mathematical Library), in the form its x86-64 build with FMA takes: the exact products
// of dla.h by fma, and the multiply-adds its compiler fuses.
// Copyright (C) 2001-2022 Free Software Foundation, Inc.; LGPL 2.1 or later.
#include "glibc_math.h"

#include "glibc_tables.h"

#include <cmath>
#include <cstdint>

namespace mirelto::web::glibc {

namespace {

// The polynomial of atan near 0.
constexpr double D3 = -0x1.5555555555555p-2, D5 = 0x1.99999999997fdp-3, D7 = -0x1.24924923f7603p-3,
                 D9 = 0x1.c71c6e5129a3bp-4, D11 = -0x1.7458022b13c25p-4, D13 = 0x1.375f08b31cbcep-4;
constexpr double Inv16 = 0x1p-4;
constexpr double Pi = 0x1.921fb54442d18p1, Pi1 = 0x1.1a62633145c07p-53; // Pi1 = pi - Pi
constexpr double HalfPi = 0x1.921fb54442d18p0, HalfPi1 = 0x1.1a62633145c07p-54;
constexpr double QuarterPi = 0x1.921fb54442d18p-1, ThreeQuarterPi = 0x1.2d97c7f3321d2p1;
constexpr double Two500 = 0x1p500, TwoM500 = 0x1p-500;
constexpr double Two52 = 0x1p52;
constexpr int Ep = 59768832, Em = -59768832; // 57 x 16^5: an exponent difference of 57 bits

double c(int i, int j) { return fromBits(AtanTable[i][j]); }

// d3 + v d5 + ... + v^5 d13, Horner's way as the library fuses it.
double poly(double v)
{
    return std::fma(v, std::fma(v, std::fma(v, std::fma(v, std::fma(v, D13, D11), D9), D7), D5), D3);
}
// c2 + v c3 + ... + v^4 c6 of row i.
double rowPoly(int i, double v)
{
    return std::fma(v, std::fma(v, std::fma(v, std::fma(v, c(i, 6), c(i, 5)), c(i, 4)), c(i, 3)), c(i, 2));
}
int rowOf(double u) { return static_cast<int>(std::fma(256, u, Two52) - Two52) - 16; }

} // namespace

double atan2(double y, double x)
{
    const std::uint64_t bx = bitsOf(x), by = bitsOf(y);
    const std::uint32_t ux = static_cast<std::uint32_t>(bx >> 32), dx = static_cast<std::uint32_t>(bx);
    const std::uint32_t uy = static_cast<std::uint32_t>(by >> 32), dy = static_cast<std::uint32_t>(by);
    if ((ux & 0x7ff00000) == 0x7ff00000 && ((ux & 0x000fffff) | dx) != 0)
        return x + y;
    if ((uy & 0x7ff00000) == 0x7ff00000 && ((uy & 0x000fffff) | dy) != 0)
        return y + y;
    // y = +-0
    if (uy == 0x00000000 && dy == 0)
        return (ux & 0x80000000) == 0 ? 0.0 : Pi;
    if (uy == 0x80000000 && dy == 0)
        return (ux & 0x80000000) == 0 ? -0.0 : -Pi;
    if (x == 0)
        return (uy & 0x80000000) == 0 ? HalfPi : -HalfPi;
    // x = +-inf
    if (ux == 0x7ff00000 && dx == 0) {
        if (uy == 0x7ff00000 && dy == 0)
            return QuarterPi;
        if (uy == 0xfff00000 && dy == 0)
            return -QuarterPi;
        if (uy != 0x7ff00000 && uy != 0xfff00000)
            return (uy & 0x80000000) == 0 ? 0.0 : -0.0;
    } else if (ux == 0xfff00000 && dx == 0) {
        if (uy == 0x7ff00000 && dy == 0)
            return ThreeQuarterPi;
        if (uy == 0xfff00000 && dy == 0)
            return -ThreeQuarterPi;
        if (uy != 0x7ff00000 && uy != 0xfff00000)
            return (uy & 0x80000000) == 0 ? Pi : -Pi;
    }
    // y = +-inf
    if (uy == 0x7ff00000 && dy == 0)
        return HalfPi;
    if (uy == 0xfff00000 && dy == 0)
        return -HalfPi;

    // One of y/x and x/y very close to zero.
    double ax = x < 0 ? -x : x, ay = y < 0 ? -y : y;
    const int de = static_cast<int>(uy & 0x7ff00000) - static_cast<int>(ux & 0x7ff00000);
    if (de >= Ep)
        return y > 0 ? HalfPi : -HalfPi;
    if (de <= Em) {
        if (x > 0)
            return std::copysign(ay / ax, y);
        return y > 0 ? Pi : -Pi;
    }
    // Either extremely close to zero or large: both scaled.
    if (ax < TwoM500 || ay < TwoM500) {
        ax *= Two500;
        ay *= Two500;
    }
    if (ax > Two500 || ay > Two500) {
        ax *= TwoM500;
        ay *= TwoM500;
    }

    // u + du = the smaller over the larger, to twice the precision.
    double u, du;
    if (ay < ax) {
        u = ay / ax;
        const double v = ax * u, vv = std::fma(ax, u, -v);
        du = ((ay - v) - vv) / ax;
    } else {
        u = ax / ay;
        const double v = ay * u, vv = std::fma(ay, u, -v);
        du = ((ax - v) - vv) / ay;
    }

    if (x > 0) {
        if (ay < ax) { // (i) atan(ay / ax)
            if (u < Inv16) {
                const double v = u * u;
                return std::copysign(u + std::fma(u * v, poly(v), du), y);
            }
            const int i = rowOf(u);
            const double t3 = u - c(i, 0);
            const double v = t3 + du;
            const double dv = std::fabs(t3) > std::fabs(du) ? (t3 - v) + du : (du - v) + t3;
            const double t2 = c(i, 2);
            const double q = std::fma(v, std::fma(v, std::fma(v, c(i, 6), c(i, 5)), c(i, 4)), c(i, 3));
            const double zz = std::fma(v, t2, std::fma(dv, t2, v * v * q));
            return std::copysign(c(i, 1) + zz, y);
        }
        // (ii) pi/2 - atan(ax / ay)
        if (u < Inv16) {
            const double v = u * u;
            const double t2 = HalfPi - u;
            const double cor = HalfPi > u ? (HalfPi - t2) - u : HalfPi - (u + t2);
            const double t3 = std::fma(-(u * v), poly(v), (HalfPi1 + cor) - du);
            return std::copysign(t2 + t3, y);
        }
        const int i = rowOf(u);
        const double v = (u - c(i, 0)) + du;
        const double zz = std::fma(-v, rowPoly(i, v), HalfPi1);
        return std::copysign((HalfPi - c(i, 1)) + zz, y);
    }

    if (ax < ay) { // (iii) pi/2 + atan(ax / ay)
        if (u < Inv16) {
            const double v = u * u;
            const double t2 = HalfPi + u;
            const double cor = HalfPi > u ? (HalfPi - t2) + u : (u - t2) + HalfPi;
            const double t3 = std::fma(u * v, poly(v), (HalfPi1 + cor) + du);
            return std::copysign(t2 + t3, y);
        }
        const int i = rowOf(u);
        const double v = (u - c(i, 0)) + du;
        const double zz = std::fma(v, rowPoly(i, v), HalfPi1);
        return std::copysign((HalfPi + c(i, 1)) + zz, y);
    }

    // (iv) pi - atan(ay / ax)
    if (u < Inv16) {
        const double v = u * u;
        const double t2 = Pi - u;
        const double cor = Pi > u ? (Pi - t2) - u : Pi - (u + t2);
        const double t3 = std::fma(-(u * v), poly(v), (Pi1 + cor) - du);
        return std::copysign(t2 + t3, y);
    }
    const int i = rowOf(u);
    const double v = (u - c(i, 0)) + du;
    const double zz = std::fma(-v, rowPoly(i, v), Pi1);
    return std::copysign((Pi - c(i, 1)) + zz, y);
}

} // namespace mirelto::web::glibc
